#pragma once

#include <string>

namespace tuckaway {

class AudioDevice;

/// A voice with a volume of its own. It plays one clip at a time, and any number of one-shots over that. Its sounds
/// end with it, and the device must outlive it.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device) : _device(device) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts the clip from its beginning, in place of the one before.
    void Play(const std::string& clip, bool loop);
    /// Ends the clip, and lets the one-shots ring out.
    void Stop();
    void PlayOneShot(const std::string& clip);

    /// Empty when stopped.
    const std::string& Clip() const { return _clip; }

    float Volume() const { return _volume; }
    /// From 0 to 1. It also reaches what is already playing.
    void SetVolume(float volume);

private:
    AudioDevice& _device;
    std::string _clip;
    float _volume = 1;
};

}  // namespace tuckaway
