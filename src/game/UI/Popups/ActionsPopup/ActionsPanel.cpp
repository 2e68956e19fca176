/*
 * Shows one popup at a time and turns what the popups report into game actions. Opening runs in a
 * fixed order: HidePopups closes whatever was there and sets the close lock, the chosen popup
 * fills itself in, and Show turns on the shade and canvas and releases the lock. Close requests
 * from the popups and from the shade button meet in PopupOnOnClose, which the lock guards. Energy
 * offers are settled here against the player's gems or an advert, while a shop request is passed
 * on to the listeners.
 */
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"

#include "engine/Application.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/MobileNotifications/INotificationService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/UI/Popups/ActionsPopup/ConnectionLostPopup.h"
#include "game/UI/Popups/ActionsPopup/ExitPopup.h"
#include "game/UI/Popups/ActionsPopup/OopsEnergyPopup.h"
#include "game/UI/Popups/ActionsPopup/OopsPopup.h"
#include "game/UI/Popups/ActionsPopup/PurchasePopup.h"
#include "game/UI/Popups/ActionsPopup/PushNotificationsPopup.h"
#include "game/UI/Popups/ActionsPopup/SaveNoticePopup.h"
#include "game/UI/Popups/ActionsPopup/SettingsPopup.h"

namespace tuckaway {

ActionsPanel::ActionsPanel(IPopupAnimatable& popupAnimatable, IAdsSystem& adsSystem, PlayerInfo& playerInfo,
                           GameConfiguration& gameConfig, TimeService& timeService,
                           INotificationService& notificationService, Application& application)
    : PopupPanel(popupAnimatable), _playerInfo(playerInfo), _gameConfig(gameConfig), _timeService(timeService),
      _notificationService(notificationService), _application(application), _energyAd(adsSystem, AdsType::Energy)
{}

void ActionsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_coinsPopup", _coinsPopup);
    fields("_gemsPopup", _gemsPopup);
    fields("_exitPopup", _exitPopup);
    fields("_settingsPopup", _settingsPopup);
    fields("_purchasePopup", _purchasePopup);
    fields("_buyEnergyPopup", _buyEnergyPopup);
    fields("_connectionLostPopup", _connectionLostPopup);
    fields("_progressLostPopup", _progressLostPopup);
    fields("_savingFailsPopup", _savingFailsPopup);
    fields("_pushNotificationsPopup", _pushNotificationsPopup);
    fields("_blocker", _blocker);
    fields("_blockerBtn", _blockerBtn);
}

// Releases the lock that HidePopups set. Without this no close request would get through.
void ActionsPanel::Show()
{
    _lockClose = false;
    _blocker->SetActive(true);
    _canvas->SetEnabled(true);
}

void ActionsPanel::Hide()
{
    _blocker->SetActive(false);
    _canvas->SetEnabled(false);
}

// Keeps the same order as ShowOnly: hide, fill in, show.
void ActionsPanel::ShowOopsPopup(CurrencyType currencyType)
{
    HidePopups();
    switch (currencyType) {
    case CurrencyType::Energy:
        _buyEnergyPopup->Show(false);
        break;
    case CurrencyType::Gems:
        _gemsPopup->Show();
        break;
    case CurrencyType::Coins:
        _coinsPopup->Show();
        break;
    default:
        // The popups are hidden by now, so an unknown currency leaves the panel closed and locked.
        throw std::out_of_range("currencyType");
    }
    Show();
}

void ActionsPanel::ShowBuyEnergyPopup(bool fromShop)
{
    ShowOnly(*_buyEnergyPopup, fromShop);
}

void ActionsPanel::ShowConnectionLostPopup()
{
    ShowOnly(*_connectionLostPopup);
}

void ActionsPanel::ShowSaveNotice(bool progressLost)
{
    ShowOnly(progressLost ? *_progressLostPopup : *_savingFailsPopup);
}

void ActionsPanel::ShowExitPopup()
{
    ShowOnly(*_exitPopup);
}

void ActionsPanel::ShowSettingsPopup()
{
    ShowOnly(*_settingsPopup);
}

bool ActionsPanel::TryShowPushNotificatorPopup()
{
    if (_notificationService.CheckPermission()) {
        return false;
    }
    // The popup shows the same configured count that PushNotificationsPopupOnOnAllow later grants.
    ShowOnly(*_pushNotificationsPopup, _gameConfig.AllowPushReward());
    return true;
}

void ActionsPanel::ShowPurchasePopup(int price, Sprite sprite, std::pair<bool, bool> flips, bool tutorial,
                                     std::function<void(bool)> callback)
{
    // The wrapper closes the panel and gives the shade button back before it passes on the answer,
    // so a callback that opens another popup is not undone by this cleanup. Confirming does not
    // raise OnClose.
    ShowOnly(*_purchasePopup, price, sprite, flips, tutorial, [this, callback = std::move(callback)](bool confirmed) {
        Hide();
        _blockerBtn->SetEnabled(true);
        callback(confirmed);
    });
    // Has to follow ShowOnly: hiding an earlier unanswered purchase runs its wrapper, which
    // enables this button. In the tutorial it stays off, so that a tap on the shade cannot refuse.
    _blockerBtn->SetEnabled(!tutorial);
}

