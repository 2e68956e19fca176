/*
 * Compares the real time of each click with that of the one before and raises the event when they
 * are under 0.75 seconds apart.
 */
#include "game/UI/Debug/CheatDoubleTapBtn.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

constexpr double DoubleTapTime = 0.75;

}  // namespace

void CheatDoubleTapBtn::OnPointerClick(const PointerEvent&)
{
    const double now = Clock::RealTime();
    if (now - std::exchange(_lastTimeClick, now) < DoubleTapTime) {
        OnDoubleTap.Raise();
    }
}

TUCKAWAY_COMPONENT(CheatDoubleTapBtn);

}  // namespace tuckaway
