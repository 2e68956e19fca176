#pragma once

#include <string>

namespace tuckaway {

/// "3/10".
std::string FractionText(int count, int outOf);

/// "62:05": the minutes do not roll over into hours.
std::string MinutesAndSecondsText(int seconds);

}  // namespace tuckaway