Node& ActionsPanel::PurchasePopupTransform() const
{
    return _purchasePopup->UiWindowTransform();
}

bool ActionsPanel::ConnectionLostPopupActive() const
{
    // Both checks are needed, since hiding the panel alone leaves the popup's own flag set.
    return IsActive() && _connectionLostPopup->IsActive();
}

bool ActionsPanel::SettingPopupActive() const
{
    return IsActive() && _settingsPopup->IsActive();
}

bool ActionsPanel::ShowBuyEnergyPopupActive() const
{
    return IsActive() && _buyEnergyPopup->IsActive();
}

void ActionsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    // Each popup's close request goes to the same handler as a tap on the shade.
    for (ActionPopup* popup : Popups()) {
        popup->OnClose.Subscribe(this, &ActionsPanel::PopupOnOnClose);
    }
    _blockerBtn->Clicked.Subscribe(this, &ActionsPanel::PopupOnOnClose);
    _coinsPopup->OnShop.Subscribe(this, &ActionsPanel::CurrencyPopupOnOnShop);
    _gemsPopup->OnShop.Subscribe(this, &ActionsPanel::CurrencyPopupOnOnShop);
    _buyEnergyPopup->OnAds.Subscribe(this, &ActionsPanel::ShowAds);
    _buyEnergyPopup->OnBuy.Subscribe(this, &ActionsPanel::BuyEnergy);
    _exitPopup->OnExit.Subscribe(this, [this] { _application.Quit(); });
    _pushNotificationsPopup->OnAllow.Subscribe(this, &ActionsPanel::PushNotificationsPopupOnOnAllow);
}

// Both OnCreated and HidePopups walk this list. A popup left out of it would stay up when another
// opens, and its close button would do nothing here.
std::vector<ActionPopup*> ActionsPanel::Popups() const
{
    return {&*_coinsPopup,        &*_gemsPopup,       &*_exitPopup,           &*_settingsPopup,
            &*_purchasePopup,     &*_buyEnergyPopup,  &*_connectionLostPopup, &*_pushNotificationsPopup,
            &*_progressLostPopup, &*_savingFailsPopup};
}

void ActionsPanel::HidePopups()
{
    for (ActionPopup* popup : Popups()) {
        // For the purchase popup this also answers a pending question with no, which runs caller
        // code.
        popup->Hide();
    }
    Hide();
    // Set after the loop and Hide, so it holds until the next Show.
    _lockClose = true;
}

void ActionsPanel::PopupOnOnClose()
{
    if (!_lockClose) {
        // Locks before listeners are told, so a second request, even one raised from inside
        // OnClose, is dropped. A listener that shows a popup releases the lock again through Show.
        HidePopups();
        OnClose.Raise();
    }
}

void ActionsPanel::CurrencyPopupOnOnShop(CurrencyType currencyType)
{
    // Leaves the lock set, so a close request arriving after the shop request raises nothing.
    HidePopups();
    OnShop.Raise(currencyType);
}

// Needs a connection, or nothing happens. The energy is added in the advert's callback and only
// when that reports a reward; the popup is left open.
void ActionsPanel::ShowAds()
{
    if (!_timeService.CheckConnect(false)) {
        return;
    }
    _energyAd.Show([this](bool rewarded) {
        if (rewarded) {
            _playerInfo.AddEnergy(static_cast<float>(_gameConfig.EnergyReward()), "rewarded", "", true);
            _buyEnergyPopup->UpdateCounter();
        }
    });
}

void ActionsPanel::BuyEnergy()
{
    // TakeGems both checks and pays: when it returns false no energy is given, and the gems popup
    // replaces this one.
    if (!_playerInfo.TakeGems(_playerInfo.GetEnergyPrice(), "buyEnergy", "eenrgy_shop")) {
        ShowOopsPopup(CurrencyType::Gems);
        return;
    }
    _playerInfo.AddEnergy(static_cast<float>(_gameConfig.EnergyMaxValue()), "buy_energy", "energy_shop", true);
    // The price has to change before UpdateCounter reads it, or the popup would go on showing the
    // one just paid.
    _playerInfo.UpdateEnergyPrice();
    _buyEnergyPopup->UpdateCounter();
}

void ActionsPanel::PushNotificationsPopupOnOnAllow()
{
    _playerInfo.AddBooster(BoosterType::Hint, _gameConfig.AllowPushReward(), "push_request");
    _notificationService.RequestPermission();
    // Closes by the guarded path, so OnClose is raised here as it is for a refusal.
    PopupOnOnClose();
}

TUCKAWAY_COMPONENT(ActionsPanel);

}  // namespace tuckaway
