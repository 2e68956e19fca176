/*
 * Binds one pool of holders and one pool for each collectable kind, each from its authored
 * template. Describe must have filled the templates before InstallBindings runs.
 */
#include "game/Collectables/LevelsTemplateInstaller.h"

#include "engine/scene/Authoring.h"
#include "engine/scene/Pool.h"
#include "game/Collectables/CollectableItemBase.h"
#include "game/Collectables/CollectableKinds.h"

namespace tuckaway {

void LevelsTemplateInstaller::InstallBindings(Container& container)
{
    BindPool<CollectableItemBase>(container, _holder);
    for (const CollectableKind& kind : CollectableKinds()) {
        // at() throws for a missing kind, which is why Describe reports each gap by name first.
        kind.bindPool(container, _kinds.at(kind.type));
    }
}

void LevelsTemplateInstaller::Describe(Fields& fields)
{
    fields("_holder", _holder);
    fields("_kinds", _kinds);
    for (const CollectableKind& kind : CollectableKinds()) {
        if (!_kinds.contains(kind.type)) {
            fields.Fail("_kinds", fmt::format("has no template for {}", kind.type));
        }
    }
}

TUCKAWAY_COMPONENT(LevelsTemplateInstaller);

}  // namespace tuckaway
