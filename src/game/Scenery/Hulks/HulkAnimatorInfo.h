#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/core/Enum.h"

namespace tuckaway {

/// The vocabulary of the prototype walker's animation.
namespace HulkAnimatorInfo {

/// A member's name is its trigger.
TUCKAWAY_ENUM(HulkAction, Idle, Walk, Jump, LayDown);

inline constexpr AnimatorId TorsoBendValue = "TorsoBendValue";
inline constexpr AnimatorId TorsoLayer = "Torso";
inline constexpr AnimatorId ArmFrontLayer = "Arm Front";
inline constexpr AnimatorId ArmBackLayer = "Arm Back";

}  // namespace HulkAnimatorInfo

}  // namespace tuckaway
