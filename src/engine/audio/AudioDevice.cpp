/*
 * Plays clips on a fixed number of SDL_mixer channels and notes which source took each. `Start`
 * finds a free channel, sets its volume and gives it a whole .wav or a streamed .ogg, while `Stop`
 * and `SetVolume` find a source's channels by its address. A pause and a lost focus are kept
 * apart, and either one holds all sound. An entry in `_channels` stays when its sound ends by
 * itself, until the channel is stopped or used again.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Application.h"
#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace tuckaway {

namespace {

constexpr int BufferFrames = 1024;
constexpr std::size_t HistoryLength = 256;

void SetChannelVolume(int channel, float volume)
{
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

/// The mixer streams one clip at most, and the town has two. So a stream's channel plays this silence over and over,
/// and an effect writes the sound into it.
Mix_Chunk* Carrier()
{
    static std::array<Uint8, std::size_t{BufferFrames} * OggStream::Channels * sizeof(std::int16_t)> silence{};
    // All streams share this chunk, so it is static and is never written to. The leading 0 tells
    // the mixer that it does not own the samples.
    static Mix_Chunk chunk{0, silence.data(), silence.size(), MIX_MAX_VOLUME};
    return &chunk;
}

void FillFromStream(int, void* samples, int bytes, void* stream)
{
    static_cast<OggStream*>(stream)->Read({static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)});
}

void CloseStream(int, void* stream)
{
    // The mixer calls this when the channel ends or is halted, and the stream is deleted here.
    const std::unique_ptr<OggStream> closing(static_cast<OggStream*>(stream));
}

}  // namespace

AudioDevice::AudioDevice(Application& application)
{
    application.FocusChanged.Subscribe(this, &AudioDevice::OnFocusChanged);
}

AudioDevice::~AudioDevice()
{
    if (_open) {
        // The chunks go first, since freeing them needs the mixer still open.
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
    // The final 0 allows no change of format, so the mixer takes just the rate, channels and
    // 16-bit samples that `OggStream` delivers.
    _open = hasDriver && Mix_OpenAudioDevice(OggStream::SampleRate, AUDIO_S16SYS, OggStream::Channels, BufferFrames,
                                             nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
        return;
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) {
        // Undone here because the destructor only cleans up after a successful opening.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::SetPaused(bool paused)
{
    _paused = paused;
    ApplyHold();
}

void AudioDevice::OnFocusChanged(bool hasFocus)
{
    _away = !hasFocus;
    ApplyHold();
}

void AudioDevice::ApplyHold()
{
    if (_open) {
        // -1 means all channels. When focus returns during a pause, `_paused` still holds them.
        IsHeld() ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

void AudioDevice::Start(const AudioSource& source, const Playback& playback, bool oneShot)
{
    // Noted before looking for a channel, so the history also has clips that nobody hears.
    _history.push_back(playback);
    if (_history.size() > HistoryLength) {
        _history.pop_front();
    }

    const int channel = _open ? Mix_GroupAvailable(-1) : -1;
    // With no device, or with all channels busy, the sound is dropped.
    if (channel < 0) {
        return;
    }
    _channels.at(channel) = {&source, oneShot};
    // Set before the clip starts, or the mixer's thread could play a moment of it at the channel's last volume.
    SetChannelVolume(channel, playback.volume);
    // An .ogg goes before a .wav of the same name.
    if (const auto ogg = _soundsFolder / (playback.clip + ".ogg"); std::filesystem::exists(ogg)) {
        StartStream(channel, ogg, playback.loop);
    } else {
        StartWave(channel, playback);
    }
    // `ApplyHold` reached only the channels playing at the time, so a new one is held by itself.
    if (IsHeld()) {
        Mix_Pause(channel);
    }
}

void AudioDevice::Stop(const AudioSource& source, bool oneShotsToo)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].source == &source && (oneShotsToo || !_channels[channel].oneShot)) {
            Mix_HaltChannel(channel);
            // Sources are matched by address, and a later source could get the same one.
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

void AudioDevice::StartWave(int channel, const Playback& playback)
{
    // A clip that fails to load keeps its null entry, so it is neither read nor logged again.
    const auto [entry, isNew] = _clips.try_emplace(playback.clip);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV((_soundsFolder / (playback.clip + ".wav")).c_str()), Mix_FreeChunk);
        if (!entry->second) {
            Log::Error("Cannot read the sound \"{}\": {}", playback.clip, Mix_GetError());
        }
    }
    if (entry->second) {
        Mix_PlayChannel(channel, entry->second.get(), playback.loop ? -1 : 0);
    }
}

void AudioDevice::StartStream(int channel, const std::filesystem::path& file, bool loop)
{
    auto stream = std::make_unique<OggStream>(file, loop);
    if (stream->Frames() == 0) {
        Log::Error("Cannot read the sound {}: it is not Ogg Vorbis in stereo at 44.1 kHz", file.string());
        return;
    }
    // Counts the plays after the first: 2500 frames give 2, so 3 plays cover 3072 frames, and
    // `Read` fills the rest with silence.
    const int repeats = loop ? -1 : static_cast<int>(stream->Frames() / BufferFrames);
    Mix_RegisterEffect(channel, FillFromStream, CloseStream, stream.release());
    Mix_PlayChannel(channel, Carrier(), repeats);
}

}  // namespace tuckaway
