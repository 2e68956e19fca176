/*
 * Sets a cabin off and applies `animated` to each one, with no further condition.
 */
#include "game/Scenery/Traffic/Funicular.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Funicular::Init(Sprite sprite, bool direction, bool animated)
{
    SetOff(sprite, direction);
    SetAnimated(animated);
}

TUCKAWAY_COMPONENT(Funicular);

}  // namespace tuckaway
