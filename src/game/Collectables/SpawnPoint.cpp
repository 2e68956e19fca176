/*
 * Reads the drawing order of a hiding place from its marker renderer, which is switched off on
 * creation.
 */
#include "game/Collectables/SpawnPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

int SpawnPoint::SortingOrder() const
{
    return _helper->SortingOrder();
}

void SpawnPoint::SetColor(Color color)
{
    // Changes the tint alone; it doesn't switch the marker back on.
    _helper->SetColor(color);
}

void SpawnPoint::Describe(Fields& fields)
{
    fields("_helper", _helper);
    fields.Optional("_lift", _lift);
}

void SpawnPoint::OnCreated()
{
    _helper->SetEnabled(false);
}

TUCKAWAY_COMPONENT(SpawnPoint);
TUCKAWAY_SHORTHAND(lift, SpawnPoint, "_lift");

}  // namespace tuckaway
