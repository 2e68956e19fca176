#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The states of the game's flow.
TUCKAWAY_ENUM(StateMashineStateType, Bootstrap, LoadingUI, House, Level, SceneLoader, SceneUnloader);

}  // namespace tuckaway
