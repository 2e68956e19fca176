/*
 * Fills a fixed set of image widgets from an item's list of sprites, matching them by index.
 */
#include "game/UI/Popups/GamePanel/Boosters/MAgnetBoosterImages.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "game/Collectables/CollectItemData.h"

namespace tuckaway {

void MAgnetBoosterImages::Describe(Fields& fields)
{
    fields("_images", _images);
}

void MAgnetBoosterImages::Init(const CollectablesItemSpritesData& spriteDatas)
{
    for (std::size_t i = 0; i < _images.size(); ++i) {
        Image& image = *_images[i];
        // Widgets beyond the list are switched off, so a smaller item shows nothing of the one
        // before. Sprites beyond the widgets are not drawn.
        image.GetNode().SetActive(i < spriteDatas.Datas.size());
        if (i < spriteDatas.Datas.size()) {
            const CollectablesItemSpriteData& data = spriteDatas.Datas[i];
            image.SetSprite(data.Sprite);
            // Must follow SetSprite, since the natural size comes from the sprite.
            image.SetNativeSize();
            image.SetColor(data.Color);
            image.GetNode().SetLocalPosition(data.Position);
            image.GetNode().SetLocalRotation(data.Rotation);
        }
    }
}

TUCKAWAY_COMPONENT(MAgnetBoosterImages);

}  // namespace tuckaway
