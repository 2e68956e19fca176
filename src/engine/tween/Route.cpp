/*
 * Samples straight or curved legs between points, and finds a place on them by searching the
 * running distances. Samples and distances grow together, so one index serves both.
 */
#include "engine/tween/Route.h"

namespace tuckaway {
namespace {

constexpr int SamplesPerCurve = 12;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t)
{
    // The curve runs from `from` to `to`, and the outer two points bend it. Evenly spaced values
    // 0, 1, 2 and 3 give 1.5 at t = 0.5.
    const Vec2 quadratic = 2 * before - 5 * from + 4 * to - after;
    const Vec2 cubic = 3 * (from - to) + after - before;
    return from + (to - before + (quadratic + cubic * t) * t) * (t / 2);
}

}  // namespace

Route::Route(const std::vector<Vec2>& points, bool smooth, bool closed)
    : _samples{points.at(0)}, _samplesPerLeg(smooth ? SamplesPerCurve : 1)
{
    const int count = static_cast<int>(points.size());
    // Of four points, index -1 is point 3 on a closed route but point 0 on an open one, where the
    // end points stand in for missing neighbours.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    for (int leg = 0; leg < (closed ? count : count - 1); ++leg) {
        for (int step = 1; step <= _samplesPerLeg; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(_samplesPerLeg);
            // A leg ends on the point itself, free of rounding. A straight route has one step a
            // leg and so never reaches the spline.
            const Vec2 sample =
                t == 1 ? point(leg + 1) : CatmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), t);
            _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
            _samples.push_back(sample);
        }
    }
}

Vec2 Route::PointAt(float distance) const
{
    const std::size_t i = SampleAt(distance);
    if (i + 1 == _samples.size()) {
        return _samples.back();
    }
    return Lerp(_samples[i], _samples[i + 1], InverseLerp(_distances[i], _distances[i + 1], distance));
}

int Route::LastPointAt(float distance) const
{
    return static_cast<int>(SampleAt(distance)) / _samplesPerLeg;
}

std::size_t Route::SampleAt(float distance) const
{
    return std::upper_bound(_distances.begin() + 1, _distances.end(), distance) - _distances.begin() - 1;
}

}  // namespace tuckaway
