#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace tuckaway {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr std::size_t HistoryLength = 256;

void SetChannelVolume(int channel, float volume)
{
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace

AudioDevice::~AudioDevice()
{
    if (_open) {
        _clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Open(const std::filesystem::path& soundsFolder)
{
    _soundsFolder = soundsFolder;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _open = hasDriver && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
        return;
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::SetPaused(bool paused)
{
    _paused = paused;
    if (_open) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

void AudioDevice::Start(const AudioSource& source, const Playback& playback, bool oneShot)
{
    _history.push_back(playback);
    if (_history.size() > HistoryLength) {
        _history.pop_front();
    }

    Mix_Chunk* chunk = _open ? Load(playback.clip) : nullptr;
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) {
        return;
    }
    _channels.at(channel) = {&source, oneShot};
    // Set before the clip starts, or the mixer's thread could play a moment of it at the channel's last volume.
    SetChannelVolume(channel, playback.volume);
    Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0);
    if (_paused) {
        Mix_Pause(channel);
    }
}

void AudioDevice::Stop(const AudioSource& source, bool oneShotsToo)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].source == &source && (oneShotsToo || !_channels[channel].oneShot)) {
            Mix_HaltChannel(channel);
            _channels[channel] = {};
        }
    }
}

void AudioDevice::SetVolume(const AudioSource& source, float volume)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].source == &source) {
            SetChannelVolume(channel, volume);
        }
    }
}

Mix_Chunk* AudioDevice::Load(const std::string& clip)
{
    // Music too is decoded whole: only then does it loop without a gap.
    const auto [entry, isNew] = _clips.try_emplace(clip);
    if (isNew) {
        const std::filesystem::path wave = _soundsFolder / (clip + ".wav");
        const std::filesystem::path file = std::filesystem::exists(wave) ? wave : _soundsFolder / (clip + ".ogg");
        entry->second.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!entry->second) {
            Log::Error("Cannot read the sound \"{}\": {}", clip, Mix_GetError());
        }
    }
    return entry->second.get();
}

}  // namespace tuckaway
