/*
 * Holds a colour as four floats and does plain per-channel arithmetic on them. Results are not
 * clamped, so a sum may pass 1 and a difference may fall below 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tuckaway {

/// Red, green, blue and alpha from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb)
    {
        // The shift binds before the mask, so bits above the lowest 24 are ignored: 0xff8000 gives
        // 1, about 0.5 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads "#rrggbb" and "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too; follow with WithAlpha to keep it.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace tuckaway
