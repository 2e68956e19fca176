/*
 * Checks when a change of screen is accepted and when it is refused. The first test goes through
 * GameUI and moves the device clock between two requests; the second drives a state machine of its
 * own over the game's real views.
 */
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"
#include "game/UI/UIStateMashine/UIStateMashine.h"
#include "game/UI/Views.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

using ScreenChangeTest = LobbyTest;

TEST_F(ScreenChangeTest, ASecondScreenIsRefusedForAMomentOfRealTimeWhateverTheDeviceClockSays)
{
    StartInTown();
    auto& gameUI = View<GameUI>();
    gameUI.ShowAddEnergyPanel();
    Game().Wait(0.2);
    // Asked for 0.2 s after the first screen, the shop is refused; asked for again at about 0.34
    // s, it opens.
    gameUI.ShowShopPanel(ShopType::All);
    Game().Wait(0.14);
    EXPECT_FALSE(View<ShopPanel>().IsActive());
    EXPECT_TRUE(View<ActionsPanel>().IsActive());

    // If the refusal were timed by this clock, an hour back would keep the shop shut.
    time.SetUtcNow(time.UtcNow().AddHours(-1));
    gameUI.ShowShopPanel(ShopType::All);
    Game().Wait(0.1);
    EXPECT_TRUE(View<ShopPanel>().IsActive());
}

TEST_F(ScreenChangeTest, AStateThatNoScreenDeclaresIsRefusedAndDoesNotHoldUpTheNext)
{
    StartInTown();
    Views views{Get<UiService>()};
    UIStateMashine machine(views, View<GameUI>());
    // The end, past it, and before the first.
    const auto pastTheEnd = static_cast<UIState>(static_cast<int>(UIState::Empty) + 1);
    for (const auto state : {UIState::Empty, pastTheEnd, static_cast<UIState>(-1)}) {
        EXPECT_THROW(machine.SetState(state, false), std::out_of_range) << ToString(state);
    }
    // The same machine must still take a real state after three throws.
    EXPECT_TRUE(machine.SetState(UIState::DiaryPanel, false));
    Game().Wait(0.1);
    EXPECT_TRUE(View<DiaryPanel>().IsActive());
}

}  // namespace
}  // namespace tuckaway
