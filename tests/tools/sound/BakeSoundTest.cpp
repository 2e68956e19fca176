/*
 * Measures the baked sound files against limits of level, pitch and continuity, and runs the sound
 * baking tool on short scores to check its errors. Samples are 16-bit with the channels
 * interleaved, and lengths count the samples of all channels together. Levels are in decibels
 * relative to full scale, so they are normally negative, and a mixer volume is applied by adding
 * its own decibels.
 */
#include "engine/audio/OggStream.h"
#include "game/Configs/AudioConfig.h"
#include "support/ShippedConfigs.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <set>

namespace tuckaway {
namespace {

using Samples = std::vector<std::int16_t>;
using Stretch = std::span<const std::int16_t>;

constexpr std::size_t Second = std::size_t{OggStream::SampleRate} * OggStream::Channels;
constexpr std::size_t Millisecond = Second / 1000;

// For amplitudes, not powers: 0.5 gives about -6. Zero gives minus infinity, which meets any upper
// limit and fails any lower one.
double Decibels(double ratio)
{
    return 20 * std::log10(ratio);
}

double Peak(Stretch samples)
{
    // The negation is done in `int`, so the lowest sample, -32768, becomes 32768 without overflow.
    // `samples` must not be empty.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return Decibels(std::max<int>(-lowest, highest) / 32768.0);
}

// The root mean square over all channels, so a single click barely raises it, unlike `Peak`.
double Loudness(Stretch samples)
{
    double sum = 0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return Decibels(std::sqrt(sum / static_cast<double>(samples.size())) / 32768);
}

/// The loudness of the quietest and of the loudest stretch of that length.
std::pair<double, double> Range(Stretch samples, std::size_t length)
{
    std::vector<double> levels;
    // Only whole stretches count: 120 milliseconds cut by 50 give two, and the last 20 are left
    // out. At least one must fit, or there is no minimum to take.
    for (std::size_t start = 0; start + length <= samples.size(); start += length) {
        levels.push_back(Loudness(samples.subspan(start, length)));
    }
    return {std::ranges::min(levels), std::ranges::max(levels)};
}

/// The strongest note of the first half second, in semitones above the concert A.
int Pitch(const Samples& samples)
{
    std::pair<double, int> strongest;
    // Correlates the sound with a pure tone for each semitone from 220 to 3520 Hz; the magnitude
    // makes the phase irrelevant.
    for (int note = -12; note <= 36; ++note) {
        const double turn = 2 * std::numbers::pi * 440 * std::exp2(note / 12.0) / Second;
        std::complex<double> sum;
        // Only the first channel is read. `i` steps over the others, and as `Second` counts every
        // channel too, `i / Second` is still the time in seconds.
        for (std::size_t i = 0; i < Second / 2; i += OggStream::Channels) {
            sum += std::polar(1.0, turn * static_cast<double>(i)) * static_cast<double>(samples.at(i));
        }
        strongest = std::max(strongest, {std::abs(sum), note});
    }
    return strongest.second;
}

Samples ReadEffect(const std::string& clip)
{
    // Everything after the first 44 bytes is taken as samples, so the files must have the plain
    // WAV header with no further chunks.
    constexpr std::size_t HeaderSize = 44;
    const auto file = BakedContent() / "sounds" / (clip + ".wav");
    const std::size_t bytes = std::filesystem::file_size(file) - HeaderSize;
    Samples samples(bytes / sizeof(std::int16_t));
    std::ifstream(file, std::ios::binary)
        .seekg(HeaderSize)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
    return samples;
}

// The set drops repeats, so a clip shared by several entries or lists is checked once.
std::set<std::string> ClipsOf(const auto&... lists)
{
    std::set<std::string> clips;
    (std::ranges::for_each(lists, [&clips](const auto& entry) { clips.insert(entry.Clip); }), ...);
    return clips;
}

class BakedSoundsTest : public testing::Test {
protected:
    /// No effect is quieter at its loudest, and no loop is louder as the game mixes it.
    static constexpr double EffectsFloor = -24;

