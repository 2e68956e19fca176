#include "engine/core/Random.h"

namespace tuckaway {

std::uint64_t Generator::Next()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Generator::Range(int min, int max)
{
    const std::int64_t span = std::int64_t{max} - min;
    return span == 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1) % span);
}

float Generator::Range(float min, float max)
{
    constexpr float largest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / largest);
}

}  // namespace tuckaway
