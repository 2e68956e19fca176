/*
 * Turns the wheel parts and carries the booths along in a coroutine that starts on creation and
 * loops once a frame.
 */
#include "game/Scenery/EnvironmentItems/FerrisWheelAttraction.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void FWPair::Describe(Fields& fields)
{
    fields("target", target);
    fields("follower", follower);
}

void FerrisWheelAttraction::Describe(Fields& fields)
{
    fields("rotatingElements", _rotatingElements);
    fields("booths", _booths);
    fields("rotatingSpeed", _rotatingSpeed);
}

Task<> FerrisWheelAttraction::Turn()
{
    while (true) {
        for (const Ref<Node>& element : _rotatingElements) {
            const float angle = element->LocalRotation() + _rotatingSpeed * Clock::DeltaTime();
            // Keeps the angle within -180 to 180, so it never grows large: 190 becomes -170.
            element->SetLocalRotation(std::remainder(angle, 360.0f));
        }
        // Booths move after the parts have turned, and take only the position, so they stay
        // upright.
        for (const FWPair& booth : _booths) {
            booth.follower->SetPosition(booth.target->Position());
        }
        co_await NextFrame();
    }
}

TUCKAWAY_COMPONENT(FerrisWheelAttraction);

}  // namespace tuckaway
