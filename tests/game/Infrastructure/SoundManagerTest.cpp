/*
 * Drives the sound manager in a freshly started game and judges it by two things: which of its
 * four sources have a volume above zero, and which clips the audio device was asked to start. The
 * device keeps a history that Heard reads and empties, so each expectation covers the time since
 * the previous call. Tests that need tap sounds first lift the silence that a new game starts
 * with.
 */
#include "game/Infrastructure/SoundManager/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public InfrastructureTest {
protected:
    void SetUp() override { StartNewGame(); }

    SoundManager& Sound() { return Get<SoundManager>(); }

    /// What was started audibly since the last call.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> clips;
        for (const auto& playback : Get<AudioDevice>().History()) {
            // Clips started at zero volume are skipped here but cleared with the rest, so they
            // cannot turn up in a later call.
            if (playback.volume > 0) {
                clips.push_back(playback.clip);
            }
        }
        Get<AudioDevice>().ClearHistory();
        return clips;
    }

    /// The initials of the sources that can be heard.
    std::string Audible()
    {
        const auto initial = [](const AudioSource& source, const char* letter) {
            return std::string(source.Volume() > 0 ? letter : "");
        };
        // The order of the letters is fixed, whatever order the sources were switched in.
        return initial(Sound().AmbientSource, "A") + initial(Sound().BackroundSource, "B") +
               initial(Sound().MetaGameSource, "M") + initial(Sound().UISource, "U");
    }
};

TEST_F(SoundManagerTest, VolumesFollowTheSwitchesTheFocusAndTheAdvertLatch)
{
    EXPECT_EQ(Audible(), "AB");
    // Lifting the silence adds M and U, and the music switch takes away B alone, so AB becomes
    // AMU.
    Sound().SetSoundsSilent(false);
    Sound().ToggleMusic();
    EXPECT_EQ(Audible(), "AMU");

    Get<Application>().SetFocus(false);
    EXPECT_EQ(Audible(), "");
    Get<Application>().SetFocus(true);
    EXPECT_EQ(Audible(), "AMU");

    // An hour away must not lift this silence; it holds until the matching call with false, which
    // brings back the same three sources.
    Sound().SetSilent(true, true, "advert");
    Away(1);
    EXPECT_EQ(Audible(), "");
    Sound().SetSilent(false, true, "advert");
    EXPECT_EQ(Audible(), "AMU");

    Launch();
    // With sounds switched off in the settings, lifting the silence is not enough for A, M and U.
    // Music has its own switch and stays.
    Sound().Init(SoundManagerSettings{.SoundsOn = false});
    Sound().SetSoundsSilent(false);
    EXPECT_EQ(Audible(), "B");
}

TEST_F(SoundManagerTest, AClipThatPlaysIsNotRestarted)
{
    EXPECT_THAT(Heard(), ElementsAre("music-town", "ambience-town"));
    Sound().PlayBackgroundMusic(BackgroundSoundId::MusicMainMenu, true);
    Sound().PlayAmbientMusic(AmbientSoundId::AmbientMainMenu, true);
    EXPECT_THAT(Heard(), IsEmpty());

    // None empties the clip, so asking for the same ambience again counts as a new start.
    Sound().PlayAmbientMusic(AmbientSoundId::None, true);
    EXPECT_EQ(Sound().AmbientSource.Clip(), "");
    Sound().PlayAmbientMusic(AmbientSoundId::AmbientMainMenu, true);
    EXPECT_THAT(Heard(), ElementsAre("ambience-town"));
}

TEST_F(SoundManagerTest, FindsClimbALadderOfFive)
{
    Sound().SetSoundsSilent(false);
    Heard();
    // True begins the ladder at collect-1 and each false climbs a step. The fifth false finds the
    // ladder at its top and repeats collect-5.
    for (const bool again : {true, false, false, false, false, false, true}) {
        Sound().PlayTapSound(again);
    }
    EXPECT_THAT(Heard(),
                ElementsAre("collect-1", "collect-2", "collect-3", "collect-4", "collect-5", "collect-5", "collect-1"));
}

TEST_F(SoundManagerTest, SwitchesClickAndAskForASave)
{
    const Object listener;
    int saves = 0;
    Sound().Changed.Subscribe(&listener, [&](bool needSave) { saves += needSave; });
    Heard();

    // This switches sounds off, so its own click cannot be heard; the next call switches them on
    // and is the first "option-on" below.
    Sound().ToggleSounds();
    EXPECT_THAT(Heard(), IsEmpty());
    Sound().ToggleSounds();
    Sound().ToggleMusic();
    // Captured from here on, so the one expected line belongs to the two vibration toggles: on
    // ticks, off does not.
    const Log::Capture log;
    Sound().ToggleVibro();
    Sound().ToggleVibro();

    EXPECT_THAT(Heard(), ElementsAre("option-on", "option-off", "option-on", "option-off"));
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("Haptics: tick")));
    // All five toggles ask for a save, including the one without an audible click.
    EXPECT_EQ(saves, 5);
}

}  // namespace
}  // namespace tuckaway
