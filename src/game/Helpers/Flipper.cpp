/*
 * Overwrites the node's local scale on each update, so other scaling is lost; x = 0 counts as
 * unflipped.
 */
#include "game/Helpers/Flipper.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Flipper::Describe(Fields& fields)
{
    fields.Optional("_flippedScale", _flippedScale);
}

void Flipper::Flip()
{
    GetNode().SetLocalScale(GetNode().Position().x < 0 ? _flippedScale : Vec2{1, 1});
}

TUCKAWAY_COMPONENT(Flipper);

}  // namespace tuckaway
