/*
 * Holds the audio switches, the mixer levels and the lists that pair a sound id with the name of
 * its clip. One template serves all five kinds of list, each with its own id type. Callers read
 * through IAudioConfig, whose getters hand out references to data that AudioConfig owns, so they
 * must not outlive it. Haptic clips have no list getter and are looked up one at a time by id.
 */
#pragma once

#include "game/Core/SoundIds.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

/// A clip is named by its file's stem.
template <class SoundId>
struct ClipOf {
    // The braces value-initialise the id, so a default entry never holds an indeterminate value.
    SoundId Id{};
    std::string Clip;

    void Describe(Fields& fields);
};

using AudioAmbient = ClipOf<AmbientSoundId>;
using AudioBackground = ClipOf<BackgroundSoundId>;
using AudioMetaGame = ClipOf<MetaGameSoundId>;
using AudioUI = ClipOf<UISoundId>;
using HapticClipData = ClipOf<HapticClipId>;

/// The volume of each group of sounds, from 0 to 1.
struct AudioMixerLevels {
    // 1 is the top of the range, so each group is at full volume unless the data says otherwise.
    float Music = 1;
    float Ambience = 1;
    float Sounds = 1;

    void Describe(Fields& fields);
};

/// Which clip belongs to which sound.
class IAudioConfig {
public:
    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~IAudioConfig() = default;

    virtual bool StartMusicOn() const = 0;
    virtual bool StartSoundsOn() const = 0;
    virtual const AudioMixerLevels& MasterMixer() const = 0;
    virtual const std::vector<AudioAmbient>& AmbientClips() const = 0;
    virtual const std::vector<AudioBackground>& BackroundClips() const = 0;
    virtual const std::vector<AudioMetaGame>& MetaGameClips() const = 0;
    virtual const std::vector<AudioUI>& UIClips() const = 0;
    /// Null when the id has no clip.
    virtual const std::string* GetHapticClip(HapticClipId id) const = 0;
};

/// The clips as content/configs/audio.yaml lists them.
class AudioConfig final : public IAudioConfig {
public:
    void Describe(Fields& fields);

    bool StartMusicOn() const override { return _startMusicOn; }
    bool StartSoundsOn() const override { return _startSoundsOn; }
    const AudioMixerLevels& MasterMixer() const override { return _masterMixer; }
    const std::vector<AudioAmbient>& AmbientClips() const override { return _ambientClips; }
    const std::vector<AudioBackground>& BackroundClips() const override { return _backroundClips; }
    const std::vector<AudioMetaGame>& MetaGameClips() const override { return _metaGameClips; }
    const std::vector<AudioUI>& UIClips() const override { return _uiClips; }
    const std::string* GetHapticClip(HapticClipId id) const override;

private:
    // Until the authored values are read, both switches are off and the lists are empty.
    bool _startMusicOn = false;
    bool _startSoundsOn = false;
    int _hitSoundDelay = 0;
    AudioMixerLevels _masterMixer;
    std::vector<AudioAmbient> _ambientClips;
    std::vector<AudioBackground> _backroundClips;
    std::vector<AudioMetaGame> _metaGameClips;
    std::vector<AudioUI> _uiClips;
    std::vector<HapticClipData> _hapticClips;
};

}  // namespace tuckaway
