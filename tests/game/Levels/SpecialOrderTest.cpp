/*
 * Plays one special order through its level in two visits, with Start() called again in between:
 * the first visit stops after two finds and the second takes the rest. Energy and coins are noted
 * before the first visit, so a second charge or a second payout would show up against the same
 * figures.
 */
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

class SpecialOrderTest : public LevelTest {
protected:
    const SpecialOrderData& Special() { return Get<SpecialOrderModel>().Data(); }

    void OpenIt()
    {
        Press("Orders");
        Press("PlaySpecial");
        AwaitLevel();
    }
};

TEST_F(SpecialOrderTest, ItCostsEnergyOnceKeepsItsFindsAndPaysOnce)
{
    Prepare([](ModelPlayer& player) {
        player.SkipLessons();
        player.playsSideFeatures = false;
        player.PlayUntil([&] { return player.Get<SpecialOrderModel>().Data().Active; });
        player.Away(4);
    });
    Start();
    const int coins = Player().Coins();
    const int reward = Special().Reward;
    const float energy = Player().Energy() - static_cast<float>(Get<GameConfiguration>().EnergySpend());

    OpenIt();
    EXPECT_NEAR(Player().Energy(), energy, 0.5);
    EXPECT_EQ(Spawner().CollectableItems().size(), 15u);
    FindItem();
    FindItem();
    Game().Wait(2);

    Start();
    OpenIt();
    EXPECT_GE(Player().Energy(), energy);
    // 15 items less the two found on the first visit.
    EXPECT_EQ(Spawner().CollectableItems().size(), 13u);
    FindAll();
    Press("NoThanks");
    EXPECT_EQ(Player().Coins(), coins + reward);

    Start();
    // A further Start() would reveal a reward that is paid again on loading.
    EXPECT_EQ(Player().Coins(), coins + reward);
    EXPECT_FALSE(Special().Active);
    EXPECT_EQ(Get<DiaryModel>().GetCharacterDiaryData(CharacterId::Mayor)->CompleteOrdersCount, 1);
}

}  // namespace
}  // namespace tuckaway
