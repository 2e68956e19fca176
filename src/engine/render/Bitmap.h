#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tuckaway {

/// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Where some pixels lie in the `Atlas`. It holds only for one generation of the atlas.
struct AtlasSlot {
    std::uint32_t generation = 0;
    int x = 0;
    int y = 0;
};

/// Pixels in memory, top row first: a rasterised text, a screenshot. The atlas takes a copy when it is first drawn, so
/// make a new bitmap to show something else.
struct Bitmap {
    /// From Cairo's premultiplied ARGB32, with `margin` clear pixels added on every side. Clear pixels next to ink take
    /// its colour, so that filtering leaves no dark fringe.
    static Bitmap FromPremultiplied(const unsigned char* data, int width, int height, int stride, int margin = 0);

    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    mutable AtlasSlot slot;
};

}  // namespace tuckaway
