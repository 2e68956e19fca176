#pragma once

#include <algorithm>
#include <cmath>

namespace tuckaway {

/// How many vehicles to make ahead for a way that takes `tripTime`, with one setting off every `shortestPause` at most.
/// A way that could hold an absurd number gets some, and its pool grows if it must.
inline int MostOnTheWay(double tripTime, double shortestPause)
{
    constexpr double MostMadeAhead = 40;
    return static_cast<int>(std::min(MostMadeAhead, std::ceil(tripTime / shortestPause) + 1));
}

}  // namespace tuckaway
