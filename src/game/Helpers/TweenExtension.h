#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tuckaway::TweenExtension {

/// Moves the node from where it is now along an arc. Ease, delay and callbacks are the caller's to set.
Tween VectorJump(Node& node, Vec2 end, Vec2 upVector, float jumpheight, float duration);
/// Follows a target that moves. If the target is destroyed, it lands where that was last.
Tween VectorJump(Node& node, Node& end, Vec2 upVector, float jumpheight, float duration);

/// A parabola that leaves the straight way at t = 0, is `jumpheight` above it at 0.5 and lands on it at 1.
Vec2 CalcJumpVector(Vec2 from, Vec2 to, float t, Vec2 upVector, float jumpheight);

}  // namespace tuckaway::TweenExtension
