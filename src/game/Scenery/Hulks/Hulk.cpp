/*
 * Turns requests into animator triggers and sorting orders. Idle, walk, jump and sweep all go
 * through `SetTrigger`, which remembers the latest trigger so that the next one can withdraw it.
 * The awaitable calls also follow the animator until the state has played.
 */
#include "game/Scenery/Hulks/Hulk.h"

#include "engine/animation/Animator.h"
#include "engine/core/Waits.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Facing.h"

namespace tuckaway {

void Hulk::Describe(Fields& fields)
{
    fields("animator", _animator);
    fields("sortingGroup", _sortingGroup);
}

void Hulk::Turn()
{
    Mirror(GetNode());
}

void Hulk::SetTrigger(AnimatorId id)
{
    _animator->ResetTrigger(std::exchange(_lastTrigger, id));
    _animator->SetTrigger(id);
}

Task<> Hulk::PlayAsync(AnimatorId animationID, int repetition)
{
    for (int played = 0; repetition <= 0 || played < repetition; ++played) {
        co_await PlayOnceAsync(animationID);
    }
}

Task<> Hulk::PlayOnceAsync(AnimatorId animationID)
{
    SetTrigger(animationID);
    // The trigger does not take effect at once. Without this wait the next one could find no
    // transition yet and end too early.
    co_await Until([this] { return _animator->IsInTransition(); });
    co_await Until([this] { return !_animator->IsInTransition(); });
    // Read only after the transition, so that the length is that of the new state.
    co_await Delay(_animator->StateLength());
}

int Hulk::SortingOrder() const
{
    return _sortingGroup->SortingOrder();
}

void Hulk::SetOrderInLayer(int sortingOrder)
{
    _sortingGroup->SetSortingOrder(sortingOrder);
}

TUCKAWAY_COMPONENT(Hulk);

}  // namespace tuckaway
