#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Hulks/AnimatorHashProvider.h"

namespace tuckaway {

class Animator;
class SortingGroup;

/// The figure of one person of the crowd. A `HulkBehaviour` tells it what to do.
class Hulk final : public Component {
public:
    void Describe(Fields& fields) override;

    void Idle() { SetTrigger(AnimatorHashProvider::Idle); }
    void Walk() { SetTrigger(AnimatorHashProvider::Walk); }
    void Turn();
    /// Takes back the trigger before, if the animator has not used it yet.
    void SetTrigger(AnimatorId id);

    Task<> Jump(int repetition) { return PlayAsync(AnimatorHashProvider::Jump, repetition); }
    Task<> Brush(int repetition) { return PlayAsync(AnimatorHashProvider::Brush, repetition); }
    /// For ever when `repetition` is 0 or less.
    Task<> PlayAsync(AnimatorId animationID, int repetition);
    Task<> PlayOnceAsync(AnimatorId animationID);

    int SortingOrder() const;
    void SetOrderInLayer(int sortingOrder);

private:
    Ref<Animator> _animator;
    Ref<SortingGroup> _sortingGroup;
    AnimatorId _lastTrigger = AnimatorHashProvider::Idle;
};

}  // namespace tuckaway
