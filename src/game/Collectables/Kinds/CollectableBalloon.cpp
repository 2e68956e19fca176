/*
 * Gives the balloon one of its pictures each time a look is chosen, then starts its drift.
 */
#include "game/Collectables/Kinds/CollectableBalloon.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"

namespace tuckaway {

void CollectableBalloon::Describe(Fields& fields)
{
    CollectableItem::Describe(fields);
    fields("_baloonRenderer", _baloonRenderer);
    fields("_path", _path);
    fields.Optional("_baloons", _baloons);
}

void CollectableBalloon::ChooseLook(const ItemSetup&)
{
    ShowAnyFlipped(*_baloonRenderer, _baloons);
    // Pooled balloons are used again, so the drift is sent back to its start rather than left
    // partway.
    _path->GetTween().Restart();
}

TUCKAWAY_COMPONENT(CollectableBalloon);

}  // namespace tuckaway
