#pragma once

#include "engine/core/Object.h"

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace tuckaway {

class Application;
class AudioSource;

/// The sound output that all `AudioSource`s play on. A clip is named by the stem of its file, and is read when it is
/// played: a .wav once and whole, an .ogg bit by bit. Until `Open` succeeds nothing is read or heard, and all else
/// works the same. While the game has no focus every sound holds, so that the mixer's thread has nothing to do.
class AudioDevice final : public Object {
public:
    struct Playback {
        std::string clip;
        float volume = 1;
        bool loop = false;
    };

    explicit AudioDevice(Application& application);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts the output, with the clips of `soundsFolder` (.wav or .ogg). With no sound device it stays silent.
    void Open(const std::filesystem::path& soundsFolder);
    bool IsOpen() const { return _open; }

    /// Holds every sound where it is, also those that start meanwhile.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    /// The clips that were started last, the oldest first.
    const std::deque<Playback>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }

private:
    friend class AudioSource;

    static constexpr int ChannelCount = 32;

    /// Who last played on a channel, and whether that was its clip or a one-shot.
    struct Channel {
        const AudioSource* source = nullptr;
        bool oneShot = false;
    };

    void OnFocusChanged(bool hasFocus);
    bool IsHeld() const { return _paused || _away; }
    void ApplyHold();
    void Start(const AudioSource& source, const Playback& playback, bool oneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    void SetVolume(const AudioSource& source, float volume);
    void StartWave(int channel, const Playback& playback);
    void StartStream(int channel, const std::filesystem::path& file, bool loop);

    std::filesystem::path _soundsFolder;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _clips;
    std::array<Channel, ChannelCount> _channels;
    std::deque<Playback> _history;
    bool _open = false;
    bool _paused = false;
    bool _away = false;
};

}  // namespace tuckaway
