/*
 * Declares the holder that carries position, scale, sorting and spawn point index, while the item
 * inside supplies the id, collider, blinking and target node. Calls about the latter are passed
 * straight on to the item, so Create has to give the holder one before they are used.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Collectables/ICollectable.h"

namespace tuckaway {

class SortingGroup;

/// The holder that stands on a spawn point, and later flies to the task bar, with an item of some kind inside.
class CollectableItemBase final : public Component, public ICollectable {
public:
    void Create(ICollectableItem& item, CollectableItemType collectableItemType, float sizeScale);

    void Init(Node& parent, Vec2 position, float lift, int index, const ItemSetup& setup) override;
    ICollectableItem& GetItem() const override { return *_item; }
    int GetItemId() const override { return _item->ItemId(); }
    CollectableItemType GetItemType() const override { return _itemType; }
    Vec2 GetPosition() const override { return GetNode().Position(); }
    Node& GetTargetTransform() const override { return _item->GetTargetTransform(); }
    void SetPosition(Vec2 position) override { GetNode().SetPosition(position); }
    void SetScale(Vec2 scale) override { GetNode().SetLocalScale(scale); }
    Vec2 GetScale() const override { return GetNode().LocalScale(); }
    int GetSpawnPointIndex() const override { return _index; }
    void ResizeCollider(float scaleCoeff) override { _item->ResizeCollider(scaleCoeff); }
    void PrepareToFly() override;
    void Reset() override;
    void Collect() override { _item->Collect(); }
    void Blink(bool needBlink) override { _item->Blink(needBlink); }

    void Describe(Fields& fields) override;

private:
    // The parent is remembered at creation, before Init moves the holder under another node.
    void OnCreated() override { SetOrigin(); }
    void SetOrigin() { _originParent = GetNode().Parent(); }
    void ClearOrigin();

    Ref<Node> _spawnPoint;
    Ref<SortingGroup> _sortingGroup;
    CollectableItemType _itemType = CollectableItemType::Common;
    // Set by Create and kept through Reset, because CollectablePools::Despawn still reads the item
    // and its type afterwards.
    Ref<ICollectableItem> _item;
    int _index = 0;
    // The holder's own scale, before Create multiplied it by the size factor.
    Vec2 _defaultScale{1, 1};
    Ref<Node> _originParent;
};

}  // namespace tuckaway
