#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace tuckaway {

/// A run of straight segments, short enough to pass for a curve where it bends.
struct Outline {
    static Outline Straight(std::span<const Vec2> points, bool closed);
    static Outline Smooth(std::span<const Vec2> points, bool closed);
    static Outline Ellipse(Vec2 size);
    static Outline Box(Vec2 size, float cornerRadius);

    std::vector<Outline> Dashes(float length, float gap) const;
    /// Of a closed outline: negative when it runs clockwise.
    float SignedArea() const;
    /// Three indices to a triangle, for a closed outline that runs counter-clockwise and does not cross itself.
    std::vector<int> Triangulate() const;

    /// No point repeats the one before it.
    std::vector<Vec2> points;
    bool closed = false;
};

}  // namespace tuckaway
