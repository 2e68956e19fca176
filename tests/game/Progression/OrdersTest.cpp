/*
 * Checks single orders first and then the queue that hands them out. The Order tests build an
 * order from TwoItems and a saved state, with no game around it. The OrdersModel tests run on the
 * small tables of SmallTownTest, which a test may edit through orderRows and levelRows, but only
 * before the game starts. From there they complete orders or add experience and read back the
 * queue, the rewards and the reported events.
 */
#include "game/Configs/GameConfiguration.h"
#include "game/Progression/SmallTownTest.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Asks for three each of items 1 and 4. The saved states below list an item's id, the number found
// and the number needed.
const OrderConfig TwoItems{5, 0, true, CharacterId::Baker, 70, 1, 1, {{{}, 1, 3}, {{}, 4, 3}}};

TEST(Order, RemembersWhichItemWasLeftLast)
{
    Order order(TwoItems, false, {.Items = {{1, 1, 3}, {4, 2, 3}}});
    // Item 9 is not part of the order and is ignored. The find of item 4 completes it at 3 of 3,
    // which makes 1 + 3 = 4 taken.
    order.AddCounter(9);
    order.AddCounter(4);
    EXPECT_EQ(order.LastItemId(), 0);
    EXPECT_EQ(order.TakenCount(), 4);

    // Item 1 now has 2 of 3, so a single find is missing in the whole order, and its id is
    // remembered.
    order.AddCounter(1);
    EXPECT_EQ(order.LastItemId(), 1);
    EXPECT_TRUE(order.OnlyOneItemLast());
    EXPECT_EQ(order.GetTask(1)->CharacterId, CharacterId::Baker);
}

TEST(Order, RestoredWithEverythingFoundItHasOneItemLeft)
{
    // An order saved with everything found could never be finished by a find, so one item is put
    // back to 2 of 3. It is the item that was remembered as last, or the first of the order when
    // that id, like 9 here, is not in it.
    for (const auto [lastItemId, shortItem] : {std::pair{4, 4}, {9, 1}}) {
        const Order order(TwoItems, false, {.Items = {{1, 3, 3}, {4, 5, 3}}, .LastItemId = lastItemId});
        EXPECT_EQ(order.LastCount(), 1);
        EXPECT_EQ(order.GetTask(shortItem)->CollectCount, 2);
    }
}

TEST(Order, AddsUpOnlyVisitsThatBeganAndKeepsItsFirstSublevel)
{
    const DateTime noon(2026, 3, 17, 12);
    Order order(TwoItems, true, {});
    // Closing a visit that never began adds no time.
    order.CloseOrder(noon);
    EXPECT_EQ(order.GetCompleteTime(), 0);

    order.StartOrder(2, noon);
    // A visit counts in whole seconds: 10.9 gives 10, and with the 5 of the second visit that
    // makes 15. The second visit asks for sublevel 3, but the order stays in the one it began
    // with.
    order.CloseOrder(noon.AddSeconds(10.9));
    order.StartOrder(3, noon.AddHours(1));
    order.CloseOrder(noon.AddHours(1).AddSeconds(5));
    EXPECT_EQ(order.GetCompleteTime(), 15);
    EXPECT_EQ(order.Sublevel(), 2);
}

class OrdersModelTest : public SmallTownTest {};

TEST_F(OrdersModelTest, ANewGameKeepsTheSecondCopyOfItsFirstOrder)
{
    Start();
    // Other tests play right after Start(), so this is a repeated Init(); it must not put order 1
    // into the queue again.
    Orders().Init();
    EXPECT_THAT(Queue(), ElementsAre(1));
    EXPECT_EQ(Orders().CurrentOrder()->OrderName(), "level_2");
    EXPECT_EQ(Orders().TeaserOrderId(), 4);
    EXPECT_TRUE(Orders().GetSaveData().MigratedToNewMeta);
    EXPECT_FALSE(Orders().GetMigrationBuildingsParts());
}

TEST_F(OrdersModelTest, WithoutTheTutorialLevelTheGameOpensOnOrderTwo)
{
    StartNewGame();
    // The setting has to be changed before Init(), which picks the opening order. Order 1 then
    // counts as completed although it was not played, but it does not count towards the current
    // level.
    Codec<GameConfiguration>::Read(ParseJson(R"({"_showFirstTutorialLevel": false})"), Get<GameConfiguration>(),
                                   Stored);
    Orders().Init();
    EXPECT_THAT(Queue(), ElementsAre(2));
    EXPECT_EQ(Orders().CurrentOrderId(), 2);
    EXPECT_EQ(Orders().CompletedCount(), 1);
    EXPECT_EQ(Orders().GetSaveData().CompletedLevelsCountOnCurrentLevel, 0);
}

