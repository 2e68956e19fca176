/*
 * Finds the clip for a sound id in the audio configuration and plays it on the source for its
 * kind. Whether it is heard is a separate matter, settled by the volume of that source.
 * `ApplyMusicMode` and `ApplySoundMode` derive the volumes from the player's settings, and the
 * silencing methods set them to 0 or have them derived again. `Init` must come first for anything
 * to be audible, since without settings the derived volumes are 0.
 */
#include "game/Infrastructure/SoundManager/SoundManager.h"

#include "engine/Application.h"
#include "game/Configs/AudioConfig.h"
#include "game/Configs/Lookup.h"
#include "platform/Haptics.h"

#include <algorithm>
#include <array>

namespace tuckaway {

namespace {

// From the lowest step to the highest. `PlayTapSound` counts on at least one entry, as it caps its
// index at the size less one.
constexpr std::array TapSounds{MetaGameSoundId::Collect1, MetaGameSoundId::Collect2, MetaGameSoundId::Collect3,
                               MetaGameSoundId::Collect4, MetaGameSoundId::Collect5};

// The result points into `clips`, which must therefore outlive its use. Null means that the id has
// no clip.
template <class SoundId>
const std::string* FindClip(const std::vector<ClipOf<SoundId>>& clips, SoundId id)
{
    const ClipOf<SoundId>* found = FindFirst(clips, &ClipOf<SoundId>::Id, id);
    return found ? &found->Clip : nullptr;
}

// Starting the same clip again would take it back to its beginning. For such a repeat `loop` is
// ignored.
void PlayUnlessPlaying(AudioSource& source, const std::string& clip, bool loop)
{
    if (source.Clip() != clip) {
        source.Play(clip, loop);
    }
}

}  // namespace

SoundManager::SoundManager(const IAudioConfig& audioConfig, AudioDevice& device, IHaptics& haptics,
                           Application& application)
    : AmbientSource(device), BackroundSource(device), MetaGameSource(device), UISource(device),
      _audioConfig(audioConfig), _haptics(haptics), _application(application)
{
    // Until `Init` it is not known whether the player wants to hear anything.
    SetSilent(true, false, "start");
}

void SoundManager::Init(std::optional<SoundManagerSettings> settings)
{
    _settings = settings.value_or(
        SoundManagerSettings{.MusicOn = _audioConfig.StartMusicOn(), .SoundsOn = _audioConfig.StartSoundsOn()});
    // Both modes read `_settings`, so it has to be filled before them.
    ApplyMusicMode();
    ApplySoundMode();
    // Has to follow `ApplySoundMode`, which sets the volumes that this takes back to 0. Ambience
    // keeps its volume.
    SetSoundsSilent(true);
    PlayBackgroundMusic(BackgroundSoundId::MusicMainMenu, true);
    PlayAmbientMusic(AmbientSoundId::AmbientMainMenu, true);
    // Announces the settings without asking for a save.
    Changed.Raise(false);
    _application.FocusChanged.Subscribe(this, &SoundManager::OnFocusChanged);
}

void SoundManager::ToggleSounds()
{
    const bool on = Toggle(&SoundManagerSettings::SoundsOn);
    // Comes before the switch sound, which would otherwise play while its source is still at
    // volume 0.
    ApplySoundMode();
    if (on) {
        PlaySwitchSound(true);
    }
    Changed.Raise(true);
}

void SoundManager::ToggleMusic()
{
    const bool on = Toggle(&SoundManagerSettings::MusicOn);
    ApplyMusicMode();
    // Played for on and off alike, since the interface's source depends on `SoundsOn` and not on
    // the music switch.
    PlaySwitchSound(on);
    Changed.Raise(true);
}

void SoundManager::ToggleVibro()
{
    const bool on = Toggle(&SoundManagerSettings::VibroOn);
    PlaySwitchSound(on);
    if (on) {
        PlayVibro(HapticClipId::TickHaptic);
    }
    Changed.Raise(true);
}

bool SoundManager::Toggle(bool SoundManagerSettings::* setting)
{
    if (!_settings) {
        return false;  // Before the save is loaded there is nothing to switch.
    }
    bool& on = (*_settings).*setting;
    on = !on;
    return on;
}

void SoundManager::PlaySwitchSound(bool on)
{
    PlayUISound(on ? UISoundId::Button_options_on : UISoundId::Button_options_off);
}

void SoundManager::PlayUISound(UISoundId clipId, bool)
{
    if (const std::string* clip = FindClip(_audioConfig.UIClips(), clipId)) {
        UISource.PlayOneShot(*clip);
    }
}

void SoundManager::PlayMetaGameSound(MetaGameSoundId clipId, bool)
{
    if (const std::string* clip = FindClip(_audioConfig.MetaGameClips(), clipId)) {
        MetaGameSource.PlayOneShot(*clip);
    }
}

void SoundManager::PlayAmbientMusic(AmbientSoundId clipId, bool loop)
{
    if (const std::string* clip = FindClip(_audioConfig.AmbientClips(), clipId)) {
        PlayUnlessPlaying(AmbientSource, *clip, loop);
    } else {
        AmbientSource.Stop();
    }
}

void SoundManager::PlayBackgroundMusic(BackgroundSoundId clipId, bool loop)
{
    if (const std::string* clip = FindClip(_audioConfig.BackroundClips(), clipId)) {
        PlayUnlessPlaying(BackroundSource, *clip, loop);
    }
}

void SoundManager::PlayVibro(HapticClipId clipId)
{
    _haptics.SetFallbackPreset(HapticPreset::Selection);
    if (const std::string* clip = _audioConfig.GetHapticClip(clipId)) {
        _haptics.Play(*clip);
    }
}

void SoundManager::PlayTapSound(bool again)
{
    // Starting from index 0, finds in a row play 1, 2, 3, 4 and then stay at 4, until `again`
    // returns to 0.
    _tapSoundIndex = again ? 0 : std::min(_tapSoundIndex + 1, TapSounds.size() - 1);
    PlayMetaGameSound(TapSounds[_tapSoundIndex]);
}

void SoundManager::SetSilent(bool isSilent, bool adsSilent, std::string_view)
{
    if (_adsSilent && !adsSilent) {
        return;
    }
    // An ad that calls with (true, true) sets the flag, so a regained focus, (false, false), is
    // turned away above. The ad's closing (false, true) clears the flag and brings the volumes
    // back.
    _adsSilent = _adsSilent ? isSilent : adsSilent;

    if (isSilent) {
        for (AudioSource* source : {&AmbientSource, &BackroundSource, &MetaGameSource, &UISource}) {
            source->SetVolume(0);
        }
    } else {
        // The volumes are derived anew instead of being remembered, so whatever the player has
        // switched off stays at 0.
        ApplyMusicMode();
        ApplySoundMode();
    }
}

void SoundManager::SetSoundsSilent(bool isSilent)
{
    if (isSilent) {
        UISource.SetVolume(0);
        MetaGameSource.SetVolume(0);
    } else {
        ApplySoundMode();
    }
}

void SoundManager::ApplyMusicMode()
{
    const bool on = _settings && _settings->MusicOn;
    BackroundSource.SetVolume(on ? _audioConfig.MasterMixer().Music : 0);
}

void SoundManager::ApplySoundMode()
{
    const bool on = _settings && _settings->SoundsOn;
    const AudioMixerLevels& levels = _audioConfig.MasterMixer();
    // Ambience follows the sounds switch, not the music one, but has a level of its own.
    AmbientSource.SetVolume(on ? levels.Ambience : 0);
    UISource.SetVolume(on ? levels.Sounds : 0);
    MetaGameSource.SetVolume(on ? levels.Sounds : 0);
}

}  // namespace tuckaway
