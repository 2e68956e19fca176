/*
 * Passes clips and volume on to the device, which knows a source's sounds by its address and tells
 * its clip from its one-shots by a flag.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"

namespace tuckaway {

AudioSource::~AudioSource()
{
    _device.Stop(*this, true);
}

void AudioSource::Play(const std::string& clip, bool loop)
{
    _device.Stop(*this, false);
    _clip = clip;
    _device.Start(*this, {clip, _volume, loop}, false);
}

void AudioSource::Stop()
{
    _device.Stop(*this, false);
    _clip.clear();
}

void AudioSource::PlayOneShot(const std::string& clip)
{
    _device.Start(*this, {clip, _volume, false}, true);
}

void AudioSource::SetVolume(float volume)
{
    // Clamped before it is kept, so 1.5 becomes 1.
    _volume = Clamp01(volume);
    _device.SetVolume(*this, _volume);
}

}  // namespace tuckaway
