#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Collectables/ICollectableItem.h"

namespace tuckaway {

class CircleCollider;
class SpriteRenderer;

/// The base of every kind of item. A kind chooses a new look each time it is placed.
class CollectableItem : public Component, public ICollectableItem {
public:
    void Init(const ItemSetup& setup) override;
    Node& GetTransform() const override { return GetNode(); }
    Node& GetTargetTransform() const override { return _targetPoint ? *_targetPoint : GetNode(); }
    int ItemId() const override { return _itemId; }
    void ResizeCollider(float scaleCoeff) override;
    void Collect() override;
    void Blink(bool) override {}
    bool InBlink() const override { return false; }
    void EnableCollider(bool enable) override;

    void SetSprite(Sprite sprite);
    /// When it is back in its pool.
    virtual void ResetItem();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    /// Unless a kind has looks of its own, it shows the character's item.
    virtual void ChooseLook(const ItemSetup& setup);
    /// An animation on the item's own node passed a mark.
    virtual void OnMark(const std::string& /*name*/, float /*argument*/) {}

    /// Every other time, on average.
    static void MaybeMirror(Node& node);
    /// One of the sprites, facing either way.
    static void ShowAnyFlipped(SpriteRenderer& renderer, const std::vector<Sprite>& sprites);

    Ref<SpriteRenderer> _spriteRenderer;
    /// The scale that `Init` left.
    Vec2 _defaultScale{1, 1};

private:
    Ref<CircleCollider> _collider;
    Ref<Node> _targetPoint;
    float _defaultRadius = 0;
    Vec2 _clearScale{1, 1};
    int _itemId = 0;
};

}  // namespace tuckaway
