#pragma once

#include "engine/core/Event.h"
#include "game/Core/SoundIds.h"

#include <optional>
#include <string_view>

namespace tuckaway {

class Fields;

/// The save block "SoundSettings".
struct SoundManagerSettings {
    bool MusicOn = true;
    bool SoundsOn = true;
    bool VibroOn = false;

    void Describe(Fields& fields);
};

/// Music, ambience, sounds and haptics, under the player's three switches. An id without a clip plays nothing.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void ToggleSounds() = 0;
    virtual void ToggleMusic() = 0;
    virtual void ToggleVibro() = 0;
    /// Empty before `Init`.
    virtual const std::optional<SoundManagerSettings>& Settings() const = 0;

    /// Takes the saved settings, or the configured ones, and starts the music. The sounds stay silent until
    /// `SetSoundsSilent(false)`.
    virtual void Init(std::optional<SoundManagerSettings> settings) = 0;

    /// These two play once, whatever `loop` says.
    virtual void PlayUISound(UISoundId clipId, bool loop = false) = 0;
    virtual void PlayMetaGameSound(MetaGameSoundId clipId, bool loop = false) = 0;
    /// A clip that is playing already goes on. An id without a clip stops the ambience.
    virtual void PlayAmbientMusic(AmbientSoundId clipId, bool loop) = 0;
    virtual void PlayBackgroundMusic(BackgroundSoundId clipId, bool loop) = 0;
    /// Does not look at `VibroOn`: the caller does.
    virtual void PlayVibro(HapticClipId clipId) = 0;

    /// Silences everything. From a call with `adsSilent` on, only such calls count, until one of them ends the silence.
    virtual void SetSilent(bool isSilent, bool adsSilent, std::string_view source) = 0;
    /// Silences the interface's and the game's sounds, but not music or ambience.
    virtual void SetSoundsSilent(bool isSilent) = 0;

    /// The sound of a find: each one a step higher than the last, or the lowest `again`.
    virtual void PlayTapSound(bool again) = 0;

    /// With `needSave`.
    Event<bool> Changed;
};

}  // namespace tuckaway
