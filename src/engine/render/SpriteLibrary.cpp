/*
 * Holds the pictures of one look by label, and has the renderers below look theirs up again when
 * the look is replaced.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void SpriteLibrary::SetAsset(SpriteLibraryAsset asset)
{
    _asset = std::move(asset);
    for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>(true)) {
        // Setting the same label again repeats the lookup. Parts without a label keep their
        // sprite.
        part->SetLabel(part->Label());
    }
}

Sprite SpriteLibrary::Find(const std::string& label) const
{
    const auto found = _asset.find(label);
    return found == _asset.end() ? Sprite() : found->second;
}

void SpriteLibrary::Describe(Fields& fields)
{
    fields.Optional("asset", _asset);
}

TUCKAWAY_COMPONENT(SpriteLibrary);

}  // namespace tuckaway
