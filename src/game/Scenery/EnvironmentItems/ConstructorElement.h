#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SortingGroup;
class SpriteRenderer;

/// An authoring aid: one picture of a piece of scenery being put together, in a sorting group of its own.
class ConstructorElement final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite sprite, int sortingOrder);
    /// Also names the node after the picture, and may mirror it.
    void SetSprite(Sprite sprite);
    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }

    int SortingOrder() const;
    void SetSortingOrder(int sortingOrder);

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace tuckaway
