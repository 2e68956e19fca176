/*
 * Turns points into samples with the running distance to each, then finds positions and point
 * indices by searching those distances. Both lists grow together, so one index serves both, and a
 * leg ends after every `_samplesPerLeg` samples.
 */
#include "engine/tween/Polyline.h"

#include "engine/core/SplineLeg.h"

namespace tuckaway {
namespace {

constexpr int SamplesPerCurve = 12;

}  // namespace

Polyline::Polyline(const std::vector<Vec2>& points, bool smooth, bool closed)
    : _samples{points.at(0)}, _samplesPerLeg(smooth ? SamplesPerCurve : 1)
{
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const SplineLeg leg(points, i, closed);
        for (int step = 1; step <= _samplesPerLeg; ++step) {
            const Vec2 sample = leg.At(static_cast<float>(step) / static_cast<float>(_samplesPerLeg));
            _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
            _samples.push_back(sample);
        }
    }
}

Vec2 Polyline::PointAt(float distance) const
{
    const std::size_t i = SampleAt(distance);
    if (i + 1 == _samples.size()) {
        return _samples.back();
    }
    return Lerp(_samples[i], _samples[i + 1], InverseLerp(_distances[i], _distances[i + 1], distance));
}

int Polyline::LastPointAt(float distance) const
{
    return static_cast<int>(SampleAt(distance)) / _samplesPerLeg;
}

int Polyline::NextPointAt(float distance) const
{
    const int last = LastPointAt(distance);
    // With points at distances 0, 3 and 7, a distance of 5 gives 2 and 3 gives 1. Capping at the
    // length keeps 9 from giving 3.
    return _distances[static_cast<std::size_t>(last) * static_cast<std::size_t>(_samplesPerLeg)] >=
                   std::min(distance, Length())
               ? last
               : last + 1;
}

std::size_t Polyline::SampleAt(float distance) const
{
    // Finds the last sample at or before the distance, or 0 when it is negative. Among equal
    // distances the last one wins, so a zero-length piece is stepped over.
    return std::upper_bound(_distances.begin() + 1, _distances.end(), distance) - _distances.begin() - 1;
}

}  // namespace tuckaway
