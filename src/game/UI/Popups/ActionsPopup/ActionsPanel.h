#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/Core/CurrencyType.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/UI/Framework/PopupPanel.h"

#include <utility>

namespace tuckaway {

class ActionPopup;
class Application;
class Button;
class ConnectionLostPopup;
class ExitPopup;
class GameConfiguration;
class INotificationService;
class OopsEnergyPopup;
class OopsPopup;
class PlayerInfo;
class PurchasePopup;
class PushNotificationsPopup;
class SaveNoticePopup;
class SettingsPopup;
class TimeService;

/// Hosts the small popups that may interrupt any screen, one at a time, over one shade. It comes and goes at once:
/// the popups animate themselves.
class ActionsPanel final : public PopupPanel {
public:
    ActionsPanel(IPopupAnimatable& popupAnimatable, IAdsSystem& adsSystem, PlayerInfo& playerInfo,
                 GameConfiguration& gameConfig, TimeService& timeService, INotificationService& notificationService,
                 Application& application);

    void Describe(Fields& fields) override;
    void Show() override;
    /// Leaves the popup as it is, for the next `Show`.
    void Hide() override;

    void ShowOopsPopup(CurrencyType currencyType);
    /// `fromShop`: the player asked for it, and did not just run out.
    void ShowBuyEnergyPopup(bool fromShop);
    void ShowConnectionLostPopup();
    /// That some progress was lost, or else that saving keeps failing.
    void ShowSaveNotice(bool progressLost);
    void ShowExitPopup();
    void ShowSettingsPopup();
    /// False, and nothing changes, when notifications are allowed already.
    bool TryShowPushNotificatorPopup();
    /// The callback is called once, with whether the player agreed; taking the price is up to it. In the tutorial there
    /// is no way to refuse.
    void ShowPurchasePopup(int price, Sprite sprite, std::pair<bool, bool> flips, bool tutorial,
                           std::function<void(bool)> callback);
    Node& PurchasePopupTransform() const;

    /// Whether the player sees that popup, so false while the host is hidden.
    bool ConnectionLostPopupActive() const;
    bool SettingPopupActive() const;
    bool ShowBuyEnergyPopupActive() const;

    /// A shortage popup asked for the way to more. `OnClose` does not follow.
    Event<CurrencyType> OnShop;
    Event<> OnClose;

private:
    template <class Popup, class... Arguments>
    void ShowOnly(Popup& popup, Arguments... arguments)
    {
        HidePopups();
        popup.Show(std::move(arguments)...);
        Show();
    }

    void OnCreated() override;
    std::vector<ActionPopup*> Popups() const;
    void HidePopups();
    void PopupOnOnClose();
    void CurrencyPopupOnOnShop(CurrencyType currencyType);
    void ShowAds();
    void BuyEnergy();
    void PushNotificationsPopupOnOnAllow();

    PlayerInfo& _playerInfo;
    const GameConfiguration& _gameConfig;
    TimeService& _timeService;
    INotificationService& _notificationService;
    Application& _application;
    RewardedAdRequest _energyAd;

    Ref<OopsPopup> _coinsPopup;
    Ref<OopsPopup> _gemsPopup;
    Ref<ExitPopup> _exitPopup;
    Ref<SettingsPopup> _settingsPopup;
    Ref<PurchasePopup> _purchasePopup;
    Ref<OopsEnergyPopup> _buyEnergyPopup;
    Ref<ConnectionLostPopup> _connectionLostPopup;
    Ref<PushNotificationsPopup> _pushNotificationsPopup;
    Ref<SaveNoticePopup> _progressLostPopup;
    Ref<SaveNoticePopup> _savingFailsPopup;
    Ref<Node> _blocker;
    Ref<Button> _blockerBtn;
    /// Lets only the first of several close requests through.
    bool _lockClose = false;
};

}  // namespace tuckaway
