#include "game/UI/UIStateMashine/UIStateMashine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/UI/GameUI.h"
#include "game/UI/Views.h"

namespace tuckaway {

UIStateMashine::UIStateMashine(Views& views, GameUI& gameUI) : _views(views), _gameUI(gameUI)
{
    Screens::ForEach([this]<class Entry> {
        if constexpr (Entry::covers != Covers::Nothing) {
            auto& view = _views.Get<typename Entry::View>();
            _popups.push_back(&view);
            if constexpr (Entry::covers == Covers::Screen) {
                for (const UIState state : Entry::states) {
                    _fullScreenPanels.emplace(state, &view);
                }
            }
        }
    });
}

bool UIStateMashine::SetState(UIState state, bool direct)
{
    if (!Allow(state, direct)) {
        return false;
    }
    if (PopupPanel* panel = FullScreenPanel(state)) {
        HideAll(nullptr);
        panel->Show();
    } else {
        ShowOverlay(state);
    }
    return true;
}

bool UIStateMashine::Allow(UIState state, bool direct)
{
    // Before the gap is taken, so that a request that cannot be met does not hold up the next.
    if (!Screens::Declares(state)) {
        throw std::out_of_range(fmt::format("no screen shows the state {}", state));
    }
    if (!direct) {
        if (_showTime && Clock::RealTime() - *_showTime < ShortestGap) {
            return false;
        }
        _showTime = Clock::RealTime();
    }
    return true;
}

void UIStateMashine::SetShopState(ShopType shopType)
{
    // It takes the shop's page, so it shows it itself.
    if (Allow(UIState::ShopPanel, false)) {
        _views.Get<HUD>().HideExplainer();
        HideAll(nullptr);
        _views.Get<ShopPanel>().Show(shopType);
    }
}

void UIStateMashine::SetOopsPopup(CurrencyType currencyType)
{
    if (MakeWayForPopup(UIState::OopsPopup, true)) {
        _views.Get<ActionsPanel>().ShowOopsPopup(currencyType);
    }
}

void UIStateMashine::SetBuildingPopup(const BuildingData& data, const std::string& buildingName)
{
    if (MakeWayForPopup(UIState::BuildingPopup, false)) {
        _views.Get<BuildingPanel>().Show(data, buildingName);
    }
}

void UIStateMashine::SetBuildingPopup(const BuildingFeatureData& data, const std::string& buildingName)
{
    if (MakeWayForPopup(UIState::BuildingPopup, false)) {
        _views.Get<BuildingPanel>().Show(data, buildingName);
    }
}

void UIStateMashine::SetOrdersPanelState(bool fromHouse)
{
    HideAll(nullptr);
    _views.Get<OrdersPanel>().Show(fromHouse);
}

void UIStateMashine::SetMainState(UIState state)
{
    HideAll(nullptr);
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
    return _mainState == UIState::GamePanel ? static_cast<PopupPanel&>(_views.Get<GamePanel>()) : _views.Get<HUD>();
}

PopupPanel* UIStateMashine::FullScreenPanel(UIState state) const
{
    const auto found = _fullScreenPanels.find(state);
    return found == _fullScreenPanels.end() ? nullptr : found->second;
}

void UIStateMashine::ShowOverlay(UIState state)
{
    switch (state) {
    case UIState::LevelUpPanel:
        ShowMainState();
        _views.Get<LevelUpPanel>().SetIsConnect(_gameUI.NeedCheckConnect(true));
        _views.Get<LevelUpPanel>().Show();
        break;
    case UIState::SettingsPanel:
        ShowMainState();
        _views.Get<HUD>().HideExplainer();
        _views.Get<ActionsPanel>().ShowSettingsPopup();
        break;
    case UIState::ConnectionLost:
        ShowMainState();
        _views.Get<ActionsPanel>().ShowConnectionLostPopup();
        break;
    case UIState::EnergyPanel:
        ShowMainState();
        _views.Get<HUD>().HideExplainer();
        _views.Get<ActionsPanel>().ShowBuyEnergyPopup(true);
        break;
    case UIState::Explainer:
        _views.Get<HUD>().ShowExplainer();
        break;
    default:  // The rest need an argument, and have a function of their own.
        break;
    }
}

bool UIStateMashine::MakeWayForPopup(UIState state, bool direct)
{
    if (!SetState(state, direct)) {
        return false;
    }
    _views.Get<HUD>().HideExplainer();
    ShowMainState();
    return true;
}

}  // namespace tuckaway
