#pragma once

#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

class TweenPath;

/// An insect that rests at the end of its path, and flies it once for each tick. Its tap target flies along.
class FlyingItem : public TimedItem {
public:
    void Init(const ItemSetup& setup) override;
    void ResetItem() override;

    void Describe(Fields& fields) override;

protected:
    void OnTimerTicked() override;
    void Rest();
    void SetFlying(bool flying);

    Ref<TweenPath> flightPath;
};

}  // namespace tuckaway
