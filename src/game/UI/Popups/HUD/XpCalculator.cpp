#include "game/UI/Popups/HUD/XpCalculator.h"

#include <algorithm>
#include <array>

namespace tuckaway {

int XpCalculator::Calculate(int money)
{
    // Each of these that the sum exceeds is worth a star.
    static constexpr std::array Steps{0, 3, 6, 10, 15, 20, 30, 40, 50, 75};
    const auto stars = std::ranges::count_if(Steps, [money](int step) { return money > step; });
    return static_cast<int>(stars) + (money > 100 ? (money - 100) / 50 : 0);
}

}  // namespace tuckaway
