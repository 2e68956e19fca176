/*
 * Plays the level modes in the running game (ordinary and special orders, a tournament, a daily
 * task and the drive) and checks what each one counts, pays and leaves behind. Tests set their
 * remote values first, start the game, then act through presses, taps and waits, and read the
 * outcome from models, views and the event log. The parameterised suite at the end enters each
 * location's sub-levels and compares the filled field with the order's count.
 */
#include "game/Scenery/PathBuilder/TrackMover.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/RewardsPanels/DailyQuestRewardsPanel.h"
#include "game/UI/Popups/RewardsPanels/DriveQuestsRewardsPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LevelModesTest : public LevelTest {
protected:
    void StartInTown() { StartWithEveryFeature(); }
};

TEST_F(LevelModesTest, AStuckPlayerIsOfferedAPauseWhoseAdvertBringsAHint)
{
    // Eight seconds outlast both the 4 s delay and the 3 s without a find, so the first check
    // shows that time alone brings no offer: a find has to come first.
    SetRemoteValues(R"({"ad_bonus_start_order": 3, "ad_bonus_delay_seconds": 4, "ad_bonus_no_find_seconds": 3})");
    StartInOrder(2);
    const int hints = Player().GetBoosterCount(BoosterType::Hint);
    Game().Wait(8);
    EXPECT_FALSE(Game().FindButton("Continue")) << "before the first find";

    FindItem();
    // 2.5 s falls short of the 3 s without a find, so the button must not be there yet.
    Game().Wait(2.5);
    EXPECT_FALSE(Game().FindButton("Continue"));
    Press("Continue");
    WatchAdvert();
    Press("GetReward");
    Game().Wait(1);

    Ref<ICollectable> hinted;
    // The call returns false and still fills `hinted`, which the next line dereferences, so the
    // result doesn't mean that there is no item.
    EXPECT_FALSE(Spawner().GetHintItem({}, hinted));
    EXPECT_TRUE(View<HintRing>().CheckCurrentItemTransform(hinted->GetTargetTransform()));
    // The advert's hint is used at once and leaves the player's own stock as it was.
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Hint), hints);
    std::vector<std::string> events = EventTexts(TakeEvents());
    // Finds and other events are dropped, as the match below demands an exact list in order.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("pause_dialog"); });
    const std::string common = fmt::format(R"("order_id":{},"sequence":2)", order->GetId());
    EXPECT_THAT(events,
                ElementsAre(fmt::format(R"(pause_dialog_show {{{},"items_left":{}}})", common, order->LastCount()),
                            fmt::format(R"(pause_dialog_hint {{{},"use":"true"}})", common)));
}

TEST_F(LevelModesTest, TheSpecialOrderKeepsItsCountBetweenVisits)
{
    SetRemoteValues(R"({"max_items_on_field": 5})");
    StartInTown();
    const SpecialOrderData& special = Get<SpecialOrderModel>().Data();
    Get<SpecialOrderModel>().StartOrder();
    Enter(special.LevelId, special.Sublevel, LevelType::SpecialOrder);
    FindItem();
    GoHome();

    Enter(special.LevelId, special.Sublevel, LevelType::SpecialOrder);
    // The one find of the first visit must survive the trip home, so the field is short by one.
    EXPECT_THAT(Spawner().CollectableItems(), SizeIs(special.NeedCollect - 1));
    // Worked out before the last finds, because those finish the order and pay the reward.
    const int coins = Player().Coins() + special.Reward;
    FindAll();
    EXPECT_FALSE(special.Active);
    EXPECT_EQ(Player().Coins(), coins);
}

