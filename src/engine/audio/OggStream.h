#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace tuckaway {

/// A long clip, decoded as it is heard. Whole, a tune would take 20 MB and hold up the scene that starts it.
class OggStream {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    OggStream(const std::filesystem::path& file, bool loop);
    ~OggStream();

    /// 0 when the file cannot be read, or has another rate or number of channels.
    std::int64_t Frames() const { return _frames; }

    /// Fills all of `samples`. Past the end come the first samples again, or silence.
    void Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<OggVorbis_File> _file;
    std::int64_t _frames = 0;
    bool _loop;
};

}  // namespace tuckaway
