#pragma once

#include "game/UI/Popups/ShopPopup/ShopSubPanel.h"

namespace tuckaway {

class GameConfiguration;
class PlayerInfo;
class ShopConfig;
class ShopPopupItem;

/// The page with all the goods. The price of energy rises through the day, so it is read at every showing.
class ShopExtendedPage final : public ShopSubPanel {
public:
    ShopExtendedPage(ShopConfig& shopConfig, PlayerInfo& playerInfo, GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;

    void Init(bool show) override;
    void UpdateEnergyItems();

private:
    void Prepare() override;
    void Offer(ShopPopupItem& item, int count, std::string price);
    void OnBuyClick(const std::string& itemId, ShopItemType itemType);

    const ShopConfig& _shopConfig;
    PlayerInfo& _playerInfo;
    const GameConfiguration& _gameConfig;

    std::vector<Ref<ShopPopupItem>> _simpleBoosterItems;
    std::vector<Ref<ShopPopupItem>> _energyItems;
};

}  // namespace tuckaway