TEST_F(LevelModesTest, ATournamentItemCountsForTheTournamentAlone)
{
    StartInTown();
    Get<TournamentsModel>().SetFirstOpened();
    // The tournament item is collected inside a daily task's level, where the find could also be
    // credited to the task. The field's unchanged size and the absence of a `find_item` event rule
    // that out.
    Get<DailyQuestModel>().StartTask(Get<DailyQuestModel>().CurrentDay(), false);
    AwaitLevel();
    const int collected = Get<TournamentsModel>().CollectedItems();
    const std::size_t onField = Spawner().CollectableItems().size();
    Spawner().EventItems().at(0)->Collect();
    Game().Wait(2);
    EXPECT_EQ(Get<TournamentsModel>().CollectedItems(), collected + 1);
    EXPECT_THAT(Spawner().CollectableItems(), SizeIs(onField));
    EXPECT_THAT(TakeEvents("find_item"), IsEmpty());
}

TEST_F(LevelModesTest, ADailyTaskCostsNoEnergyAndItsClockStopsInTheSettings)
{
    StartInTown();
    auto& daily = Get<DailyQuestModel>();
    daily.StartTask(daily.CurrentDay(), false);
    AwaitLevel();
    EXPECT_TRUE(Level().GetNode().Find("Obstacles")->IsActive());
    // With no energy left, a tap on empty ground must still be logged as a miss, which shows that
    // play goes on.
    SetEnergy(0);
    Game().Tap(EmptyPoint());
    EXPECT_THAT(TakeEvents("missclick"), SizeIs(1));

    Press("Settings");
    // These 20 s must not count. For a 60 s task the next wait is 50 s: a clock that ran in the
    // settings would stand at 70 and the panel would be up already.
    Game().Wait(20);
    Press("Close");
    Game().Wait(daily.GetCurrentDailyTaskTimeSeconds() - 10);
    EXPECT_FALSE(View<DailyQuestRewardsPanel>().IsActive());
    Game().Wait(10);
    EXPECT_TRUE(View<DailyQuestRewardsPanel>().IsActive());
    EXPECT_FALSE(daily.CurrentTask()->Complete);
}

TEST_F(LevelModesTest, ADriveShowsEveryItemAndEndsWithItsLastFind)
{
    StartInTown();
    const auto quest = EnterDrive();
    EXPECT_FALSE(Game().FindButton("Hint"));
    // The condition acts as well as checks: each call taps the first target on offer, if there is
    // one, and then asks whether the level is over.
    Await(
        "the last find",
        [&] {
            if (const std::vector<Spot> targets = Game().Targets(); !targets.empty()) {
                Game().Tap(targets.front().point);
            }
            return Level().Completed();
        },
        70);
    EXPECT_TRUE(quest->IsClaimable());

    // The last find must also stop the drive, so the camera may not have moved by 0.1 after a
    // further 70 s.
    const Vec2 stop = CameraPosition();
    Game().Wait(70);
    EXPECT_LT(Distance(CameraPosition(), stop), 0.1);
    EXPECT_TRUE(View<DriveQuestsRewardsPanel>().IsActive());
}

TEST_F(LevelModesTest, ARouteThatEndsAfterTheHomeButtonCompletesNothing)
{
    StartInTown();
    EnterDrive();
    ASSERT_TRUE(Game().TapIfThere("Home"));
    // Raised by hand after the tap on Home and before the house has loaded, so that the route ends
    // just while the level is being left.
    Level().GetNode().GetInChildren<TrackMover>()->Complete.Raise();
    EXPECT_FALSE(Level().Completed());

    AwaitScene(StateMashineStateType::House);
    EXPECT_FALSE(Get<ICameraController>().IsLockDrag());
}

/// Every template of a location, with all its components, in the running game.
class SubLevelsTest : public LevelTest, public testing::WithParamInterface<LevelId> {};

TEST_P(SubLevelsTest, LoadAndFillTheField)
{
    StartInOrder();
    // Sub-level -1 is the drive's map. It is entered here as a plain order, so it too must have
    // room for the whole count.
    for (const int subLevel : {1, 2, 3, -1}) {
        Enter(GetParam(), subLevel, LevelType::Order);
        EXPECT_THAT(Spawner().CollectableItems(), SizeIs(order->LastCount())) << "sub-level " << subLevel;
    }
}

INSTANTIATE_TEST_SUITE_P(All, SubLevelsTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace tuckaway
