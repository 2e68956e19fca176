#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace tuckaway {

/// Runs one step of game code. What it throws is logged, and the game goes on.
template <class Step>
void Guarded(Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace tuckaway
