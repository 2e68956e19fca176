/*
 * Colours the frog in three independent groups, skin, belly and eye whites, each from its own
 * gradient, and may mirror it. This happens once for each choice of look; TimedItem handles the
 * ticks.
 */
#include "game/Collectables/Kinds/CollectableFrog.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void CollectableFrog::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("root", root);
    fields("skinParts", skinParts);
    fields("bellyParts", bellyParts);
    fields("eyeWhites", eyeWhites);
    fields("skinGradient", skinGradient);
    fields("bellyGradient", bellyGradient);
    fields("eyesGradient", eyesGradient);
}

void CollectableFrog::ChooseLook(const ItemSetup&)
{
    MaybeMirror(*root);
    Paint(skinParts, skinGradient);
    Paint(bellyParts, bellyGradient);
    Paint(eyeWhites, eyesGradient);
}

void CollectableFrog::Paint(const std::vector<Ref<SpriteRenderer>>& parts, const Gradient& gradient)
{
    // Drawn once, outside the loop, so that all parts of a group match instead of looking patched.
    const Color color = gradient.Evaluate(Random::Value());
    for (const Ref<SpriteRenderer>& part : parts) {
        part->SetColor(color);
    }
}

TUCKAWAY_COMPONENT(CollectableFrog);

}  // namespace tuckaway
