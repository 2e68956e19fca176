/*
 * Separates the question "which icon has this reward" from the table that answers it: callers can
 * depend on `ISpritesConfig`, while `SpritesConfig` owns the entries and makes them known to
 * `Fields`.
 */
#pragma once

#include "game/Configs/AuthoredSprite.h"
#include "game/Core/CurrencyDataType.h"

#include <vector>

namespace tuckaway {

class Fields;

struct GiftItemSprite {
    CurrencyDataType ItemType = CurrencyDataType::Gems;
    AuthoredSprite Sprite;

    void Describe(Fields& fields);
};

/// The icon of each kind of reward.
class ISpritesConfig {
public:
    // Virtual, so that deleting a config through the interface also destroys its entries.
    virtual ~ISpritesConfig() = default;

    virtual Sprite GetGiftItemSprite(CurrencyDataType itemType) const = 0;
};

/// The icons as content/configs/sprites.yaml lists them.
class SpritesConfig final : public ISpritesConfig {
public:
    SpritesConfig() = default;
    explicit SpritesConfig(std::vector<GiftItemSprite> giftItemSprites) : _giftItemSprites(std::move(giftItemSprites))
    {}

    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

    Sprite GetGiftItemSprite(CurrencyDataType itemType) const override;

private:
    // The order counts if a kind is listed twice, because the lookup takes the first match.
    std::vector<GiftItemSprite> _giftItemSprites;
};

}  // namespace tuckaway
