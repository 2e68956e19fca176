/*
 * Checks how input on the field is told apart as a find, a miss, a drag or nothing, and what each
 * costs in energy and events. The first suite runs twice, with collecting on press and on release.
 * The `FieldTest` cases set their own values and cover an unusual item hierarchy and a field of
 * one item that empties and refills.
 */
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::SizeIs;

class LevelTapsTest : public LevelTest, public testing::WithParamInterface<bool> {
protected:
    // The constructor runs before the test body, so the values are in place when the level starts.
    // Doubled braces print as single ones.
    LevelTapsTest()
    {
        SetRemoteValues(fmt::format(R"({{"collect_on_tap": {}, "max_items_on_field": 3}})", GetParam()));
    }
};

TEST_P(LevelTapsTest, OnlyAMissCostsEnergyAndTheLastPointStopsThePlay)
{
    StartInOrder();
    // Enough for one miss, which costs a point and leaves 0.5.
    SetEnergy(1.5f);
    FindItem();
    EXPECT_EQ(order->TakenCount(), 1);
    EXPECT_NEAR(Player().Energy(), 1.5, 0.1);
    Game().Tap(EmptyPoint());
    EXPECT_NEAR(Player().Energy(), 0.5, 0.1);

    // This tap is aimed at an item, yet half a point is too little to play on: the popup opens,
    // the count stays at 1 and no second miss is logged.
    FindItem();
    Game().Wait(0.5);
    EXPECT_TRUE(View<ActionsPanel>().ShowBuyEnergyPopupActive());
    EXPECT_EQ(order->TakenCount(), 1);
    EXPECT_THAT(TakeEvents("missclick"), SizeIs(1));
}

TEST_P(LevelTapsTest, ADragIsNoMissAndAWheelStepSwallowsNoClick)
{
    StartInOrder();
    const Vec2 from = EmptyPoint();
    Game().Drag(from, from + Vec2{60, 0});
    EXPECT_THAT(TakeEvents("missclick"), SizeIs(0));

    Game().Wheel(-1);
    Game().Wait(0.5);
    Game().Tap(EmptyPoint());
    EXPECT_THAT(TakeEvents("missclick"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(All, LevelTapsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnPress" : "OnRelease"; });

using FieldTest = LevelTest;

TEST_F(FieldTest, ATargetHungStraightOnAnItemIsNeitherAFindNorAMiss)
{
    SetRemoteValues(R"({"collect_on_tap": false})");
    StartInOrder();
    Ref<ICollectable> item;
    // The lock is tested first, so no item is asked for until the spawner is free.
    Await("an item", [&] { return !Spawner().Locked() && Spawner().GetNearestItem(CameraPosition(), item); });
    Node& itemNode = item->GetItem().GetTransform();
    Node& target = itemNode.GetInChildren<Collider>()->GetNode();
    // Puts the collider's node directly under the item's own node, with nothing between them.
    target.SetParent(itemNode);
    const float energy = Player().Energy();
    const int taken = order->TakenCount();

    const std::vector<Spot> spots = Game().AllTargets();
    const auto spot = std::ranges::find(spots, &target, [](const Spot& each) { return each.node.Get(); });
    ASSERT_NE(spot, spots.end());
    Game().Tap(spot->point);
    Game().Wait(0.5);
    EXPECT_EQ(order->TakenCount(), taken);
    EXPECT_FLOAT_EQ(Player().Energy(), energy);
    EXPECT_THAT(TakeEvents("missclick"), SizeIs(0));
}

TEST_F(FieldTest, AFieldThatEmptiesAndIsRefilledGivesTheButtonsBack)
{
    SetRemoteValues(R"({"max_items_on_field": 1})");
    StartInOrder();
    FindItem();
    // The only item is gone but the order is not finished, so Home is locked until the refill.
    // `GoHome` below depends on its release.
    EXPECT_TRUE(View<GamePanel>().LockedHomeButton());
    Game().Wait(1.5);
    EXPECT_THAT(Spawner().CollectableItems(), SizeIs(1));
    GoHome();
}

TEST_F(FieldTest, QuickFindsDoNotWinWhileItemsAreStillToCome)
{
    SetRemoteValues(R"({"max_items_on_field": 1})");
    StartInOrder();
    // Items are collected the moment they appear, so the field is often empty with the order
    // unfinished. A win declared then would end the loop early and fail the check after it.
    while (!Level().Completed()) {
        if (Spawner().IsCollectables()) {
            Spawner().CollectableItems().front()->Collect();
        }
        Game().Step();
    }
    EXPECT_TRUE(order->IsAllCollect());
}

}  // namespace
}  // namespace tuckaway
