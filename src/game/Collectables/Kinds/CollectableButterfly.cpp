/*
 * Dresses the butterfly in a random wing picture, colour and heading, while FlyingItem handles its
 * flights and rests.
 */
#include "game/Collectables/Kinds/CollectableButterfly.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableButterfly::Describe(Fields& fields)
{
    FlyingItem::Describe(fields);
    fields("root", root);
    fields("wings", wings);
    fields("wingSprites", wingSprites);
    fields.Optional("minSaturation", minSaturation);
}

void CollectableButterfly::ChooseLook(const ItemSetup&)
{
    const Sprite sprite = Utils::GetRandomItemFrom(wingSprites);
    const float hue = Random::Value();
    // Value stays at 1, so only hue and saturation vary: hue 0.6 with saturation 0.3 gives the
    // pale blue (0.7, 0.82, 1).
    const Color color = Color::FromHsv(hue, Random::Range(minSaturation, 1.0f), 1);
    for (const Ref<SpriteRenderer>& wing : wings) {
        wing->SetSprite(sprite);
        wing->SetColor(color);
    }
    root->SetLocalRotation(Random::Range(0.0f, 360.0f));
}

TUCKAWAY_COMPONENT(CollectableButterfly);

}  // namespace tuckaway
