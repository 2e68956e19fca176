/*
 * Pairs the audio settings with the names they have in the authored data, and finds a haptic clip
 * by its id.
 */
#include "game/Configs/AudioConfig.h"

#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

// Defined here and not in the header, so another source file that needs Describe for a new ClipOf
// type has no body to instantiate.
template <class SoundId>
void ClipOf<SoundId>::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("Clip", Clip);
}

void AudioMixerLevels::Describe(Fields& fields)
{
    fields("Music", Music);
    fields("Ambience", Ambience);
    fields("Sounds", Sounds);
}

void AudioConfig::Describe(Fields& fields)
{
    fields("_startMusicOn", _startMusicOn);
    fields("_startSoundsOn", _startSoundsOn);
    fields.Optional("_hitSoundDelay", _hitSoundDelay);
    fields("_masterMixer", _masterMixer);
    fields("_ambientClips", _ambientClips);
    fields("_backroundClips", _backroundClips);
    fields("_metaGameClips", _metaGameClips);
    fields("_uiClips", _uiClips);
    fields("_hapticClips", _hapticClips);
}

const std::string* AudioConfig::GetHapticClip(HapticClipId id) const
{
    const HapticClipData* haptic = FindFirst(_hapticClips, &HapticClipData::Id, id);
    // Only the address of the stored string leaves here, so it lasts no longer than its entry in
    // _hapticClips.
    return haptic ? &haptic->Clip : nullptr;
}

}  // namespace tuckaway
