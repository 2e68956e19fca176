/*
 * Gives each sail its own random sprite and a coin-tossed flip, so two sails may look the same,
 * and then asks the node's rotator for one step.
 */
#include "game/Scenery/EnvironmentItems/Windmill.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

void Windmill::Describe(Fields& fields)
{
    fields("spriteRenderers", _spriteRenderers);
    fields("sprites", _sprites);
}

void Windmill::OnCreated()
{
    auto& questRotator = GetNode().Get<IQuestRotatable>();
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        renderer->SetSprite(Random::Element(_sprites));
        renderer->SetFlipX(TossCoin());
    }
    // This comes on top of the steps a `QuestRotator` makes in its own `Update`.
    questRotator.Rotate();
}

TUCKAWAY_COMPONENT(Windmill);

}  // namespace tuckaway
