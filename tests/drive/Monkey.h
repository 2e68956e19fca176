#pragma once

#include "drive/GameDriver.h"

namespace tuckaway {

/// Gives that many random inputs, most of them on buttons and targets, with random pauses and changes of focus.
/// Throws when a balance has gone below zero.
void RunMonkey(GameDriver& game, int inputs);

}  // namespace tuckaway
