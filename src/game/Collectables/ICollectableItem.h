#pragma once

#include "engine/core/Event.h"
#include "game/Core/CharacterId.h"

namespace tuckaway {

class CharactersConfig;
class Node;
class SpecialOrderConfig;

/// What an item is told each time it is put on the field.
struct ItemSetup {
    int sortingOrder = 0;
    int itemId = 0;
    /// The camera's relative scale.
    float cameraScale = 1;
    const CharactersConfig& charactersConfig;
    CharacterId characterId{};
    const SpecialOrderConfig& specialOrderConfig;
};

/// The part of a hidden item that is drawn, moves and is tapped. Its collider is two or three levels below its node.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;

    virtual void Init(const ItemSetup& setup) = 0;
    virtual Node& GetTransform() const = 0;
    /// What markers and flights aim at.
    virtual Node& GetTargetTransform() const = 0;
    virtual int ItemId() const = 0;
    /// The wider the view, the larger the tap target.
    virtual void ResizeCollider(float scaleCoeff) = 0;
    virtual void Collect() = 0;
    virtual void Blink(bool needBlink) = 0;
    virtual bool InBlink() const = 0;
    virtual void EnableCollider(bool enable) = 0;

    Event<> OnCollect;
};

}  // namespace tuckaway