TEST_F(OrdersModelTest, CompletingPaysThenRefillsThenCounts)
{
    Start();
    std::vector<std::string> heard;
    // The name is captured by value because the handler outlives this call. The completed count is
    // read when the event arrives, which shows on which side of the increase each event lies.
    const auto note = [&](auto& event, const char* name) {
        event.Subscribe(&listener,
                        [&, name] { heard.push_back(fmt::format("{} {}", name, Orders().CompletedCount())); });
    };
    note(Player().CoinsChanged, "coins");
    note(Orders().OrderRemoved, "removed");
    note(Orders().OrderAdded, "added");
    note(Orders().OrderCompleted, "completed");
    note(Orders().Changed, "changed");

    // Order 77 is not in the queue, so this call leaves no trace among the events heard.
    Orders().CompleteOrder(77);
    Orders().CompleteOrder();
    EXPECT_THAT(heard, ElementsAre("coins 0", "removed 0", "added 0", "completed 1", "changed 1"));
    EXPECT_EQ(Player().Coins(), 100);

    // No order is current any more. The call has to throw before it pays, so the coins stay at
    // 100.
    EXPECT_THROW(Orders().CompleteOrder(), std::logic_error);
    EXPECT_EQ(Player().Coins(), 100);
}

TEST_F(OrdersModelTest, ReportsAnOrderThatIsLeftAndThenWon)
{
    Start(R"({"showInterAfterOrder1OrBefore0": 0, "show_inter_after_order": 0})");
    Orders().StartOrder(1, 1);
    EXPECT_FALSE(Player().CanTryInterstitalAds());
    TakeEvents();
    Run(3.5);
    Orders().SetOrderInPlay(false, true);
    EXPECT_THAT(
        TakeEventTexts(),
        ElementsAre(
            R"(order_exit {"order_id":1,"unique":true,"reward":100,"pers_id":7,"location_id":"1_1","sequence":0})",
            HasSubstr(R"("level_name":"level_2","level_type":"common","soft_reward":100,"result":"leave")")));

    Orders().StartOrder(1, 1);
    // The visits of 3.5 and 2.5 seconds count as 3 + 2 = 5, since each is cut to whole seconds
    // before they are added up.
    Run(2.5);
    Orders().CompleteOrder();
    EXPECT_THAT(TakeEventTexts("order_complete"), ElementsAre(HasSubstr(R"("sequence":0,"time":5})")));
    EXPECT_EQ(Orders().GetSaveData().StartedLevelsCount, 2);

    Run(4.5);
    Orders().SendAnalitycs("order_start", *Orders().FirstOrder(), true, false, true, true);
    EXPECT_THAT(TakeEventTexts("order_start"), ElementsAre(HasSubstr(R"("proceed":false,"launch_time":4,"level":0})")));
    Orders().StartOrder(2, 1);
    EXPECT_TRUE(Player().CanTryInterstitalAds());
}

TEST_F(OrdersModelTest, AUniqueOrderWaitsForItsCharacterAndHoldsUpThoseBehindIt)
{
    Start();
    CompleteAnOrder();
    Player().AddXP(100);
    EXPECT_THAT(Queue(), ElementsAre(2, 4));
    EXPECT_THAT(Orders().GetAvailableCharacters(), ElementsAre(Farmer, OldWomen));

    Orders().CompleteOrder(2);
    EXPECT_THAT(Queue(), ElementsAre(4, 7));
    Orders().CompleteOrder(4);
    EXPECT_THAT(Queue(), ElementsAre(7, 5));
    // FirstOrder() is not simply the head of the queue: 7 stands before 5 here, yet 5 is the one
    // returned.
    EXPECT_EQ(Orders().FirstOrder()->GetId(), 5);
    Orders().CompleteOrder(7);
    EXPECT_THAT(Queue(), ElementsAre(5, 6));
}

