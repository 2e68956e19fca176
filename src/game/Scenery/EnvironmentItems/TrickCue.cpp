/*
 * Finds the timer and the animation on its own node once, at creation, and ties `PlayNext` to the
 * tick.
 */
#include "game/Scenery/EnvironmentItems/TrickCue.h"

#include "engine/scene/Authoring.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

void TrickCue::OnCreated()
{
    // The handler keeps this reference, so the component must live as long as the subscription.
    auto& animatable = GetNode().Get<IQuestAnimatable>();
    GetNode().Get<IQuestTickable>().OnTimerTicked.Subscribe(this, [&animatable] { animatable.PlayNext(); });
}

TUCKAWAY_COMPONENT(TrickCue);

}  // namespace tuckaway
