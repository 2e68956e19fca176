/*
 * Makes outlines from points, ellipses and boxes, and works out their dashes, area and triangles.
 * The curved makers first sample points closely enough for `Tolerance`, then pass them through
 * `Straight`, which drops repeats. Later steps rely on that: a segment without length has no
 * direction to build a stroke from.
 */
#include "engine/render/Outline.h"

#include "engine/core/SplineLeg.h"

#include <array>
#include <numeric>

namespace tuckaway {
namespace {

/// How far a segment may stray from the true curve: about a pixel at the closest zoom.
constexpr float Tolerance = 0.007f;
constexpr float SamePoint = 0.0001f;

void AddArc(std::vector<Vec2>& points, Vec2 center, Vec2 radii, float from, float sweep)
{
    // A chord strays from its arc by about radius * step² / 8, solved here for the step. Radius 1
    // gives some 13.6 degrees, so 27 segments to a circle. The cap of 30 degrees keeps small
    // circles round, with at least 12.
    const float step = ToDegrees(std::sqrt(8 * Tolerance / std::max({radii.x, radii.y, Tolerance})));
    const float count = std::ceil(sweep / std::min(step, 30.0f));
    // Both ends of the arc are included; `Straight` later removes the one that doubles another.
    for (int i = 0; i <= static_cast<int>(count); ++i) {
        points.push_back(center + Vec2{1, 0}.Rotated(from + sweep * static_cast<float>(i) / count) * radii);
    }
}

}  // namespace

Outline Outline::Straight(std::span<const Vec2> points, bool closed)
{
    Outline outline{.closed = closed};
    for (const Vec2 point : points) {
        if (outline.points.empty() || Distance(outline.points.back(), point) > SamePoint) {
            outline.points.push_back(point);
        }
    }
    // The closing segment is implied, so a last point that returns to the first would make it
    // empty.
    if (closed && outline.points.size() > 1 && Distance(outline.points.front(), outline.points.back()) <= SamePoint) {
        outline.points.pop_back();
    }
    return outline;
}

Outline Outline::Smooth(std::span<const Vec2> points, bool closed)
{
    const std::vector<Vec2> knots = Straight(points, closed).points;
    const int count = static_cast<int>(knots.size());
    if (count < 3) {
        return {knots, closed};
    }
    std::vector<Vec2> curve{knots[0]};
    // A closed curve has one more leg, from the last knot back to the first. Each leg adds its end
    // but not its start, which the leg before has added.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const SplineLeg leg(knots, i, closed);
        const int segments = leg.SegmentsFor(Tolerance);
        for (int step = 1; step <= segments; ++step) {
            curve.push_back(leg.At(static_cast<float>(step) / static_cast<float>(segments)));
        }
    }
    return Straight(curve, closed);
}

Outline Outline::Ellipse(Vec2 size)
{
    std::vector<Vec2> points;
    AddArc(points, {}, size / 2, 0, 360);
    return Straight(points, true);
}

Outline Outline::Box(Vec2 size, float cornerRadius)
{
    // Corners can't take more than half the shorter side. At radius 0 each arc falls on a single
    // point, which leaves four sharp corners.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 inner = size / 2 - Vec2{radius, radius};
    std::vector<Vec2> points;
    float angle = 0;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        AddArc(points, inner * corner, {radius, radius}, angle, 90);
        angle += 90;
    }
    return Straight(points, true);
}

// Walks along the outline, switching between dash and gap whenever `left` runs out. With length
// and gap 0.5, a first segment of 1.2 is cut at 0.5 and 1.0, and the dash begun at 1.0 goes on for
// 0.3 round the corner. The last dash may be cut short by the end. Without positive lengths the
// walk could stop advancing.
std::vector<Outline> Outline::Dashes(float length, float gap) const
{
    std::vector<Outline> dashes;
    if (points.size() < 2 || length <= 0 || gap <= 0) {
        return dashes;
    }
    std::vector<Vec2> dash{points[0]};
    bool inked = true;
    float left = length;
    Vec2 at = points[0];
    for (std::size_t i = 1; i < points.size() + (closed ? 1 : 0); ++i) {
        const Vec2 next = points[i % points.size()];
        while (Distance(at, next) > left) {
            at = MoveTowards(at, next, left);
            if (inked) {
                dash.push_back(at);
                dashes.push_back(Straight(dash, false));
            }
            // This also throws away the points gathered while crossing a gap.
            dash = {at};
            inked = !inked;
            left = inked ? length : gap;
        }
        left -= Distance(at, next);
        at = next;
        dash.push_back(at);
    }
    if (inked) {
        dashes.push_back(Straight(dash, false));
    }
    return dashes;
}

float Outline::SignedArea() const
{
    float doubled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each cross product is twice the signed area of a triangle with the origin; the parts
        // outside the outline cancel out.
        doubled += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return doubled / 2;
}

// Cuts off one corner at a time, as long as its triangle bulges outward and holds no other
// remaining point. A square 0, 1, 2, 3 gives (3, 0, 1) and then (1, 2, 3); n points give n - 2
// triangles.
std::vector<int> Outline::Triangulate() const
{
    std::vector<std::size_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<int> indices;
    std::size_t at = 0;
    std::size_t refused = 0;
    while (ring.size() >= 3) {
        const std::size_t count = ring.size();
        at %= count;
        const std::array ear{ring[(at + count - 1) % count], ring[at], ring[(at + 1) % count]};
        const Vec2 a = points[ear[0]];
        const Vec2 b = points[ear[1]];
        const Vec2 c = points[ear[2]];
        const auto intrudes = [&](std::size_t index) {
            const Vec2 p = points[index];
            // Points on an edge count as inside; the ear's own corners are left out, as they would
            // always match.
            return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 &&
                   std::ranges::find(ear, index) == ear.end();
        };
        // An outline that crosses itself runs out of ears; any corner will do then.
        if (refused >= count || (Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, intrudes))) {
            indices.insert(indices.end(), ear.begin(), ear.end());
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            // Counts refusals since the last cut: once every remaining corner has been refused, a
            // cut is forced, so the loop always ends.
            refused = 0;
        } else {
            ++refused;
        }
        // Moving on after a cut too gives stout triangles, which draw faster than a fan of slivers.
        ++at;
    }
    return indices;
}

}  // namespace tuckaway
