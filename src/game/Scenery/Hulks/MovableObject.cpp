/*
 * Goes straight to a point at an even speed, or waits. The point's position is read once as the
 * move starts, so a point that moves later is not followed.
 */
#include "game/Scenery/Hulks/MovableObject.h"

#include "engine/tween/Tweens.h"

namespace tuckaway {

Task<> MovableObject::Move(MoverAction action)
{
    co_await TweenMove(GetNode(), action.MovePointTransform->Position(), action.Speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
}

Task<> MovableObject::Delay(MoverAction action)
{
    co_await tuckaway::Delay(action.Delay);
}

}  // namespace tuckaway
