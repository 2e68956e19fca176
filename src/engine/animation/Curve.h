#pragma once

#include "engine/core/Enum.h"

#include <vector>

namespace tuckaway {

TUCKAWAY_ENUM(Interpolation, Smooth, Linear, Step);

/// One number over time. Before the first key and after the last it keeps their values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// There is at least one key. A smooth curve never overshoots its keys; it starts and ends gently, unless it
    /// `loops`.
    Curve(std::vector<Key> keys, Interpolation interpolation, bool loops);

    /// Smooth, with the values spread evenly from time 0 to 1.
    static Curve Through(const std::vector<float>& values);

    float At(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    Interpolation _interpolation;
};

}  // namespace tuckaway
