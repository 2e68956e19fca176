/*
 * Checks look-ups in the game's configuration tables at their edges: ids past the end, levels
 * between entries, unsorted lists and missing keys. Most tests build a small table in code, so
 * that each expected answer can be worked out from its rows, while the characters test reads the
 * shipped configuration. Where a miss should be reported, a log capture is opened just before it
 * and the messages are compared exactly.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteCatalog.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "support/ShippedConfigs.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using enum CharacterId;
using testing::ElementsAre;
using testing::IsEmpty;

// Levels 2 and 3 have no orders, and level 5 has both unique and repeatable ones. The tests below
// count on these gaps and on the order of the rows.
OrdersConfig SmallOrders()
{
    return OrdersConfig({
        {1, 1, true, Farmer, 10, 1, 1, {{Farmer, 1, 3}}},
        {2, 1, false, Farmer},
        {3, 4, true, Kid, 10, 2},
        {4, 4, false, Farmer},
        {5, 5, true, Kid, 10, 4},
        {6, 5, false, Spy},
        {7, 5, false, Baker},
    });
}

std::vector<int> Ids(const std::vector<const OrderConfig*>& orders)
{
    std::vector<int> ids;
    for (const OrderConfig* order : orders) {
        ids.push_back(order->Id);
    }
    return ids;
}

TEST(OrdersConfig, IdsPastTheEndCycleFromTheLastOrderOfTheLevelBelow)
{
    OrdersConfig orders = SmallOrders();
    std::vector<const OrderConfig*> found;
    for (int id = 7; id <= 11; ++id) {
        found.push_back(orders.GetOrderConfig(id, 1));
    }
    // Id 7 is in the table. Beyond it the ids run round 4, 5 and 6, starting from order 4, the
    // last below level 5: id 8 is one past the end and gives 5, 9 gives 6, 10 gives 4 and 11 gives
    // 5 again.
    EXPECT_THAT(Ids(found), ElementsAre(7, 5, 6, 4, 5));

    Log::Capture log;
    EXPECT_EQ(orders.GetOrderConfig(0, 1), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("ERROR TRY GET ORDER CONFIG FOR ID 0"));
}

TEST(OrdersConfig, TheTestMultiplierAppliesAtEveryLookUp)
{
    OrdersConfig orders = SmallOrders();
    // The result is dropped on purpose, as the call itself changes the stored order. The requested
    // count goes from 3 to 9 here and to 27 on the next call, so a look-up with a multiplier above
    // 1 is not a plain read.
    orders.GetOrderConfig(1, 3);
    const OrderConfig* order = orders.GetOrderConfig(1, 3);
    EXPECT_EQ(order->Requests[0].Count, 27);
    EXPECT_EQ(order->RewardsCoins, 40);
}

TEST(OrdersConfig, ALevelGetsAllUniqueOrdersSoFarAndTheNearestRepeatableOnes)
{
    const OrdersConfig orders = SmallOrders();
    EXPECT_THAT(Ids(orders.GetUniqueOrderConfigsByLevel(4)), ElementsAre(1, 3));
    // Level 3 has no orders, so the nearest level below with repeatable ones answers, which is
    // level 1 with order 2. In the same way 99 falls back to level 5, and 0 has nothing below it.
    EXPECT_THAT(Ids(orders.GetNotUniqueOrderConfigsByLevel(3)), ElementsAre(2));
    EXPECT_THAT(Ids(orders.GetNotUniqueOrderConfigsByLevel(99)), ElementsAre(6, 7));
    EXPECT_THAT(orders.GetNotUniqueOrderConfigsByLevel(0), IsEmpty());
    // Order 6 is the first repeatable one of level 5, so its Spy is returned, not the Kid of the
    // unique order 5. Level 3 has no order to go by and gives Hero.
    EXPECT_EQ(orders.GetUnlockPromoteCharacterId(5), Spy);
    EXPECT_EQ(orders.GetUnlockPromoteCharacterId(3), Hero);

    Random random(1);
    std::set<LevelId> drawn;
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(orders.GetRandomLocation(4));
    }
    // Fifty draws at level 4 must bring up both of these locations and no third.
    EXPECT_THAT(drawn, ElementsAre(LevelId::Park, LevelId::Town));
}

TEST(PlayerConfigTown, ALocationOpensOnceAndThenGrows)
{
    constexpr int snow = static_cast<int>(LevelId::Snow);
    // Listed out of level order, so the look-ups cannot rely on the position of a row.
    const PlayerConfigTown levels({
        {.Level = 6, .CharacterId = static_cast<int>(Spy), .OpenLocation = snow, .OpenSubLocation = 2},
        {.Level = 2},
        {.Level = 3, .CharacterId = static_cast<int>(Kid), .OpenLocation = snow, .OpenSubLocation = 1},
    });
    // The location opens at level 3 and grows at 6. Level 5 still has the first size, and level 2,
    // before the opening, gives 1 as well.
    for (const auto& [level, subLevel] : {std::pair{2, 1}, {5, 1}, {6, 2}}) {
        EXPECT_EQ(levels.GetSubLocationByLocationLevelId(LevelId::Snow, level), subLevel) << level;
    }
    EXPECT_EQ(levels.GetSubLocationMaxByLocationLevelId(LevelId::Snow), 2);
    EXPECT_EQ(levels.GetUnlockedLocationByLevelId(3), LevelId::Snow);
    // Level 6 enlarges Snow, which was open already, so it does not count as unlocking a location.
    EXPECT_EQ(levels.GetUnlockedLocationByLevelId(6), LevelId::None);
    EXPECT_EQ(levels.GetNextCharacterAndLevel(0), std::pair(Kid, 3));
    // The search is for a level strictly above the given one: from 3 it passes over the Kid of
    // level 3 and finds Spy at 6. After the last character it gives Hero and 0.
    EXPECT_EQ(levels.GetNextCharacterAndLevel(3), std::pair(Spy, 6));
    EXPECT_EQ(levels.GetNextCharacterAndLevel(6), std::pair(Hero, 0));
}

TEST(DailyQuestConfig, TheLastMilestoneTakesTheWholeMonth)
{
    const DailyQuestConfig daily({{7}, {14}, {28}}, {}, {}, {}, 0, 0);
    // `expected` counts milestones from 1, with 0 for none. The last one, listed as 28, falls due
    // on the month's final day: 28 days are not enough in a month of 30, but they are in one of
    // 28. Eight days match no milestone exactly.
    for (const auto& [days, month, expected] :
         {std::tuple{14, 30, 2}, {28, 30, 0}, {30, 30, 3}, {28, 28, 3}, {8, 31, 0}}) {
        int index = -1;
        const DailyQuestRewards* milestone = daily.GetDailyReward(days, month, index);
        EXPECT_EQ(index, expected) << days << " of " << month;
        EXPECT_EQ(milestone, expected == 0 ? nullptr : &daily.Rewards()[expected - 1]);
    }
    EXPECT_EQ(daily.GetCompletedChallenges(14), 2);
}

TEST(DiaryConfig, ThresholdsCountInAscendingOrderHoweverTheyAreListed)
{
    const DiaryConfig diary({{Kid, {{8}, {3}, {15}}}});
    // The next threshold is strictly above the number taken, so 3 leads to 8. Once the last is
    // reached, 15 stays the answer.
    for (const auto& [taken, next] : {std::pair{0, 3}, {3, 8}, {15, 15}}) {
        EXPECT_EQ(diary.NextRewardForPersonage(Kid, taken), next);
    }
    // In ascending order 8 comes second, after 3, although it is listed first.
    EXPECT_EQ(diary.GetRewardConfigProgressByCharacterAndCount(Kid, 8), 2);

    Log::Capture log;
    // A count without a reward gives null and logs nothing; only the unknown character on the next
    // line leaves a message.
    EXPECT_EQ(diary.GetRewardConfigByCharacterAndCount(Kid, 4), nullptr);
    EXPECT_EQ(diary.NextRewardForPersonage(Spy, 0), -1);
    EXPECT_THAT(log.errors, ElementsAre("Couldn't find personage - Spy in diary config"));
}

TEST(CharactersConfig, ItemsCountFromOneAndMissesAreLogged)
{
    ShippedConfigs configs;
    SpriteCatalog catalog(BakedContent() / "art");
    // The catalog is bound before CharactersConfig is requested, and the icon look-ups below
    // return pictures by their names in it.
    configs.container.BindInstance(catalog);
    const auto& characters = configs.Get<CharactersConfig>();

    Log::Capture log;
    EXPECT_EQ(characters.GetCharacterItemIcon(Farmer, 1).Name(), "items/farmer/watering-can");
    EXPECT_EQ(characters.GetCharacterItemIcon(Farmer, 6).Name(), "items/farmer/milk-can");
    // The pause view of his special order shows its one line.
    EXPECT_EQ(characters.GetCharacterItemIcon(Mayor, 1).Name(), "kinds/garbage/crushed-can");
    // Valid ids run from 1 to 6, so 0 and 7 are the nearest misses on either side. Each gives an
    // empty sprite and one error.
    EXPECT_FALSE(characters.GetCharacterItemIcon(Farmer, 0));
    EXPECT_FALSE(characters.GetCharacterItemIcon(Farmer, 7));
    EXPECT_THAT(log.errors, ElementsAre("CANT FIND ITEM WITH ID 0 CHARACTER FOR Farmer",
                                        "CANT FIND ITEM WITH ID 7 CHARACTER FOR Farmer"));
}

}  // namespace
}  // namespace tuckaway
