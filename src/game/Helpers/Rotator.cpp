#include "game/Helpers/Rotator.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Rotator::Rotate(float angle)
{
    // Wheels turn for hours, and an ever larger angle would lose its precision.
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + angle, 360.0f));
}

TUCKAWAY_COMPONENT(Rotator);

}  // namespace tuckaway
