#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"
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
    gameUI.ShowShopPanel(ShopType::All);
    Game().Wait(0.14);
    EXPECT_FALSE(View<ShopPanel>().IsActive());
    EXPECT_TRUE(View<ActionsPanel>().IsActive());

    time.SetUtcNow(time.UtcNow().AddHours(-1));
    gameUI.ShowShopPanel(ShopType::All);
    Game().Wait(0.1);
    EXPECT_TRUE(View<ShopPanel>().IsActive());
}

}  // namespace
}  // namespace tuckaway
