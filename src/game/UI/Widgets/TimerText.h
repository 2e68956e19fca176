#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace tuckaway {

/// The text of `term`, with the larger unit in place of "{0}" and the smaller one in place of "{1}".
std::string TimerText(std::string_view term, int larger, int smaller);

/// What is left of a tournament, in days and hours.
std::string TournamentTimeText(TimeSpan timeLeft);

}  // namespace tuckaway
