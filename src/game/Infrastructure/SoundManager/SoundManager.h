/*
 * Gives each kind of sound an `AudioSource` of its own, so that its volume can be set apart from
 * the others. The play methods choose clips, while the private `Apply` methods decide how loud the
 * sources are. The configuration, haptics and application are held by reference and must outlive
 * the manager.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"

namespace tuckaway {

class Application;
class IAudioConfig;
class IHaptics;

/// Plays on four sources. What is switched off goes on playing at volume 0, so music comes back where it would be.
class SoundManager final : public Object, public ISoundManager {
public:
    SoundManager(const IAudioConfig& audioConfig, AudioDevice& device, IHaptics& haptics, Application& application);

    void ToggleSounds() override;
    void ToggleMusic() override;
    void ToggleVibro() override;
    const std::optional<SoundManagerSettings>& Settings() const override { return _settings; }
    void Init(std::optional<SoundManagerSettings> settings) override;

    void PlayUISound(UISoundId clipId, bool loop = false) override;
    void PlayMetaGameSound(MetaGameSoundId clipId, bool loop = false) override;
    void PlayAmbientMusic(AmbientSoundId clipId, bool loop) override;
    void PlayBackgroundMusic(BackgroundSoundId clipId, bool loop) override;
    void PlayVibro(HapticClipId clipId) override;

    void SetSilent(bool isSilent, bool adsSilent, std::string_view source) override;
    void SetSoundsSilent(bool isSilent) override;
    void PlayTapSound(bool again) override;

    AudioSource AmbientSource;
    AudioSource BackroundSource;
    AudioSource MetaGameSource;
    AudioSource UISource;

private:
    /// Flips a switch, and answers whether it is on now.
    bool Toggle(bool SoundManagerSettings::* setting);
    void PlaySwitchSound(bool on);
    void ApplyMusicMode();
    void ApplySoundMode();
    // Passes false for `adsSilent`, so a change of focus cannot end a silence that an ad has
    // begun.
    void OnFocusChanged(bool hasFocus) { SetSilent(!hasFocus, false, "focus"); }

    const IAudioConfig& _audioConfig;
    IHaptics& _haptics;
    Application& _application;
    // Empty until `Init`, and until then the toggles flip nothing.
    std::optional<SoundManagerSettings> _settings;
    // Kept between finds so that the next one can go a step higher.
    std::size_t _tapSoundIndex = 0;
    // While set, `SetSilent` ignores calls without `adsSilent`.
    bool _adsSilent = false;
};

}  // namespace tuckaway
