/*
 * Writes and reads sheets of pictures: a header, then the compressed pixels of all levels, then an
 * index. `AddPicture` and `AddLevel` gather everything in memory and `Write` puts it out in one
 * go. `ReadIndex` loads only the descriptions, whose offsets let `ReadPixels` fetch a single level
 * later. Reads that fail or don't add up throw.
 */
#include "engine/render/SheetFile.h"

#include <fmt/format.h>
#include <zstd.h>

#include <fstream>
#include <stdexcept>

namespace tuckaway {
namespace {

constexpr std::uint32_t Signature = 0x31485354;
constexpr int CompressionLevel = 1;
constexpr std::uint32_t MaxNameLength = 256;

// `Header`, `Entry` and `Picture::Level` go to the file byte for byte, so changing their fields,
// or the order of them, changes the format and makes existing sheets unreadable.
struct Header {
    std::uint32_t signature = Signature;
    std::uint32_t indexOffset = 0;
    std::uint32_t pictureCount = 0;
};

struct Entry {
    Rect bounds;
    Borders slice;
    std::uint32_t nameLength = 0;
    std::uint32_t levelCount = 0;
};

template <class T>
void Put(std::ostream& stream, const T* data, std::size_t count = 1)
{
    stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(sizeof(T) * count));
}

template <class T>
bool Take(std::istream& stream, T* data, std::size_t count = 1)
{
    return stream.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(sizeof(T) * count)).good();
}

void Check(bool sound, const std::filesystem::path& file)
{
    if (!sound) {
        throw std::runtime_error(fmt::format("{} is damaged", file.string()));
    }
}

}  // namespace

std::vector<Picture> SheetFile::ReadIndex(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    Header header;
    Check(Take(stream, &header) && header.signature == Signature, file);
    // The index lies behind the pixels, which are skipped here.
    stream.seekg(header.indexOffset);

    std::vector<Picture> pictures;
    while (pictures.size() < header.pictureCount) {
        Entry entry;
        // The counts are checked before anything is resized by them, so a damaged entry can't ask
        // for huge amounts of memory. `MaxLevels` is also the length of `Picture::slots`.
        Check(Take(stream, &entry) && entry.nameLength <= MaxNameLength && entry.levelCount > 0 &&
                  entry.levelCount <= Picture::MaxLevels,
              file);
        Picture& picture = pictures.emplace_back(Picture{.bounds = entry.bounds, .slice = entry.slice, .file = file});
        picture.name.resize(entry.nameLength);
        picture.levels.resize(entry.levelCount);
        Check(Take(stream, picture.name.data(), entry.nameLength) &&
                  Take(stream, picture.levels.data(), entry.levelCount),
              file);
    }
    return pictures;
}

Bitmap SheetFile::ReadPixels(const Picture& picture, const Picture::Level& level)
{
    std::ifstream stream(picture.file, std::ios::binary);
    std::string packed(level.packedSize, '\0');
    Check(Take(stream.seekg(level.offset), packed.data(), packed.size()), picture.file);

    Bitmap bitmap{level.width, level.height};
    bitmap.pixels.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height));
    const std::size_t size = bitmap.pixels.size() * sizeof(Pixel);
    // On failure zstd returns an error code in place of the size, so this one comparison catches
    // both broken data and a wrong length.
    Check(ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), packed.size()) == size, picture.file);
    return bitmap;
}

void SheetFile::AddPicture(std::string id, const Rect& bounds, const Borders& slice)
{
    // Levels added from here on belong to this picture, until the next one is added.
    _pictures.push_back({.name = std::move(id), .bounds = bounds, .slice = slice});
}

// Needs an earlier `AddPicture`. Levels keep the order they are added in, and `Picture` expects
// the densest first.
void SheetFile::AddLevel(float density, const Bitmap& pixels)
{
    const std::size_t start = _packed.size();
    const std::size_t size = pixels.pixels.size() * sizeof(Pixel);
    // Makes room for the worst case, since the packed size is known only afterwards; the surplus
    // is cut off again below.
    _packed.resize(start + ZSTD_compressBound(size));
    const std::size_t packedSize =
        ZSTD_compress(&_packed[start], _packed.size() - start, pixels.pixels.data(), size, CompressionLevel);
    if (ZSTD_isError(packedSize)) {
        throw std::runtime_error(ZSTD_getErrorName(packedSize));
    }
    _packed.resize(start + packedSize);
    // Offsets count from the start of the file, so the 12 bytes of the header are added: if the
    // first level packs to 500 bytes, it lies at 12 and the second at 512.
    _pictures.back().levels.push_back({density, pixels.width, pixels.height,
                                       static_cast<std::uint32_t>(sizeof(Header) + start),
                                       static_cast<std::uint32_t>(packedSize)});
}

void SheetFile::Write(const std::filesystem::path& file) const
{
    std::ofstream stream(file, std::ios::binary);
    // All pixels are already packed, so the place of the index is known before anything is
    // written.
    const Header header{.indexOffset = static_cast<std::uint32_t>(sizeof(Header) + _packed.size()),
                        .pictureCount = static_cast<std::uint32_t>(_pictures.size())};
    Put(stream, &header);
    Put(stream, _packed.data(), _packed.size());
    for (const Picture& picture : _pictures) {
        const Entry entry{picture.bounds, picture.slice, static_cast<std::uint32_t>(picture.name.size()),
                          static_cast<std::uint32_t>(picture.levels.size())};
        Put(stream, &entry);
        Put(stream, picture.name.data(), picture.name.size());
        Put(stream, picture.levels.data(), picture.levels.size());
    }
    // A stream stays failed after an error, so one test at the end covers every write above; the
    // flush brings out errors still waiting in the buffer.
    if (!stream.flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace tuckaway
