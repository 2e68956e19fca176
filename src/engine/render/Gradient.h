#pragma once

#include "engine/data/Fields.h"

namespace tuckaway {

/// Colours spread evenly from 0 to 1. Content gives them as a list.
struct Gradient {
    /// White when there are none.
    Color Evaluate(float t) const
    {
        if (colors.empty()) {
            return {};
        }
        const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        return Lerp(colors[below], colors[std::min(below + 1, colors.size() - 1)], place - std::floor(place));
    }

    std::vector<Color> colors;
};

template <>
struct Codec<Gradient> {
    static void Read(const Value& value, Gradient& gradient, const Reading& reading)
    {
        gradient.colors = FromValue<std::vector<Color>>(value, reading);
    }
};

}  // namespace tuckaway
