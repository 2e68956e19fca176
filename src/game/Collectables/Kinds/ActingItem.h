#pragma once

#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

class Animator;

/// An item with one trick, the "Action" of its animator.
class ActingItem : public TimedItem {
public:
    void Describe(Fields& fields) override;

protected:
    void OnTimerTicked() override;

    Ref<Animator> animator;
};

}  // namespace tuckaway
