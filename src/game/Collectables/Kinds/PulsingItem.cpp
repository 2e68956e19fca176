/*
 * Pulses the item's scale while it blinks, and puts the scale back afterwards.
 */
#include "game/Collectables/Kinds/PulsingItem.h"

#include "engine/tween/Tweens.h"

namespace tuckaway {

namespace {

constexpr float PulseScale = 1.5f;
constexpr float PulseTime = 0.3f;
// At 0.3 seconds a loop, 1000 loops last 300 seconds.
constexpr int PulseLoops = 1000;

}  // namespace

void PulsingItem::Blink(bool needBlink)
{
    // Repeated calls with the same value change nothing, so a second pulse is never started over
    // the first.
    if (std::exchange(_blinking, needBlink) == needBlink) {
        return;
    }
    if (needBlink) {
        _pulse = TweenScale(GetNode(), PulseScale, PulseTime).SetLoops(PulseLoops, LoopType::Yoyo);
    } else {
        _pulse.Kill();
        GetNode().SetLocalScale(_defaultScale);
    }
}

void PulsingItem::ResetItem()
{
    Blink(false);
    CollectableItem::ResetItem();
}

}  // namespace tuckaway
