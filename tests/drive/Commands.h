#pragma once

#include "drive/GameDriver.h"
#include "engine/data/Value.h"

namespace tuckaway {

/// Carries out one line of the driver's language, and answers with what the game then shows.
Value RunCommand(GameDriver& game, const std::string& line);

}  // namespace tuckaway
