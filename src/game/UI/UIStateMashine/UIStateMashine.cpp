/*
 * Changes screens by hiding what is in _popups and showing what was asked for. SetState is the
 * gate: it checks the gap and the range, then shows a full screen panel, or an overlay on the main
 * screen. Panels that need an argument have functions of their own, and all of these but the one
 * for orders pass through SetState first. SetMainState chooses the screen that ShowMainState later
 * returns to.
 */
#include "game/UI/UIStateMashine/UIStateMashine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/UI/GameUI.h"
#include "game/UI/Views.h"

namespace tuckaway {

// HideAll goes through this list. The tutorial overlay is in it, so a lesson step has to be shown
// after a change of screen, or the change hides it.
UIStateMashine::UIStateMashine(Views& views, GameUI& gameUI)
    : _views(views), _gameUI(gameUI), _popups{&views.hud,
                                              &views.gamePanel,
                                              &views.ordersPanel,
                                              &views.diaryPanel,
                                              &views.dailyQuestPanel,
                                              &views.rewardsPanel,
                                              &views.dailyQuestRewardsPanel,
                                              &views.shopPanel,
                                              &views.actionsPanel,
                                              &views.levelUpPanel,
                                              &views.tutorialPanel,
                                              &views.tournamentsPanel,
                                              &views.unlockNewContentPanel,
                                              &views.driveQuestsPanel,
                                              &views.driveQuestsRewardsPanel,
                                              &views.buildingPanel}
{}

bool UIStateMashine::SetState(UIState state, bool direct)
{
    if (!direct) {
        // Only an accepted change that is not direct sets the time. After one at 10.0, a tap at
        // 10.2 is refused and leaves the time alone, so a tap at 10.4 passes. Direct changes
        // neither wait for the gap nor start it.
        if (_showTime && Clock::RealTime() - *_showTime < ShortestGap) {
            return false;
        }
        _showTime = Clock::RealTime();
    }
    // BuildingPopup is the last state that can be asked for; `Empty` comes after it and throws.
    if (state > UIState::BuildingPopup) {
        throw std::out_of_range(fmt::format("state: {}", state));
    }

    if (PopupPanel* panel = FullScreenPanel(state)) {
        HideAll(nullptr);
        panel->Show();
    } else {
        ShowOverlay(state);
    }
    // Also true for a state that has shown nothing, such as ShopPanel or OopsPopup: the caller
    // takes it as leave to show that panel itself. HUD and GamePanel show nothing here either, as
    // SetMainState is what turns to them.
    return true;
}

void UIStateMashine::SetShopState(ShopType shopType)
{
    // SetState only applies the gap here, since the shop is neither a full screen panel to it nor
    // an overlay. When it refuses, the present screen stays untouched.
    if (SetState(UIState::ShopPanel, false)) {
        _views.hud.HideExplainer();
        HideAll(nullptr);
        _views.shopPanel.Show(shopType);
    }
}

void UIStateMashine::SetOopsPopup(CurrencyType currencyType)
{
    if (MakeWayForPopup(UIState::OopsPopup, true)) {
        _views.actionsPanel.ShowOopsPopup(currencyType);
    }
}

void UIStateMashine::SetSaveNotice(bool progressLost)
{
    if (MakeWayForPopup(UIState::SaveNotice, true)) {
        _views.actionsPanel.ShowSaveNotice(progressLost);
    }
}

void UIStateMashine::SetBuildingPopup(const BuildingData& data, const std::string& buildingName)
{
    if (MakeWayForPopup(UIState::BuildingPopup, false)) {
        _views.buildingPanel.Show(data, buildingName);
    }
}

void UIStateMashine::SetBuildingPopup(const BuildingFeatureData& data, const std::string& buildingName)
{
    if (MakeWayForPopup(UIState::BuildingPopup, false)) {
        _views.buildingPanel.Show(data, buildingName);
    }
}

void UIStateMashine::SetOrdersPanelState(bool fromHouse)
{
    // Goes round SetState, so it neither waits for the gap nor starts a new one.
    HideAll(nullptr);
    _views.ordersPanel.Show(fromHouse);
}

void UIStateMashine::SetMainState(UIState state)
{
    HideAll(nullptr);
    // Any other state is logged and not stored, so ShowMainState still returns to the earlier main
    // screen.
    if (state != UIState::GamePanel && state != UIState::HUD) {
        Log::Error("NOT VALID STATE FOR UI STATE MASHINE :: {}", state);
        return;
    }
    _mainState = state;
    MainPanel().Show();
}

void UIStateMashine::ShowMainState()
{
    PopupPanel& main = MainPanel();
    // A main screen that is already on is left out, so it is not closed just to be opened again.
    HideAll(main.IsActive() ? &main : nullptr);
    main.Show();
}

void UIStateMashine::HideAll(const IPopup* exceptPopup)
{
    for (IPopup* popup : _popups) {
        if (popup != exceptPopup) {
            popup->Hide();
        }
    }
}

PopupPanel& UIStateMashine::MainPanel() const
{
    // Every state but GamePanel gives the HUD, and so does the LoadingPopup that _mainState starts
    // with. The cast gives both branches one type.
    return _mainState == UIState::GamePanel ? static_cast<PopupPanel&>(_views.gamePanel) : _views.hud;
}

PopupPanel* UIStateMashine::FullScreenPanel(UIState state) const
{
    // These take the place of the main screen and are shown with no argument. The shop and the
    // orders panel need one, so they are not listed, and null sends the caller on to ShowOverlay.
    const std::map<UIState, PopupPanel*> panels = {
        {UIState::RewardsPanel, &_views.rewardsPanel},
        {UIState::DiaryPanel, &_views.diaryPanel},
        {UIState::DailyQuestPanel, &_views.dailyQuestPanel},
        {UIState::DailyQuestRewardsPanel, &_views.dailyQuestRewardsPanel},
        {UIState::TournamentsPanel, &_views.tournamentsPanel},
        {UIState::UnlockNewContentPanel, &_views.unlockNewContentPanel},
        {UIState::QuestsPanel, &_views.driveQuestsPanel},
        {UIState::DriveQuestRewardsPanel, &_views.driveQuestsRewardsPanel},
    };
    const auto found = panels.find(state);
    return found == panels.end() ? nullptr : found->second;
}

void UIStateMashine::ShowOverlay(UIState state)
{
    switch (state) {
    case UIState::LevelUpPanel:
        ShowMainState();
        // Set before Show, so the panel opens with the result of the connection check.
        _views.levelUpPanel.SetIsConnect(_gameUI.NeedCheckConnect(true));
        _views.levelUpPanel.Show();
        break;
    case UIState::SettingsPanel:
        ShowMainState();
        _views.hud.HideExplainer();
        _views.actionsPanel.ShowSettingsPopup();
        break;
    case UIState::ConnectionLost:
        ShowMainState();
        _views.actionsPanel.ShowConnectionLostPopup();
        break;
    case UIState::EnergyPanel:
        ShowMainState();
        _views.hud.HideExplainer();
        _views.actionsPanel.ShowBuyEnergyPopup(true);
        break;
    case UIState::Explainer:
        // Hides nothing and does not call ShowMainState, as the explainer is part of the HUD.
        _views.hud.ShowExplainer();
        break;
    default:  // The rest need an argument, and have a function of their own.
        break;
    }
}

// Clears the way for a popup that its caller then shows with an argument. A direct call is not
// refused for the gap; the building popup is not direct, so a quick second tap on a building opens
// nothing.
bool UIStateMashine::MakeWayForPopup(UIState state, bool direct)
{
    if (!SetState(state, direct)) {
        return false;
    }
    // ShowMainState does not hide a HUD that is the active main screen, so the explainer has to be
    // closed separately.
    _views.hud.HideExplainer();
    ShowMainState();
    return true;
}

}  // namespace tuckaway
