/*
 * Picks a mushroom picture and, if the kind is authored with grass, a separate picture for the
 * tuft.
 */
#include "game/Collectables/Kinds/CollectableMushroom.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void CollectableMushroom::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("mushroomRenderer", mushroomRenderer);
    fields("grassRenderer", grassRenderer);
    fields("mushroomsSprites", mushroomsSprites);
    fields("grassSprites", grassSprites);
    fields.Optional("showGrass", showGrass);
}

void CollectableMushroom::ChooseLook(const ItemSetup&)
{
    ShowAnyFlipped(*mushroomRenderer, mushroomsSprites);
    // Set both ways, so the tuft's state follows showGrass and not how the template was left.
    // Without grass, no picture is drawn for it.
    grassRenderer->GetNode().SetActive(showGrass);
    if (showGrass) {
        ShowAnyFlipped(*grassRenderer, grassSprites);
    }
}

TUCKAWAY_COMPONENT(CollectableMushroom);

}  // namespace tuckaway