TEST_F(OrdersModelTest, ARepeatedOrderGrowsUntilTheNextLevel)
{
    orderRows = {Row(1, 0, true, Farmer), Row(2, 0, false, Farmer, 0)};
    levelRows = {Level(0, 0, 1, Farmer, LevelId::Park, 1), Level(1, 100, 1, Hero, LevelId::None, 0)};
    // Equal minimum and maximum take the chance out of the growth, which makes the results below
    // exact.
    Start(R"({"not_unique_items_chance_min": 50, "not_unique_items_chance_max": 50,
              "not_unique_price_chance_min": 25, "not_unique_price_chance_max": 25})");
    std::set<int> itemsSeen;
    const auto next = [&] {
        CompleteAnOrder();
        const Order& order = *Orders().FirstOrder();
        EXPECT_NE(order.Requests()[0].ItemId, order.Requests()[1].ItemId);
        EXPECT_EQ(order.LevelId(), LevelId::Park);
        itemsSeen.insert(order.Requests()[0].ItemId);
        return std::vector{order.Requests()[0].NeedCount, order.Requests()[1].NeedCount, order.Reward()};
    };

    EXPECT_THAT(next(), ElementsAre(3, 2, 100));
    // Half as much again turns 3 and 2 into 4.5 and 3, and the 4.5 comes out as 4; the price grows
    // by a quarter to 125. The copies do not build on each other, so the fortieth equals the
    // first. So many are drawn to let each of the six items turn up in first place.
    for (int copy = 0; copy < 40; ++copy) {
        EXPECT_THAT(next(), ElementsAre(4, 3, 125));
    }
    EXPECT_THAT(itemsSeen, ElementsAre(1, 2, 3, 4, 5, 6));
    Player().AddXP(100);
    EXPECT_THAT(next(), ElementsAre(3, 2, 100));
}

TEST_F(OrdersModelTest, TheTeaserShowsTwoLevelsAheadOnceAnOrderIsDoneAndJoinsAFullQueue)
{
    levelRows[3].OrdersQueueLength = 1;
    Start();
    Player().AddXP(100);
    // An id of 0 means that there is no teaser. The new level alone does not bring one; an order
    // has to be completed as well.
    EXPECT_EQ(Orders().TeaserOrderId(), 0);
    CompleteAnOrder();
    CompleteAnOrder();
    EXPECT_EQ(Orders().TeaserOrderId(), 9);

    Player().AddXP(500);
    // The teaser's order enters the queue once and stops being the teaser, though the queue is
    // meant to hold a single order.
    EXPECT_EQ(std::ranges::count(Queue(), 9), 1);
    EXPECT_EQ(Orders().TeaserOrderId(), 0);
}

TEST_F(OrdersModelTest, ASaveWhoseOrdersCannotBePlayedGetsNewOnes)
{
    orderRows.erase(orderRows.begin() + 1);
    StartNewGame();
    // Each saved order is unusable in its own way: one has no row in the table, one asks for item
    // 7, and one names sublevel 9. They are dropped with an error each, and Init() fills the empty
    // queue from the table.
    Orders().SetFromSave(FromJson<OrdersSaveData>(R"({"LastStartedOrderId": 2, "CompletedLevelsCount": 5,
        "MigratedToNewMeta": true, "ForceUpgradeStart": 4, "Orders": [{"OrderId": 2},
        {"OrderId": 1, "Items": [{"ItemId": 7, "NeedCount": 1}]}, {"OrderId": 4, "Started": true, "Sublevel": 9}]})"));
    EXPECT_EQ(log.errors.size(), 3u);

    Orders().Init();
    EXPECT_THAT(Queue(), ElementsAre(3));
    EXPECT_THAT(Orders().GetAvailableCharacters(), ElementsAre(Farmer));
    EXPECT_THAT(TakeEventTexts("force_upgrade_done"), ElementsAre(R"(force_upgrade_done {"level":0})"));
}

TEST_F(OrdersModelTest, TheTutorialReportsOnlyTheFirstOrders)
{
    Start();
    Get<Tutorial>().CompleteFirstItemClicked();
    CompleteAnOrder();
    // These are the second, third and fourth orders. The steps end with the start of the third, so
    // its finish and the whole fourth order go unreported.
    for (int order = 0; order < 3; ++order) {
        Orders().StartOrder(Queue().front(), 1);
        CompleteAnOrder();
    }

    std::vector<std::string> steps;
    for (const Value& event : TakeEvents("tutorial")) {
        steps.push_back(event["parameters"]["step_name"].AsText());
    }
    EXPECT_THAT(steps,
                ElementsAre("step_3_first_item_click", "step_4_first_order_finished", "step_10_second_order_start",
                            "step_12_second_order_finish", "step_14_third_order_start"));
}

}  // namespace
}  // namespace tuckaway