    // Must be declared before `audio`, which refers to an object that this container provides.
    ShippedConfigs configs;
    const IAudioConfig& audio = configs.Get<IAudioConfig>();
};

TEST_F(BakedSoundsTest, EveryEffectStartsAtOnceIsEvenAndDiesAway)
{
    // The last id plus one is the number of ids, so an id added after it needs a new name here.
    EXPECT_EQ(audio.UIClips().size(), static_cast<std::size_t>(UISoundId::Counter) + 1);
    EXPECT_EQ(audio.MetaGameClips().size(), static_cast<std::size_t>(MetaGameSoundId::UpgradeBuilding) + 1);
    for (const std::string& clip : ClipsOf(audio.UIClips(), audio.MetaGameClips())) {
        SCOPED_TRACE(clip);
        const Samples samples = ReadEffect(clip);
        // The loudest 50 milliseconds stand for the effect. With a mixer volume of 0.5, about -6,
        // they must be above -18 to clear the floor.
        const double loudest = Range(samples, 50 * Millisecond).second;
        EXPECT_LT(Peak(samples), -3.5);
        EXPECT_GT(loudest + Decibels(audio.MasterMixer().Sounds), EffectsFloor);
        EXPECT_LT(loudest, -11);
        // The first 10 milliseconds must come within 24 decibels of the peak, so there is no
        // silent lead-in. The last one must stay below -60, a sample value of about 33.
        EXPECT_GT(Peak(Stretch(samples).first(10 * Millisecond)), Peak(samples) - 24);
        EXPECT_LT(Peak(Stretch(samples).last(Millisecond)), -60);
    }
}

TEST_F(BakedSoundsTest, TheFindsRise)
{
    std::vector<int> pitches;
    for (int find = 1; find <= 5; ++find) {
        pitches.push_back(Pitch(ReadEffect(fmt::format("collect-{}", find))));
    }
    // Looks for the first neighbours where the second is not higher, so equal pitches fail as
    // well.
    EXPECT_EQ(std::ranges::adjacent_find(pitches, std::greater_equal()), pitches.end())
        << testing::PrintToString(pitches);
}

TEST_F(BakedSoundsTest, LoopsSitUnderTheEffectsAndHaveNoSeam)
{
    const std::set<std::string> tunes = ClipsOf(audio.BackroundClips());
    EXPECT_EQ(tunes.size(), 2u);
    for (const std::string& clip : ClipsOf(audio.BackroundClips(), audio.AmbientClips())) {
        SCOPED_TRACE(clip);
        const bool isTune = tunes.contains(clip);
        OggStream stream(BakedContent() / "sounds" / (clip + ".ogg"), true);
        const std::size_t seam = stream.Frames() * OggStream::Channels;
        ASSERT_GE(seam, (isTune ? 60 : 30) * Second);
        // One second more than the stream's length is read, so that the samples from `seam` on are
        // what follows the end when it loops.
        Samples samples(seam + Second);
        stream.Read(samples);

        const double volume = Decibels(isTune ? audio.MasterMixer().Music : audio.MasterMixer().Ambience);
        const auto [quietest, loudest] = Range(samples, Second);
        EXPECT_LT(Peak(samples) + volume, -10);
        EXPECT_LT(loudest + volume, EffectsFloor);
        EXPECT_GT(quietest, isTune ? -42 : -55);

        // A tail that is cut off shows as a drop in loudness, or as a step unlike those round it.
        const Stretch before = Stretch(samples).first(seam).last(10 * Millisecond);
        const Stretch after = Stretch(samples).subspan(seam, 10 * Millisecond);
        EXPECT_GT(Loudness(before), -55);
        // The first 10 milliseconds after the seam may be louder than the last 10 before it, but
        // no more than 6 decibels quieter.
        EXPECT_GT(Loudness(after), Loudness(before) - 6);
        // Compares a sample with the previous one of the same channel; the direct neighbour may
        // belong to another.
        const auto stepAt = [&samples](std::size_t i) {
            return std::abs(samples[i] - samples[i - OggStream::Channels]);
        };
        int usualStep = 0;
        for (std::size_t i = seam - before.size(); i < seam; ++i) {
            usualStep = std::max(usualStep, stepAt(i));
        }
        // The steps at the seam are held against the largest in the 10 milliseconds before it: if
        // that is 100, up to 200 pass.
        EXPECT_LE(std::max(stepAt(seam), stepAt(seam + 1)), 2 * usualStep);
    }
}

TEST(BakeSoundTest, ErrorsNameTheFileAndTheLine)
{
    const std::array<std::string, 3> cases[] = {
        {"-20", "cde|", ""},
        {"soft", "cde|", "a.abc:2: error: \"% loudness:\" needs a number"},
        {"-20", "cde|cd|cde|cde|", "a.abc:8: error: "},
        {"-20", "cd?e|", "a.abc:8: error: "},
        {"-20", "z3|", "a.abc:7: error: nothing is heard"},
    };
    const TemporaryFolder folder;
    const auto bake = fmt::format("cd '{}' && '{}' '{}' a.abc a.wav >said 2>&1", folder.Path().string(),
                                  TUCKAWAY_BAKE_SOUND, TUCKAWAY_PLAY_SCORE);
    for (const auto& [loudness, notes, error] : cases) {
        folder.Write("a.abc", fmt::format("X:1\n% loudness: {}\n% reverb: 0\n% length: 1\nM:3/4\nL:1/4\nK:C\n{}\n",
                                          loudness, notes));
        // An empty expected error means that the bake must succeed. `StartsWith` accepts anything
        // then, so the last check is the one that demands silence from the tool.
        EXPECT_EQ(std::system(bake.c_str()) == 0, error.empty()) << notes;
        EXPECT_THAT(folder.Read("said"), testing::StartsWith(error));
        EXPECT_EQ(folder.Read("said").empty(), error.empty());
    }
}

}  // namespace
}  // namespace tuckaway
