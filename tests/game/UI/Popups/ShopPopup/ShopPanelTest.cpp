/*
 * Plays the shop by tapping its buttons in a running game, then compares what is on the screen
 * with the player's gems, energy and boosters. Each test starts the game in town, offline or in an
 * order, and sets the balances it needs. OpenGoods leads to the goods, except in the last test,
 * which reaches the shop from the window shown when energy runs out.
 */
#include "game/Configs/ShopConfig.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

class ShopPanelTest : public LobbyTest {
protected:
    void OpenGoods()
    {
        Press("Shop");
        Press("MoreOffers");
    }
};

TEST_F(ShopPanelTest, EveryBoosterPackCostsItsPriceAndOneGemLessBuysNothing)
{
    StartInTown();
    OpenGoods();
    const std::pair<const char*, const char*> cards[] = {
        {"FewHints", "lamp_1"},         {"ManyHints", "lamp_2"},    {"FewCompasses", "compass_1"},
        {"ManyCompasses", "compass_2"}, {"FewMagnets", "magnet_1"}, {"ManyMagnets", "magnet_2"},
    };
    for (const auto& [card, id] : cards) {
        SCOPED_TRACE(card);
        const ShopBoosterItem& pack = *Get<ShopConfig>().GetSimpleBoosterItemById(id);
        const int price = static_cast<int>(pack.Price);
        const int owned = Player().GetBoosterCount(pack.BoosterType);

        // One gem short comes first: a refused purchase must leave the boosters as they were, so
        // `owned` still holds for the paid half.
        SetGems(price - 1);
        Press(card);
        EXPECT_TRUE(Shows("Not enough gems"));
        EXPECT_EQ(Player().Gems(), price - 1);
        EXPECT_EQ(Player().GetBoosterCount(pack.BoosterType), owned);
        // Gives the refusal time to leave the screen, or the EXPECT_FALSE below would still find
        // its text.
        Game().Wait(2);

        SetGems(price);
        Press(card);
        EXPECT_FALSE(Shows("Not enough gems"));
        EXPECT_TRUE(Shows(fmt::format("+{}", pack.BoosterCount)));
        EXPECT_EQ(Player().Gems(), 0);
        EXPECT_EQ(Player().GetBoosterCount(pack.BoosterType), owned + pack.BoosterCount);
    }
}

TEST_F(ShopPanelTest, EachRefillOfTheDayComesOnTopAndCostsMore)
{
    StartInTown();
    SetGems(500);
    SetEnergy(7);
    OpenGoods();

    Press("EnergyForGems");
    EXPECT_TRUE(Shows("45"));
    Press("EnergyForGems");
    Game().Wait(1);

    // Two refills add 200 to the 7 already there, and at 30 and then 45 gems they leave 425 of the
    // 500.
    EXPECT_EQ(WholeEnergy(), 207);
    EXPECT_EQ(Player().Gems(), 500 - 30 - 45);
    EXPECT_TRUE(Shows("425"));
}

TEST_F(ShopPanelTest, AnAdvertClosesTheShopAndPaysOnlyWhenWatchedToItsEnd)
{
    StartInTown();
    SetEnergy(7);

    OpenGoods();
    Press("EnergyForAdvert");
    Press("CloseAdvert");
    EXPECT_EQ(WholeEnergy(), 7);

    OpenGoods();
    Press("EnergyForAdvert");
    WatchAdvert();
    EXPECT_EQ(WholeEnergy(), 37);
    EXPECT_TRUE(Offers("Orders"));
}

TEST_F(ShopPanelTest, OfflineItSaysSoAndARequestThatFoundNoAdvertIsNotPaidLater)
{
    StartOffline();
    SetEnergy(7);
    OpenGoods();
    Press("EnergyForAdvert");
    EXPECT_TRUE(Shows("No connection"));
    Press("Ok");

    OpenGoods();
    dynamic_cast<DesktopDevice&>(Get<IDevice>()).SetReachable(true);
    ASSERT_TRUE(Game().TapIfThere("EnergyForAdvert"));
    Game().Wait(0.5);
    ASSERT_FALSE(Offers("CloseAdvert"));
    Press("Close");

    // By then the failed load has been tried again.
    Game().Wait(70);
    // Set again because energy may have changed during the long wait. One advert adds 30, so a
    // late payment for the earlier request would show as more than 37.
    SetEnergy(7);
    Press("AddEnergy");
    Press("WatchAdvert");
    WatchAdvert();
    EXPECT_EQ(WholeEnergy(), 37);
}

TEST_F(ShopPanelTest, ClosingItOverAFinishedLevelBringsTheOrdersBack)
{
    StartInOrder(3);
    FindAll();
    Press("Collect");
    // Too little energy to play and no gems to buy more, so the way on leads through the energy
    // window to the shop.
    SetEnergy(1);
    SetGems(0);

    Press("Play");
    EXPECT_TRUE(Shows("Out of energy"));
    Press("BuyEnergy");
    Press("ToShop");
    EXPECT_TRUE(Shows("Where to earn gems"));
    Press("Close");

    EXPECT_TRUE(Offers("Play"));
}

}  // namespace
}  // namespace tuckaway
