/*
 * Runs what order levels have in common: the combo, and the offer of a pause to a player who finds
 * nothing. `Update` drives both, the offer in two stages, first a fixed delay and then the time
 * since the last find. `_canPausePopup` guards the offer: it is cleared before a pause is shown,
 * so that no second one opens over it, and set again when that one is closed.
 */
#include "game/Levels/LevelBehaviours/BaseOrderLevelBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/UI/GameUI.h"

namespace tuckaway {

BaseOrderLevelBehaviour::BaseOrderLevelBehaviour(const Services& services)
    : _services(services), _firstDelayPausePopup(static_cast<float>(services.gameConfig.AdBonusDelaySeconds()))
{
    // With a start order of 3, two completed orders are enough, so the offers begin in the third.
    SetCanPausePopup(services.ordersModel.CompletedCount() >= services.gameConfig.AdBonusStartOrder() - 1);
    services.gameUI.GamePanelPausePanelOnClose.Subscribe(this, &BaseOrderLevelBehaviour::OnPauseClosed);
}

void BaseOrderLevelBehaviour::Update(bool uiIsActive, bool /*popupsActive*/)
{
    if (!_active || !uiIsActive) {
        return;
    }
    if (_combo) {
        _combo->Update();
    }
    if (!_canPausePopup) {
        return;
    }
    // No offer comes before the first find. With a delay of 60 seconds and a limit of 20, a find
    // at second 50 puts the offer at about 70, and one at 30 puts it at about 60.
    if (_firstDelayPausePopup > 0) {
        _firstDelayPausePopup -= Clock::DeltaTime();
    } else if (_lastItemFoundTime && (_services.timeService.UtcNow() - *_lastItemFoundTime).TotalSeconds() >=
                                         _services.gameConfig.AdBonusNoFindSeconds()) {
        TryOfferPause();
    }
}

void BaseOrderLevelBehaviour::Destroy()
{
    _services.gameUI.GamePanelPausePanelOnClose.Unsubscribe(this);
    if (_combo) {
        _combo->ComboChanged.Unsubscribe(this);
    }
}

Task<> BaseOrderLevelBehaviour::StartCombo(int count, int nextCount)
{
    // Without a combo `_combo` stays empty, which is why `Update` and `Destroy` test it.
    if (!_services.gameConfig.ComboActivated()) {
        co_return;
    }
    _combo.emplace(_services.gameConfig, count, nextCount, _services.playerInfo);
    _combo->ComboChanged.Subscribe(this, &BaseOrderLevelBehaviour::OnComboChanged);

    co_await NextFrame();  // The game panel is not prepared for this level yet.
    _combo->Init();
}

void BaseOrderLevelBehaviour::NoteFind()
{
    _lastItemFoundTime = _services.timeService.UtcNow();
}

void BaseOrderLevelBehaviour::OnComboChanged(float count, int nextCount, bool needSave)
{
    StoreCombo(count, nextCount, needSave);
    _services.gameUI.UpdateGamePanelCombo(count, nextCount);
}

void BaseOrderLevelBehaviour::TryOfferPause()
{
    if (ItemsLeft() == 1) {
        // With one item left the offers end: the flag stays down, as no pause screen opens whose
        // closing would raise it.
        SetCanPausePopup(false);
    } else if (_services.adsSystem.InterstitialAvailable()) {
        SetCanPausePopup(false);
        _services.gameUI.ShowGamePanelPauseScreen(GetItemRequests(), GetCharacterId());
        SendAnalitycs("pause_dialog_show", true, "");
    } else {
        // The flag is left set, so the next `Update` tries again.
        Log::Info("ADS FOR PAUSE NOT AVAILABLE");
    }
}

void BaseOrderLevelBehaviour::OnPauseClosed(bool isReward)
{
    // The whole delay runs again, but the time of the last find is kept, so without a new find the
    // next offer is due as soon as the delay is over.
    _firstDelayPausePopup = static_cast<float>(_services.gameConfig.AdBonusDelaySeconds());
    SetCanPausePopup(true);
    const std::string taken = isReward ? "true" : "false";
    SendAnalitycs("pause_dialog_hint", false, _services.gameConfig.ShowBonusAfterAd() ? taken : "inactive");
}

void BaseOrderLevelBehaviour::SetCanPausePopup(bool can)
{
    Log::Info("SET CANPAUSEPOPUP {}", can ? "True" : "False");
    _canPausePopup = can;
}

void BaseOrderLevelBehaviour::SendAnalitycs(const std::string& eventId, bool needItemsCount, const std::string& useHint)
{
    AnalyticsParameters parameters{{"order_id", GetId()}, {"sequence", _services.ordersModel.CompletedCount()}};
    if (needItemsCount) {
        parameters.Set("items_left", ItemsLeft());
    }
    if (!useHint.empty()) {
        parameters.Set("use", useHint);
    }
    _services.analyticsService.SendMobileEvent(eventId, std::move(parameters));
}

}  // namespace tuckaway
