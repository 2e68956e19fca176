/*
 * Turns HSV values and hex text into a Color; text that does not fit gives nullopt.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <charconv>

namespace tuckaway {

Color Color::FromHsv(float hue, float saturation, float value)
{
    // At full saturation, hue 0 gives sectors 5, 3 and 1, hence factors 1, 0 and 0: red.
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // Parsing must reach the end, so "#12345g" fails.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    return text.size() == 7 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255);
}

}  // namespace tuckaway
