/*
 * Checks when a special order is offered, where it leads, how a new day shows or hides it, and how
 * a finished but unclaimed one loads. Offers are driven through the ordinary orders: completing
 * those makes an offer active, and completing the offer starts the next count.
 */
#include "game/Progression/SmallTownTest.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"

namespace tuckaway {
namespace {

class SpecialOrderTest : public SmallTownTest {
protected:
    SpecialOrderModel& Special() { return Get<SpecialOrderModel>(); }

    // Returns 0 when an offer is already active. The cap of 20 ends the loop if no offer ever
    // comes, and the caller's comparison then fails.
    int OrdersUntilOffer()
    {
        int count = 0;
        for (; !Special().Data().Active && count < 20; ++count) {
            CompleteAnOrder();
        }
        return count;
    }
};

TEST_F(SpecialOrderTest, ComesAfterItsOrdersAndVisitsEveryLocationInTurn)
{
    Start(R"({"specorder_start": 5, "specorder_next_min": 3, "specorder_next_max": 6,
              "specorder_reward_min": 100, "specorder_reward_max": 101})");
    // 600 XP reaches level 3, so the Park is at sublevel 2 when the first offer picks it.
    Player().AddXP(600);
    EXPECT_EQ(OrdersUntilOffer(), 5);
    EXPECT_EQ(Special().Data().LevelId, LevelId::Park);
    EXPECT_EQ(Special().Data().Sublevel, 2);

    const int coins = Player().Coins();
    Special().Complete();
    EXPECT_EQ(Player().Coins(), coins + 100);
    EXPECT_TRUE(Special().Available());

    std::set<int> gaps;
    for (int rotation = 0; rotation < 10; ++rotation) {
        std::set<LevelId> visited;
        for (int offer = 0; offer < 3; ++offer) {
            gaps.insert(OrdersUntilOffer());
            visited.insert(Special().Data().LevelId);
            Special().Complete();
        }
        // A set holds its values in enum order, so this proves that three offers in a row reach
        // three different locations, not the order in which they came.
        EXPECT_THAT(visited, testing::ElementsAre(LevelId::Park, LevelId::Town, LevelId::Snow));
    }
    // The upper bound is exclusive: 3 to 6 gives gaps of 3, 4 or 5, just as the reward of 100 to
    // 101 above is exactly 100.
    EXPECT_THAT(gaps, testing::ElementsAre(3, 4, 5));
}

TEST_F(SpecialOrderTest, ANewDayIsAnotherDayOfTheMonth)
{
    // The saved offer began on 31 December. On 1 January it is hidden, yet on 31 January it stays,
    // because the day of the month is the same. Without an active offer, a new day brings one
    // after 9 orders but not after 4, as the start value is 5.
    const struct {
        bool wasActive;
        DateTime now;
        int completedOrders;
        bool isActive;
    } cases[] = {
        {true, {2026, 12, 31, 23}, 9, true},   {true, {2027, 1, 1}, 9, false}, {true, {2027, 1, 31}, 9, true},
        {false, {2026, 12, 31, 23}, 9, false}, {false, {2027, 1, 1}, 9, true}, {false, {2027, 1, 1}, 4, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", row.wasActive, row.now));
        time.SetUtcNow(row.now);
        StartNewGame(R"({"specorder_start": 5, "specorder_new_day": true, "specorder_newday_hide": true})");
        OrdersSaveData orders;
        orders.CompletedLevelsCount = row.completedOrders;
        Orders().SetFromSave(orders);
        SpecialOrderData saved;
        saved.Active = row.wasActive;
        saved.StartTime = DateTime(2026, 12, 31, 8);
        Special().SetFromSave(saved);

        Orders().Init();
        EXPECT_EQ(Special().Data().Active, row.isActive);
        // Hiding the offer records the 9 orders completed so far; the other rows leave the count
        // at 0.
        EXPECT_EQ(Special().Data().LastCompleteOrdersCount, row.wasActive && !row.isActive ? 9 : 0);
    }
}

TEST_F(SpecialOrderTest, SavedBeforeTheWinItHasOneItemLeft)
{
    StartNewGame();
    // The collection is already full at 15 of 15, and it must still report one item left.
    Special().SetFromSave(FromJson<SpecialOrderData>(R"({"Active": true, "CollectCount": 15, "NeedCollect": 15})"));
    EXPECT_TRUE(Special().OnlyOneItemLast());
}

}  // namespace
}  // namespace tuckaway
