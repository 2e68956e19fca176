#pragma once

#include "engine/data/Fields.h"

namespace tuckaway {

/// Room inside each edge. Written as one number, as [sides, top and bottom], or as [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }
};

/// A place in a rectangle, as shares of its size. Written as [x, y] or by name: center, top, bottom-left and so on.
struct Spot {
    Vec2 share{0.5f, 0.5f};
};

template <>
struct Codec<Padding> {
    static void Read(const Value& value, Padding& result, const Reading& reading);
};

template <>
struct Codec<Spot> {
    static void Read(const Value& value, Spot& result, const Reading& reading);
};

}  // namespace tuckaway
