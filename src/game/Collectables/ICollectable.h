#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Collectables/ICollectableItem.h"
#include "game/Core/CollectableItemType.h"

namespace tuckaway {

/// A hidden item as the level, the boosters and the screens see it. It goes with its level, so hold it by a `Ref`.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    /// Among its neighbours it is drawn as if it stood `lift` lower, on the ground below the prop that it sits on.
    virtual void Init(Node& parent, Vec2 position, float lift, int index, const ItemSetup& setup) = 0;
    virtual ICollectableItem& GetItem() const = 0;
    virtual int GetItemId() const = 0;
    virtual CollectableItemType GetItemType() const = 0;
    virtual Vec2 GetPosition() const = 0;
    /// What markers and flights aim at.
    virtual Node& GetTargetTransform() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual void SetScale(Vec2 scale) = 0;
    virtual Vec2 GetScale() const = 0;
    virtual int GetSpawnPointIndex() const = 0;
    virtual void ResizeCollider(float scaleCoeff) = 0;
    /// Takes it off the field and draws it over the screens.
    virtual void PrepareToFly() = 0;
    virtual void Reset() = 0;
    virtual void Collect() = 0;
    virtual void Blink(bool needBlink) = 0;

    /// The item, and whether a magnet took it.
    Event<Ref<ICollectable>, bool> OnCollect;
};

/// Zero for an item that is gone.
inline Vec2 PositionOf(const Ref<ICollectable>& item)
{
    return item ? item->GetPosition() : Vec2{};
}

}  // namespace tuckaway
