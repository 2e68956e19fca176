/*
 * Formats counts and durations as text; minutes and seconds get two digits, so 125 gives "02:05".
 */
#include "game/UI/Widgets/Figures.h"

#include <fmt/format.h>

namespace tuckaway {

std::string FractionText(int count, int outOf)
{
    return fmt::format("{}/{}", count, outOf);
}

std::string MinutesAndSecondsText(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace tuckaway
