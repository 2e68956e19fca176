/*
 * Fills the shop's booster and energy items from the configs and passes their buy clicks on as the
 * page's own OnBuy. Boosters are filled in Prepare, energy again at each Init(true) and whenever
 * UpdateEnergyItems is called from outside. The page takes no payment: whoever listens to OnBuy
 * does that.
 */
#include "game/UI/Popups/ShopPopup/ShopExtendedPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/ShopConfig.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/UI/Popups/ShopPopup/ShopPopupItem.h"

namespace tuckaway {

ShopExtendedPage::ShopExtendedPage(ShopConfig& shopConfig, PlayerInfo& playerInfo, GameConfiguration& gameConfig)
    : _shopConfig(shopConfig), _playerInfo(playerInfo), _gameConfig(gameConfig)
{}

void ShopExtendedPage::Describe(Fields& fields)
{
    ShopSubPanel::Describe(fields);
    fields("_simpleBoosterItems", _simpleBoosterItems);
    fields("_energyItems", _energyItems);
}

void ShopExtendedPage::Init(bool show)
{
    ShopSubPanel::Init(show);
    // A page that is being hidden needs no fresh prices.
    if (show) {
        UpdateEnergyItems();
    }
}

void ShopExtendedPage::UpdateEnergyItems()
{
    for (const auto& item : _energyItems) {
        // An item whose key is not in the config is passed over and keeps what it showed.
        if (const ShopEnergyItem* goods = _shopConfig.GetEnergyItemById(item->ItemKey())) {
            // The config price only tells the two kinds apart: above zero the item gives the full
            // energy maximum, otherwise the advert's reward. The figure shown comes from the
            // player's current energy price.
            const int count = goods->Price > 0 ? _gameConfig.EnergyMaxValue() : _gameConfig.EnergyReward();
            Offer(*item, count, std::to_string(_playerInfo.GetEnergyPrice()));
        }
    }
}

void ShopExtendedPage::Prepare()
{
    for (const auto& item : _simpleBoosterItems) {
        if (const ShopBoosterItem* goods = _shopConfig.GetSimpleBoosterItemById(item->ItemKey())) {
            Offer(*item, goods->BoosterCount, fmt::to_string(goods->Price));
        }
    }
}

// Shared by both kinds of goods: sets the amount and price, and routes the item's click to this
// page.
void ShopExtendedPage::Offer(ShopPopupItem& item, int count, std::string price)
{
    item.Init(count, std::move(price));
    item.OnBuyClick.Subscribe(this, &ShopExtendedPage::OnBuyClick);
}

void ShopExtendedPage::OnBuyClick(const std::string& itemId, ShopItemType itemType)
{
    Log::Info("BUY {} {}", itemId, itemType);
    OnBuy.Raise(itemId, itemType);
}

TUCKAWAY_COMPONENT(ShopExtendedPage);

}  // namespace tuckaway
