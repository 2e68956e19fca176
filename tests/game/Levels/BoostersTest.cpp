/*
 * Plays real levels and presses the hint, compass and magnet buttons, checking what each costs,
 * what it points out or collects, and what remains when the player leaves midway. StartInOrder
 * puts the player in a level with an order, whose TakenCount is the measure of items found. Remote
 * values that change a booster have to be set before that start. Several tests tap and leave
 * without a pause, to catch a booster while it is still at work.
 */
#include "game/Levels/Boosters/Boosters.h"

#include "game/UI/HintRing.h"
#include "game/UI/Popups/GamePanel/Boosters/CompassBoosterView.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoostersTest : public LevelTest {
protected:
    int Owned(BoosterType booster) { return Player().GetBoosterCount(booster); }

    // Counts items that blink or carry the hint ring; one that does both counts once.
    int CountPointedOut()
    {
        return static_cast<int>(std::ranges::count_if(Spawner().CollectableItems(), [&](const Ref<ICollectable>& item) {
            return item->GetItem().InBlink() || View<HintRing>().CheckCurrentItemTransform(item->GetTargetTransform());
        }));
    }

    /// With no pause between the two, unlike `Press`.
    void TapAndLeave(const std::string& button)
    {
        ASSERT_TRUE(Game().TapIfThere(button));
        ASSERT_TRUE(Game().TapIfThere("Home"));
        AwaitScene(StateMashineStateType::House);
        // Gives anything still running time to end in the house, so that what it left behind would
        // show.
        Game().Wait(3);
    }
};

TEST_F(BoostersTest, AHintIsPaidOnceForEachItemWhichThenNeedsNoEnergy)
{
    StartInOrder();
    const int hints = Owned(BoosterType::Hint);
    // The second press points at the same item again and is free, so both rounds expect one hint
    // spent.
    for (int presses = 0; presses < 2; ++presses) {
        Press("Hint");
        Game().Wait(1);
        EXPECT_EQ(CountPointedOut(), 1);
        EXPECT_EQ(Owned(BoosterType::Hint), hints - 1);
    }

    // Without energy the find can succeed only because the hint has already paid for this item.
    // The next hint is for another item and costs again.
    SetEnergy(0);
    FindItem();
    EXPECT_EQ(order->TakenCount(), 1);
    EXPECT_EQ(CountPointedOut(), 0);
    Press("Hint");
    EXPECT_EQ(Owned(BoosterType::Hint), hints - 2);
}

TEST_F(BoostersTest, WithNoneLeftTheHintOffersAnAdvertAndTheOthersTheShop)
{
    StartInOrder();
    for (const BoosterType booster : MembersOf<BoosterType>()) {
        // The work is in the condition: UseBooster spends one and answers false when none is left.
        while (Player().UseBooster(booster)) {
        }
    }
    Press("Hint");
    WatchAdvert();
    // The advert gives a hint but does not use it, so nothing is pointed out yet.
    EXPECT_EQ(Owned(BoosterType::Hint), 1);
    EXPECT_EQ(CountPointedOut(), 0);

    for (const char* button : {"Compass", "Magnet"}) {
        Press(button);
        EXPECT_TRUE(View<ShopPanel>().IsActive()) << button;
        Press("Close");
    }
    EXPECT_THAT(TakeEvents("use_hint"), IsEmpty());
}

TEST_F(BoostersTest, TheCompassRunsForItsTimeWhichStandsStillInTheSettings)
{
    // Has to come before the level starts. The compass then runs for 6 seconds.
    SetRemoteValues(R"({"hint_compas_time": 6})");
    StartInOrder();
    const int compasses = Owned(BoosterType::Compas);
    Press("Compass");
    Press("Compass");
    EXPECT_EQ(Owned(BoosterType::Compas), compasses - 1);
    EXPECT_EQ(CountPointedOut(), 1);
    EXPECT_THAT(EventTexts(TakeEvents("use_hint")),
                ElementsAre(fmt::format(R"(use_hint {{"hint_id":"Compas","order_id":{},"location_id":"1_1"}})",
                                        order->GetId())));

    Press("Settings");
    // Longer than the whole 6 seconds, so the compass can still be active only if its time stood
    // still. The 5 seconds after closing are enough because the presses before have used part of
    // it.
    Game().Wait(10);
    Press("Close");
    EXPECT_TRUE(Get<Boosters>().IsActive(BoosterType::Compas));
    Game().Wait(5);
    EXPECT_FALSE(Get<Boosters>().IsActive(BoosterType::Compas));
    EXPECT_EQ(CountPointedOut(), 0);
}

TEST_F(BoostersTest, MagnetsTakeThreeItemsEachAndCanWinTheLevel)
{
    // Each magnet takes three items and the last one what is left: a total of 7 would go 3, 6, 7.
    // Nine magnets are enough for 27 items.
    SetRemoteValues(R"({"hint_start_magnet": 9, "max_items_on_field": 4})");
    StartInOrder();
    const int total = order->LastCount();
    int uses = 0;
    while (!Level().Completed()) {
        Press("Magnet");
        Game().Wait(3);
        // An ASSERT, because a magnet that took nothing would otherwise keep the loop from ending.
        ASSERT_EQ(order->TakenCount(), std::min(total, 3 * ++uses));
    }
    EXPECT_TRUE(order->IsAllCollect());
    EXPECT_EQ(Owned(BoosterType::Magnet), 9 - uses);
}

TEST_F(BoostersTest, LeavingInMidFlightKeepsTheFind)
{
    StartInOrder();
    FindItem();
    ASSERT_TRUE(Game().TapIfThere("Home"));
    AwaitScene(StateMashineStateType::House);
    Game().Wait(3);
    EXPECT_EQ(order->TakenCount(), 1);
}

TEST_F(BoostersTest, LeavingInMidHintOrMidCompassLeavesNothingBehind)
{
    StartInOrder();
    TapAndLeave("Hint");
    // A hint cut short must give back the lock it holds on dragging the camera.
    EXPECT_FALSE(Get<ICameraController>().IsLockDrag());

    EnterOrder();
    // The reference is kept through leaving and entering again, so it relies on the panel's node
    // staying alive in between.
    const Node& needle = View<GamePanel>().GetNode().GetInChildren<CompassBoosterView>(true)->GetNode();
    TapAndLeave("Compass");
    EnterOrder();
    EXPECT_FALSE(needle.IsActive());
    EXPECT_EQ(CountPointedOut(), 0);
}

TEST_F(BoostersTest, WhatAMagnetTookCountsWhenThePlayerLeavesOrQuits)
{
    StartInOrder(5);
    const int id = order->GetId();
    // More than six items, so that two magnets cannot complete the order.
    ASSERT_GT(order->LastCount(), 6);
    TapAndLeave("Magnet");
    EXPECT_EQ(order->TakenCount(), 3);

    EnterOrder();
    ASSERT_TRUE(Game().TapIfThere("Magnet"));
    // Starts the game again while the magnet is still at work. The order is then looked up by its
    // id, since the old reference belongs to the game before: 3 and 3 make 6.
    Start();
    EXPECT_EQ(Get<OrdersModel>().FindOrder(id)->TakenCount(), 6);
}

}  // namespace
}  // namespace tuckaway
