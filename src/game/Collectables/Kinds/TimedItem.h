#pragma once

#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

class IQuestTickable;

/// An item that does something whenever the timer on its node ticks.
class TimedItem : public CollectableItem {
public:
    void Init(const ItemSetup& setup) override;
    void ResetItem() override;

protected:
    /// Plays the next animation, unless a kind does something else.
    virtual void OnTimerTicked();
    void ListenToTimer();
    void IgnoreTimer();

    Ref<IQuestTickable> _timer;
};

}  // namespace tuckaway
