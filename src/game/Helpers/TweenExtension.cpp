/*
 * Drives a node along an arc with a tween of t from 0 to 1, adding a parabola's height to the
 * straight line between start and end.
 */
#include "game/Helpers/TweenExtension.h"

#include "engine/tween/Tweens.h"

namespace tuckaway::TweenExtension {

namespace {

Tween Jump(Node& node, Vec2 end, Ref<Node> target, Vec2 upVector, float jumpheight, float duration)
{
    return TweenValue(node, 0, 1, duration, [=, &node, start = node.Position()](float t) mutable {
        // Keeps the target's last known place in the lambda's own copy, which is why it is
        // mutable.
        end = target ? target->Position() : end;
        node.SetPosition(CalcJumpVector(start, end, t, upVector, jumpheight));
    });
}

}  // namespace

Tween VectorJump(Node& node, Vec2 end, Vec2 upVector, float jumpheight, float duration)
{
    return Jump(node, end, nullptr, upVector, jumpheight, duration);
}

Tween VectorJump(Node& node, Node& end, Vec2 upVector, float jumpheight, float duration)
{
    return Jump(node, end.Position(), end, upVector, jumpheight, duration);
}

Vec2 CalcJumpVector(Vec2 from, Vec2 to, float t, Vec2 upVector, float jumpheight)
{
    // At t = 0.25 the height is 1 - 0.25 = 0.75 of jumpheight; normalizing makes only the
    // direction of upVector count.
    return Lerp(from, to, t) + upVector.Normalized() * ((4 * t - 4 * t * t) * jumpheight);
}

}  // namespace tuckaway::TweenExtension
