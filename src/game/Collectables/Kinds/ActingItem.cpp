/*
 * Sets the animator's "Action" trigger whenever the timer of TimedItem ticks, and does nothing
 * without an animator.
 */
#include "game/Collectables/Kinds/ActingItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void ActingItem::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("animator", animator);
}

void ActingItem::OnTimerTicked()
{
    if (animator) {
        animator->SetTrigger("Action");
    }
}

}  // namespace tuckaway
