#pragma once

#include "engine/animation/AnimatorId.h"

namespace tuckaway {

/// The triggers of the crowd's animation.
struct AnimatorHashProvider {
    static constexpr AnimatorId Idle = "Idle";
    static constexpr AnimatorId Walk = "Walk";
    static constexpr AnimatorId Jump = "Jump";
    static constexpr AnimatorId Brush = "Brush";
};

}  // namespace tuckaway
