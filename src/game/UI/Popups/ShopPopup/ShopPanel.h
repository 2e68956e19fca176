#pragma once

#include "engine/core/Event.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Popups/ShopPopup/ShopType.h"

namespace tuckaway {

class Button;
class CanvasGroupSplasher;
class GameConfiguration;
class HudCounter;
class ISoundManager;
class PlayerInfo;
class ScrollView;
class ShopConfig;
class ShopDefaultPage;
class ShopExtendedPage;
class ShopGemsPage;
class ShopSubPanel;
class TimeService;
class UiInformer;

enum class ShopItemType;
struct ShopPurchaseData;

/// Sells booster packs for gems, and energy for gems or an advert. Only the all-goods page has goods: the other two
/// lead to it.
class ShopPanel final : public PopupPanel {
public:
    ShopPanel(IPopupAnimatable& popupAnimatable, ShopConfig& shopConfig, GameConfiguration& gameConfig,
              PlayerInfo& playerInfo, IAdsSystem& adsSystem, ISoundManager& soundManager, TimeService& timeService);

    void Describe(Fields& fields) override;

    using PopupPanel::Show;
    void Show(ShopType shopType);
    void Hide() override;

    /// The close button was pressed, or the energy advert has ended.
    Event<> OnClose;

private:
    void OnCreated() override;
    ShopSubPanel& PageOf(ShopType shopType) const;
    void ItemOnOnBuyClick(const std::string& itemId, ShopItemType itemType);
    void BuyBoosters(const std::string& itemId);
    void BuyEnergy(const std::string& itemId);
    void ShowBought(const ShopPurchaseData& goods);
    void OnEnergyAdResult(bool rewarded);

    const ShopConfig& _shopConfig;
    const GameConfiguration& _gameConfig;
    PlayerInfo& _playerInfo;
    ISoundManager& _soundManager;
    TimeService& _timeService;
    RewardedAdRequest _energyAd;

    Ref<ShopDefaultPage> _defaultPanel;
    Ref<ShopExtendedPage> _extendedPanel;
    Ref<ShopGemsPage> _gemsPanel;
    Ref<Button> _closeBtn;
    Ref<ScrollView> _scrollRect;
    Ref<HudCounter> _gemsCounter;
    Ref<UiInformer> _uiInformer;
    Ref<CanvasGroupSplasher> _noGemsInformer;
    Ref<ShopSubPanel> _currentPanel;
};

}  // namespace tuckaway
