#include "engine/core/SplineLeg.h"

namespace tuckaway {
namespace {

/// The Bézier handle at `point` on its way to `next`.
Vec2 Handle(Vec2 previous, Vec2 point, Vec2 next)
{
    const float before = std::sqrt(Distance(previous, point));
    const float after = std::sqrt(Distance(point, next));
    if (before == 0 || after == 0) {
        return Lerp(point, next, 1.0f / 3);
    }
    const Vec2 velocity = (point - previous) / before - (next - previous) / (before + after) + (next - point) / after;
    return point + velocity * after / 3;
}

}  // namespace

SplineLeg::SplineLeg(std::span<const Vec2> points, int index, bool closed)
{
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    _from = point(index);
    _to = point(index + 1);
    _fromHandle = Handle(point(index - 1), _from, _to);
    _toHandle = Handle(point(index + 2), _to, _from);
}

Vec2 SplineLeg::At(float t) const
{
    const float u = 1 - t;
    return _from * (u * u * u) + _fromHandle * (3 * u * u * t) + _toHandle * (3 * u * t * t) + _to * (t * t * t);
}

int SplineLeg::SegmentsFor(float tolerance) const
{
    const float bend =
        std::max((_from - _fromHandle * 2 + _toHandle).Length(), (_fromHandle - _toHandle * 2 + _to).Length());
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(0.75f * bend / tolerance))));
}

}  // namespace tuckaway
