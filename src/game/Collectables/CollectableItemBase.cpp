/*
 * Ties a pooled holder to one item for its time on the field: Create attaches the item and relays
 * its OnCollect, Init places both, PrepareToFly takes them off the field, and Reset undoes the
 * scale, layer and subscription before pooling.
 */
#include "game/Collectables/CollectableItemBase.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableItemBase::Create(ICollectableItem& item, CollectableItemType collectableItemType, float sizeScale)
{
    _item = item;
    _itemType = collectableItemType;
    item.GetTransform().SetParent(*_spawnPoint, false);
    item.GetTransform().SetLocalPosition({});
    // Taken before scaling so that Reset can restore it; otherwise a holder used twice at 0.8
    // would shrink to 0.64.
    _defaultScale = GetScale();
    SetScale(_defaultScale * sizeScale);
    item.OnCollect.Subscribe(this, [this] { OnCollect.Raise(this, false); });
}

void CollectableItemBase::Init(Node& parent, Vec2 position, float lift, int index, const ItemSetup& setup)
{
    _index = index;
    GetNode().SetParent(parent);
    SetPosition(position);
    _sortingGroup->SetSortingOrder(setup.sortingOrder);
    _sortingGroup->SetSortOffset(-lift);
    _item->Init(setup);
}

void CollectableItemBase::PrepareToFly()
{
    Utils::SetLayer<SpriteRenderer>(GetNode(), Layer("OnTop"), true);
    _item->EnableCollider(false);
    _item->Blink(false);
    ClearOrigin();
}

void CollectableItemBase::Reset()
{
    Utils::SetLayer<SpriteRenderer>(GetNode(), Layer(), true);
    SetScale(_defaultScale);
    GetNode().SetLocalRotation(0);
    _item->EnableCollider(true);
    // Without this, a reused item would still report to its former holder.
    _item->OnCollect.Unsubscribe(this);
}

void CollectableItemBase::Describe(Fields& fields)
{
    fields("_spawnPoint", _spawnPoint);
    fields("_sortingGroup", _sortingGroup);
}

// Goes back under the parent that the holder had when it was created, which Init replaced.
void CollectableItemBase::ClearOrigin()
{
    if (_originParent != GetNode().Parent()) {
        GetNode().SetParent(*_originParent);
    }
}

TUCKAWAY_COMPONENT(CollectableItemBase);

}  // namespace tuckaway
