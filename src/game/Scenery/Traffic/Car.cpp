/*
 * Sets a car off with its sprite and direction. Smoke and animation are switched together, and
 * without a smoke node `animated` is ignored.
 */
#include "game/Scenery/Traffic/Car.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Car::Describe(Fields& fields)
{
    Transport::Describe(fields);
    fields.Optional("_smoke", _smoke);
}

void Car::Init(Sprite sprite, bool direction, bool animated)
{
    SetOff(sprite, direction);
    if (_smoke) {
        _smoke->SetActive(animated);
        SetAnimated(animated);
    }
}

TUCKAWAY_COMPONENT(Car);

}  // namespace tuckaway
