#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace tuckaway {

class SpriteRenderer;

/// The picture and the colour chosen for one joint, and those it had before.
class CharacterStyleItem {
public:
    explicit CharacterStyleItem(SpriteRenderer& joint);

    void SetSprite(Sprite sprite);
    void SetRandomFrom(const std::vector<Sprite>& sprites);
    /// These two show what was written to `item` and `color`.
    void UpdateItem() const;
    void Colorize() const;
    /// To no picture and white, not to the originals.
    void ResetItem();

    Sprite item;
    Color color;
    Sprite originalItem;
    Color originalColor;

private:
    Ref<SpriteRenderer> _joint;
};

}  // namespace tuckaway
