/*
 * Shows one of three shop pages and carries out the purchases they report. A page raises OnBuy
 * with an item id and type, ItemOnOnBuyClick picks the purchase, and the config is looked up again
 * by id. Gems are taken before goods are given, and a refusal only shows the no-gems message.
 * Energy without a price goes through an advert instead, whose result arrives later in
 * OnEnergyAdResult.
 */
#include "game/UI/Popups/ShopPopup/ShopPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/ShopConfig.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/UI/Framework/UiInformer.h"
#include "game/UI/Popups/HUD/HudCounter.h"
#include "game/UI/Popups/ShopPopup/CanvasGroupSplasher.h"
#include "game/UI/Popups/ShopPopup/ShopExtendedPage.h"

namespace tuckaway {

namespace {

// Translates a booster into the currency type that the purchase message is given. A new booster
// type needs a case here, or buying it throws after the gems are taken.
CurrencyDataType GoodsOf(BoosterType boosterType)
{
    switch (boosterType) {
    case BoosterType::Hint:
        return CurrencyDataType::Bulb;
    case BoosterType::Compas:
        return CurrencyDataType::Compass;
    case BoosterType::Magnet:
        return CurrencyDataType::Magnet;
    }
    throw std::out_of_range("boosterType");
}

}  // namespace

ShopPanel::ShopPanel(IPopupAnimatable& popupAnimatable, ShopConfig& shopConfig, GameConfiguration& gameConfig,
                     PlayerInfo& playerInfo, IAdsSystem& adsSystem, ISoundManager& soundManager,
                     TimeService& timeService)
    : PopupPanel(popupAnimatable), _shopConfig(shopConfig), _gameConfig(gameConfig), _playerInfo(playerInfo),
      _soundManager(soundManager), _timeService(timeService), _energyAd(adsSystem, AdsType::Energy)
{}

void ShopPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_defaultPanel", _defaultPanel);
    fields("_extendedPanel", _extendedPanel);
    fields("_gemsPanel", _gemsPanel);
    fields("_closeBtn", _closeBtn);
    fields("_scrollRect", _scrollRect);
    fields("_gemsCounter", _gemsCounter);
    fields("_uiInformer", _uiInformer);
    fields("_noGemsInformer", _noGemsInformer);
}

void ShopPanel::Show(ShopType shopType)
{
    // ShowBought refreshes this page after a purchase, so it has to be set before any item can be
    // bought.
    _currentPanel = PageOf(shopType);
    // Each page is told whether it is the chosen one, so the page of an earlier showing is
    // switched off too.
    for (const ShopType page : {ShopType::Boosters, ShopType::All, ShopType::Gems}) {
        PageOf(page).Init(page == shopType);
    }
    // The pages share one scroll view, which must be pointed at the chosen page.
    _scrollRect->SetContent(_currentPanel->GetRectTransform());
    _scrollRect->SetNormalizedPosition({0, 1});
    _gemsCounter->UpdateCounter(static_cast<float>(_playerInfo.Gems()), true);
    PopupPanel::Show();
}

void ShopPanel::Hide()
{
    PopupPanel::Hide();
    // Purchase messages of this visit must not turn up at the next one.
    _uiInformer->Clear();
}

void ShopPanel::OnCreated()
{
    PopupPanel::OnCreated();
    // All pages are wired alike, so a purchase or a request for more offers is handled the same
    // wherever it comes from.
    for (const ShopType page : MembersOf<ShopType>()) {
        PageOf(page).MoreOfferClick.Subscribe(this, [this] { Show(ShopType::All); });
        PageOf(page).OnBuy.Subscribe(this, &ShopPanel::ItemOnOnBuyClick);
    }
    _closeBtn->Clicked.Forward(this, OnClose);
    // Keeps the counter in step with the balance, including the gems taken by purchases here.
    _playerInfo.GemsChanged.Subscribe(
        this, [this](int gems) { _gemsCounter->UpdateCounter(static_cast<float>(gems), false); });
}

ShopSubPanel& ShopPanel::PageOf(ShopType shopType) const
{
    switch (shopType) {
    case ShopType::Gems:
        return *_gemsPanel;
    case ShopType::Boosters:
        return *_defaultPanel;
    case ShopType::All:
        return *_extendedPanel;
    }
    throw std::out_of_range("shopType");
}

void ShopPanel::ItemOnOnBuyClick(const std::string& itemId, ShopItemType itemType)
{
    switch (itemType) {
    case ShopItemType::SimpleBooster:
        return BuyBoosters(itemId);
    case ShopItemType::EnergyItem:
        return BuyEnergy(itemId);
    }
    throw std::out_of_range("itemType");
}

void ShopPanel::BuyBoosters(const std::string& itemId)
{
    const ShopBoosterItem* item = _shopConfig.GetSimpleBoosterItemById(itemId);
    // An id that the config does not know ends the purchase before any gems are touched.
    if (!item) {
        return;
    }
    // TakeGems both checks and charges. When it refuses, no booster is added and the shop stays
    // open.
    if (!_playerInfo.TakeGems(static_cast<int>(item->Price), "buyBooster", ToString(item->BoosterType))) {
        _noGemsInformer->ShowAsyncAt();
        return;
    }
    _playerInfo.AddBooster(item->BoosterType, item->BoosterCount, "shop_booster_pack");
    ShowBought({GoodsOf(item->BoosterType), item->BoosterCount});
}

void ShopPanel::BuyEnergy(const std::string& itemId)
{
    const ShopEnergyItem* item = _shopConfig.GetEnergyItemById(itemId);
    if (!item) {
        return;
    }
    // A price of zero or less marks the advert item. It needs a connection; without one the press
    // starts nothing.
    if (item->Price <= 0) {
        if (_timeService.CheckConnect(false)) {
            _energyAd.Show([this](bool rewarded) { OnEnergyAdResult(rewarded); });
        }
        return;
    }
    // The charge is the player's current energy price, the same figure that the page shows, and
    // not the item's config price.
    if (!_playerInfo.TakeGems(_playerInfo.GetEnergyPrice(), "buyEnergy", "shop")) {
        _noGemsInformer->ShowAsyncAt();
        return;
    }
    _playerInfo.AddEnergy(static_cast<float>(_gameConfig.EnergyMaxValue()), "shop", "buy", true);
    // Has to come before ShowBought, which runs the page's Init again: the all-goods page reads
    // the energy price there and would otherwise show the old one.
    _playerInfo.UpdateEnergyPrice();
    ShowBought({CurrencyDataType::Energy, _gameConfig.EnergyMaxValue()});
}

// The common end of a gem purchase: sound, message, then a refresh of the open page.
void ShopPanel::ShowBought(const ShopPurchaseData& goods)
{
    _soundManager.PlayMetaGameSound(MetaGameSoundId::BuyInShop);
    _uiInformer->Init(goods);
    _currentPanel->Init(true);
}

// The shop closes whether or not the advert was watched to the end, but energy is added only when
// it was. This path skips ShowBought, so the energy items are refreshed directly.
void ShopPanel::OnEnergyAdResult(bool rewarded)
{
    OnClose.Raise();
    if (rewarded) {
        _playerInfo.AddEnergy(static_cast<float>(_gameConfig.EnergyReward()), "rewarded", "shop", true);
        _extendedPanel->UpdateEnergyItems();
    }
}

TUCKAWAY_COMPONENT(ShopPanel);

}  // namespace tuckaway
