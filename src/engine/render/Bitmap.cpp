/*
 * Converts pixels between Cairo's premultiplied ARGB32 and the straight RGBA that bitmaps hold, in
 * both directions. Reading in copies the ink into a grid framed by the clear margin, and then
 * colours the clear pixels beside ink in a last pass over the finished grid. Writing out
 * multiplies the colours by alpha again and lets Cairo encode the PNG.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tuckaway {
namespace {

// Alpha must not be 0, since it divides; half of it is added to round to the nearest. With alpha
// 128, a channel of 64 gives (64 * 255 + 64) / 128 = 128. The limit catches a channel greater than
// its alpha.
Pixel Unpremultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void BleedColors(Bitmap& bitmap)
{
    const int width = bitmap.width;
    Pixel* const pixels = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        const int top = std::max(y - 1, 0);
        const int bottom = std::min(y + 1, bitmap.height - 1);
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x].a != 0) {
                continue;
            }
            Pixel strongest;
            for (int row = top; row <= bottom; ++row) {
                for (int column = x > 0 ? x - 1 : x; column <= x + 1 && column < width; ++column) {
                    if (pixels[row * width + column].a > strongest.a) {
                        strongest = pixels[row * width + column];
                    }
                }
            }
            // Alpha stays 0, so a pixel coloured here is never taken as ink by a later one, and
            // the colour spreads one pixel only. That is what allows working in place.
            pixels[y * width + x] = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

}  // namespace

Bitmap Bitmap::FromPremultiplied(const unsigned char* data, int width, int height, int stride, int margin)
{
    Bitmap bitmap{width + 2 * margin, height + 2 * margin};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < height; ++y) {
        Pixel* const row = bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y + margin) * bitmap.width + margin;
        // Zero pairs with the default `converted`, so a row that starts clear needs no conversion.
        std::uint32_t previous = 0;
        Pixel converted;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
                        sizeof argb);
            // The art is flat, so most pixels repeat the one before.
            if (argb != previous) {
                converted = argb >> 24 ? Unpremultiply(argb) : Pixel{};
                previous = argb;
            }
            row[x] = converted;
        }
    }
    BleedColors(bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::vector<std::uint32_t> argb;
    argb.reserve(pixels.size());
    for (const Pixel pixel : pixels) {
        const std::uint32_t a = pixel.a;
        argb.push_back(a << 24 | pixel.r * a / 255 << 16 | pixel.g * a / 255 << 8 | pixel.b * a / 255);
    }
    // Cairo uses the memory of `argb` without copying it, so the vector has to outlive the
    // surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace tuckaway
