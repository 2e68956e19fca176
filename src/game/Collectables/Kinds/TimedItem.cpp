/*
 * Ties an item to the timer on its node, between Init and ResetItem. A node without a timer is
 * allowed: the item then never gets a tick.
 */
#include "game/Collectables/Kinds/TimedItem.h"

#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

void TimedItem::Init(const ItemSetup& setup)
{
    CollectableItem::Init(setup);
    // Must be found before ListenToTimer, which does nothing while it is null.
    _timer = GetNode().TryGet<IQuestTickable>();
    ListenToTimer();
}

void TimedItem::ResetItem()
{
    IgnoreTimer();
    CollectableItem::ResetItem();
}

void TimedItem::OnTimerTicked()
{
    if (IQuestAnimatable* animator = GetNode().TryGet<IQuestAnimatable>()) {
        animator->PlayNext();
    }
}

void TimedItem::ListenToTimer()
{
    if (_timer) {
        _timer->OnTimerTicked.Subscribe(this, &TimedItem::OnTimerTicked);
    }
}

void TimedItem::IgnoreTimer()
{
    if (_timer) {
        _timer->OnTimerTicked.Unsubscribe(this);
    }
}

}  // namespace tuckaway
