/*
 * Sorts keys by time, gives each inner key a slope, and reads values off between neighbouring
 * keys. The constructor settles order and slopes once, so `At` only has to walk forward to the
 * right span and blend.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Math.h"

namespace tuckaway {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, flat at a peak, keeps the curve between its keys.
float JoinSlopes(float before, float after)
{
    // Slopes of 1 and 3 join to 1.5. Opposite signs or a zero give 0, which also avoids dividing
    // by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Interpolation interpolation, bool loops)
    : _keys(std::move(keys)), _interpolation(interpolation)
{
    std::ranges::sort(_keys, {}, &Key::time);
    const std::size_t last = _keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        _keys[i].slope = JoinSlopes(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
    }
    if (loops && last > 0) {
        _keys[0].slope = _keys[last].slope =
            JoinSlopes(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
    }
}

Curve Curve::Through(const std::vector<float>& values)
{
    // At least 1, so a single value lands at time 0. Three values make 2 spans, at times 0, 0.5
    // and 1.
    const auto spans = static_cast<float>(std::max<std::size_t>(values.size() - 1, 1));
    std::vector<Key> keys;
    for (const float value : values) {
        keys.push_back({static_cast<float>(keys.size()) / spans, value});
    }
    return {std::move(keys), Interpolation::Smooth, false};
}

float Curve::At(float time) const
{
    const Key* from = _keys.data();
    const Key* const last = &_keys.back();
    while (from != last && from[1].time <= time) {
        ++from;
    }
    if (from == last || time <= from->time || _interpolation == Interpolation::Step) {
        return from->value;
    }
    const Key& to = from[1];
    const float span = to.time - from->time;
    const float t = (time - from->time) / span;
    if (_interpolation == Interpolation::Linear) {
        return Lerp(from->value, to.value, t);
    }
    // With both slopes 0 only the first term is left: t = 0.25 goes 0.15625 of the way. `span`
    // turns slopes per unit of time into slopes per `t`.
    return Lerp(from->value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (from->slope * (1 - t) - to.slope * t);
}

}  // namespace tuckaway
