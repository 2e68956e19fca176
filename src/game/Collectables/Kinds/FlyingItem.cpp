/*
 * Alternates between resting and flying. A tick stops the timer subscription and restarts the
 * path; the path's end calls Rest, which listens again, so ticks during a flight are missed, not
 * queued.
 */
#include "game/Collectables/Kinds/FlyingItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"

namespace tuckaway {

void FlyingItem::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("flightPath", flightPath);
}

void FlyingItem::Init(const ItemSetup& setup)
{
    TimedItem::Init(setup);
    // Done before subscribing, so this jump to the end isn't taken for a finished flight.
    flightPath->GetTween().Complete();
    flightPath->StepCompleted.Subscribe(this, &FlyingItem::Rest);
    Rest();
}

void FlyingItem::ResetItem()
{
    flightPath->StepCompleted.Unsubscribe(this);
    TimedItem::ResetItem();
}

void FlyingItem::OnTimerTicked()
{
    IgnoreTimer();
    SetFlying(true);
    flightPath->GetTween().Restart();
}

void FlyingItem::Rest()
{
    SetFlying(false);
    ListenToTimer();
}

void FlyingItem::SetFlying(bool flying)
{
    if (Animator* animator = GetNode().TryGet<Animator>()) {
        animator->SetBool("Fly", flying);
    }
}

}  // namespace tuckaway
