#pragma once

#include "game/Core/CurrencyType.h"
#include "game/UI/Popups/ShopPopup/ShopType.h"
#include "game/UI/UIStateMashine/UIState.h"

namespace tuckaway {

class GameUI;
class IPopup;
class PopupPanel;
struct BuildingData;
struct BuildingFeatureData;
struct Views;

/// Decides which screen is on: the main screen, which is the HUD or the game panel, and at most one more above it or
/// in its place. There is no stack; closing a screen shows the main one.
class UIStateMashine {
public:
    /// A change that is not direct is refused this many seconds after the last, so a double tap opens one screen.
    static constexpr double ShortestGap = 0.3;

    UIStateMashine(Views& views, GameUI& gameUI);

    /// False when it was refused.
    bool SetState(UIState state, bool direct);
    void SetShopState(ShopType shopType);
    void SetOopsPopup(CurrencyType currencyType);
    void SetSaveNotice(bool progressLost);
    void SetBuildingPopup(const BuildingData& data, const std::string& buildingName);
    void SetBuildingPopup(const BuildingFeatureData& data, const std::string& buildingName);
    /// Never refused.
    void SetOrdersPanelState(bool fromHouse);

    void SetMainState(UIState state);
    UIState GetMainState() const { return _mainState; }
    void ShowMainState();
    void HideAll(const IPopup* exceptPopup);

private:
    PopupPanel& MainPanel() const;
    PopupPanel* FullScreenPanel(UIState state) const;
    void ShowOverlay(UIState state);
    bool MakeWayForPopup(UIState state, bool direct);

    Views& _views;
    GameUI& _gameUI;
    std::vector<IPopup*> _popups;
    UIState _mainState = UIState::LoadingPopup;
    /// None at first: the town loads quickly, and must not lose the popup that it greets the player with.
    std::optional<double> _showTime;
};

}  // namespace tuckaway
