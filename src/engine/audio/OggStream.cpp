/*
 * Decodes an Ogg Vorbis file piece by piece into 16-bit stereo samples. A file that cannot be used
 * leaves `_frames` at 0, and `Read` then gives only silence.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace tuckaway {

OggStream::OggStream(const std::filesystem::path& file, bool loop)
    : _file(std::make_unique<OggVorbis_File>()), _loop(loop)
{
    if (ov_fopen(file.c_str(), _file.get()) != 0) {
        return;
    }
    const vorbis_info& info = *ov_info(_file.get(), -1);
    if (info.rate == SampleRate && info.channels == Channels) {
        // The total is negative on an error, which counts as no frames.
        _frames = std::max<std::int64_t>(ov_pcm_total(_file.get(), -1), 0);
    }
}

OggStream::~OggStream()
{
    ov_clear(_file.get());
}

void OggStream::Read(std::span<std::int16_t> samples)
{
    constexpr bool BigEndian = std::endian::native == std::endian::big;
    bool rewound = false;
    while (_frames > 0 && !samples.empty()) {
        // One call often gives fewer bytes than asked for, so the loop goes on with the rest.
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(samples.data()),
                                   static_cast<int>(samples.size_bytes()), BigEndian, sizeof(std::int16_t), 1, nullptr);
        if (bytes > 0) {
            samples = samples.subspan(bytes / sizeof(std::int16_t));
            rewound = false;
        } else if (_loop && !rewound && ov_pcm_seek(_file.get(), 0) == 0) {
            // If nothing can be decoded right after a rewind, the next pass gives up instead of
            // seeking forever.
            rewound = true;
        } else {
            break;
        }
    }
    std::ranges::fill(samples, 0);
}

}  // namespace tuckaway
