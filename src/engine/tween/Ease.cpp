/*
 * Maps the progress of a tween to eased progress through a table indexed by `Ease`. The named
 * curves are written in their "in" form, and two templates mirror them into "out" and "in-out"
 * forms.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace tuckaway {
namespace {

using Curve = float (*)(float);

constexpr float Overshoot = 1.70158f;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}
float Back(float t)
{
    return t * t * ((Overshoot + 1) * t - Overshoot);
}
float Elastic(float t)
{
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
}

float Bounce(float t)
{
    // x falls from 2.75 to 0 across four parabolas, each with its own centre and height. At t =
    // 0.5, x is 1.375 and the result is 0.25 - 0.125 * 0.125, about 0.234.
    const float x = (1 - t) * 2.75f;
    const float landing = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float height = x < 1 ? 1 : x < 2 ? 0.25f : x < 2.5f ? 0.0625f : 0.015625f;
    return height - (x - landing) * (x - landing);
}

template <Curve In>
float Out(float t)
{
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t)
{
    // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of `Ease`.
constexpr Curve Curves[] = {[](float t) { return t; },
                            Sine,
                            Out<Sine>,
                            InOut<Sine>,
                            Quad,
                            Out<Quad>,
                            InOut<Quad>,
                            Cubic,
                            Out<Cubic>,
                            InOut<Cubic>,
                            Back,
                            Out<Back>,
                            InOut<Back>,
                            Out<Elastic>,
                            Out<Bounce>};

}  // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are returned outright, since Elastic misses 0 by about 0.0005.
    return t <= 0 ? 0 : t >= 1 ? 1 : Curves[static_cast<int>(ease)](t);
}

}  // namespace tuckaway
