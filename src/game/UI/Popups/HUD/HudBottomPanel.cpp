/*
 * Sets which bottom buttons are visible and relays their clicks as events of its own, without
 * deciding what a press leads to. The order card is handed out by reference, so the owner drives
 * it directly.
 */
#include "game/UI/Popups/HUD/HudBottomPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Popups/HUD/ExitBtn.h"
#include "game/UI/Popups/HUD/OrderCards.h"

namespace tuckaway {

void HudBottomPanel::Describe(Fields& fields)
{
    fields("_shopBtn", _shopBtn);
    fields("_exitBtn", _exitBtn);
    fields("_orderCards", _orderCards);
    fields("_homeTutorialPointer", _homeTutorialPointer);
    fields("_cheatButton", _cheatButton);
    fields("_cheatButtonLevelUp", _cheatButtonLevelUp);
    fields("_cheatButtonHide", _cheatButtonHide);
}

void HudBottomPanel::Init(bool fromRoom, bool showExit, bool showPointer, bool cheatMode)
{
    _shopBtn->GetNode().SetActive(!fromRoom);
    // The exit needs both flags. With fromRoom true and showExit false, neither the shop nor the
    // exit is shown.
    _exitBtn->GetNode().SetActive(fromRoom && showExit);
    _homeTutorialPointer->SetActive(showPointer);
    for (const auto& cheat : {_cheatButton, _cheatButtonLevelUp, _cheatButtonHide}) {
        cheat->GetNode().SetActive(cheatMode);
    }
}

void HudBottomPanel::SetExitMark(bool mark)
{
    _exitBtn->SetMark(mark);
}

void HudBottomPanel::OnCreated()
{
    _shopBtn->Clicked.Subscribe(this, [this] {
        Log::Info("ON SSSSSSHOP");
        OnShopClick.Raise();
    });
    _exitBtn->OnExitClick.Forward(this, OnExitClick);
    _orderCards->OnOrderClick.Forward(this, OnOrdersClick);
    _cheatButton->Clicked.Forward(this, OnCheatClick);
    _cheatButtonLevelUp->Clicked.Forward(this, OnCheatLevelUpClick);
    // This click raises no event for the owner; it goes straight to the language cheat.
    _cheatButtonHide->Clicked.Subscribe(this, &LocalizationHelper::ChangeLanguageCheat);
}

TUCKAWAY_COMPONENT(HudBottomPanel);

}  // namespace tuckaway
