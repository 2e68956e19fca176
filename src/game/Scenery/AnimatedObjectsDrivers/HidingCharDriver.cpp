/*
 * Runs an endless loop from the first frame: the animator's node moves to a random hiding place,
 * pops up, perhaps flips, waits, hides and waits again. Both waits are drawn anew from the same
 * range.
 */
#include "game/Scenery/AnimatedObjectsDrivers/HidingCharDriver.h"

#include "engine/animation/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void HidingCharDriver::Describe(Fields& fields)
{
    fields.Optional("animator", _animator);
    fields.Optional("hidePoints", _hidePoints);
    fields.Optional("timeRange", _timeRange);
    fields.Optional("flipChanse", _flipChanse);
}

void HidingCharDriver::OnFirstFrame()
{
    if (!_animator) {
        _animator = GetNode().GetInChildren<Animator>();
    }
    PlayHideAndSeek();
}

Task<> HidingCharDriver::PlayHideAndSeek()
{
    while (true) {
        MoveToHidePoint();
        Trigger(HidingCharTrigger::Pop);
        if (Random::Chance(_flipChanse)) {
            Trigger(HidingCharTrigger::Flip);
        }
        co_await Delay(DrawFrom(_timeRange));

        // A `Pop` that the animator has not used yet would otherwise stay set and could bring the
        // creature out again after `Hide`.
        _animator->ResetTrigger(ToString(HidingCharTrigger::Pop));
        Trigger(HidingCharTrigger::Hide);
        co_await Delay(DrawFrom(_timeRange));
    }
}

void HidingCharDriver::MoveToHidePoint()
{
    // With no hiding places it pops up where it stands.
    if (!_hidePoints.empty()) {
        _animator->GetNode().SetParent(*Random::Element(_hidePoints), false);
        _animator->GetNode().SetLocalPosition({});
    }
}

void HidingCharDriver::Trigger(HidingCharTrigger trigger)
{
    _animator->SetTrigger(ToString(trigger));
}

TUCKAWAY_COMPONENT(HidingCharDriver);

}  // namespace tuckaway
