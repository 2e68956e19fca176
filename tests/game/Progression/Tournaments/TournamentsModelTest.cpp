/*
 * Follows a tournament through its whole cycle: the wait before it starts, the running time, the
 * break, and the next start with another item. Collected items climb a ladder of steps, and each
 * step pays one reward on a free row and one on a VIP row. The tests move the clock with PassHours
 * or PassMinutes and then read the model. Begin must bring the player to the minimum level before
 * the model is initialised, and it can take a saved block to act out a restart.
 */
#include "game/Progression/Tournaments/TournamentsModel.h"

#include "game/Infrastructure/MobileNotifications/INotificationService.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/FeatureTest.h"

namespace tuckaway {
namespace {

using enum CurrencyDataType;
using testing::ElementsAre;
using testing::IsEmpty;

class TournamentsModelTest : public FeatureTest<TournamentsModel> {
protected:
    void Configure() override
    {
        // A reward row holds the free kind and amount, the VIP kind and amount, and the items its
        // step needs. The steps need 10, 20 and 30 items, so the full ladder takes 60. A
        // tournament starts after 2 hours, runs for 48 and is followed by a break of 12.
        Get<TournamentsConfig>() = TournamentsConfig(
            {.StartHours = 2,
             .MinLevel = 1,
             .MinItems = 3,
             .MaxItems = 5,
             .LengthHours = 48,
             .NexthHours = 12,
             .ItemIds = {8, 3},
             .RewardConfigs = {{Gems, 10, Gems, 5, 10}, {Gems, 10, Bulb, 1, 20}, {Energy, 7, Magnet, 2, 30}}});
    }

    void Begin(const std::string& block = "{}")
    {
        StartNewGame();
        Player().Migrate(1, 0);
        Load(block);
        Model().Init();
    }

    void BeginRunning()
    {
        Begin();
        PassHours(2);
        ASSERT_TRUE(Model().IsActive());
    }

    std::pair<int, int> StepsAndRemainder()
    {
        // Starts at -1, a value no test expects, so a remainder that was never written shows up.
        int remainder = -1;
        const int steps = Model().GetCompleteStepCount(remainder);
        return {steps, remainder};
    }
};

TEST_F(TournamentsModelTest, RecursOnItsScheduleAcrossTheNewYear)
{
    // The 100 hours end on 30 December at 14:00, and the first tournament starts two hours later.
    // Its 48 hours therefore run into 1 January.
    time.SetUtcNow(DateTime(2026, 12, 26, 10));
    StartNewGame();
    Model().Init();
    PassHours(100);
    EXPECT_FALSE(Model().GetSaveData().TournamentsActivated);

    // The XP lifts the player to the minimum level, and the two-hour wait counts from here: after
    // 1.5 hours, half an hour is left.
    Player().AddXP(100);
    PassHours(1.5);
    EXPECT_FALSE(Model().IsActive());
    EXPECT_NEAR(Model().LastTime().TotalHours(), 0.5, 0.01);

    PassHours(0.5);
    // Each pass covers one period of 60 hours: 47 + 1 running and 11 + 1 in the break. The two
    // item ids take turns, so the third tournament has item 8 again.
    for (const int itemId : {8, 3, 8}) {
        EXPECT_EQ(Model().GetItemId(), itemId);
        PassHours(47);
        EXPECT_TRUE(Model().IsActive());
        EXPECT_NEAR(Model().LastTime().TotalHours(), 1, 0.01);
        PassHours(1);
        PassHours(11);
        EXPECT_TRUE(!Model().IsActive() && Model().IsNotFinished());
        EXPECT_NEAR(Model().LastTime().TotalHours(), 1, 0.01);
        PassHours(1);
    }
    // The last hour of the third pass starts a fourth tournament, which is the event at index 3.
    EXPECT_EQ(TakeEventTexts("event_start").at(3), R"(event_start {"event_num":4,"item_id":3})");
}

TEST_F(TournamentsModelTest, ClaimsGoInOrderOnBothRowsAndKeepTheCount)
{
    BeginRunning();
    Model().CollectItem(35, "park");
    // Of the 35 items, 10 fill the first step and 20 the second, which leaves 5 towards the third.
    // Two steps on two rows make four rewards to claim.
    EXPECT_EQ(StepsAndRemainder(), std::pair(2, 5));
    EXPECT_EQ(Model().UntakenRewardsCount(), 4);
    const int gems = Player().Gems();

    for (const bool isVip : {false, true}) {
        // Ids count from 1 and must be claimed in order, so 2 is refused while 1 is unclaimed, and
        // 4 lies past the ladder.
        for (const int rewardId : {-1, 0, 2, 4}) {
            EXPECT_FALSE(Model().CollectReward(rewardId, isVip)) << rewardId;
        }
        EXPECT_TRUE(Model().CollectReward(1, isVip));
        EXPECT_FALSE(Model().CollectReward(1, isVip));
    }
    EXPECT_EQ(Player().Gems(), gems + 15);
    // Claiming step 1 takes its 10 items off the stored count, 35 - 10 = 25, while the steps
    // reached stay the same.
    EXPECT_EQ(Model().CollectedItems(), 25);
    EXPECT_EQ(StepsAndRemainder(), std::pair(2, 5));
    EXPECT_EQ(
        TakeEventTexts("event_reward_get").at(1),
        R"(event_reward_get {"event_num":1,"item_id":8,"reward_level":1,"reward_id":"Gems+5","is_premium":true})");

    // 25 + 25 items, with the 10 already taken off, come to exactly the 60 of the full ladder.
    Model().CollectItem(25, "park");
    for (const bool isVip : {false, true}) {
        EXPECT_FALSE(Model().AllRewardsTaken());
        EXPECT_TRUE(Model().CollectReward(2, isVip) && Model().CollectReward(3, isVip));
        EXPECT_FALSE(Model().CollectReward(4, isVip));
    }
    EXPECT_TRUE(Model().AllRewardsTaken());
}

TEST_F(TournamentsModelTest, LevelsGetItemsOnceItWasOpenedAndNoMoreThanItNeeds)
{
    BeginRunning();
    EXPECT_EQ(Model().GetAvailableItemsCount(), 0);
    Model().SetFirstOpened();
    std::set<int> counts;
    for (int draw = 0; draw < 50; ++draw) {
        counts.insert(Model().GetAvailableItemsCount());
    }
    // Unlike the special order's gaps, both bounds are included here.
    EXPECT_THAT(counts, ElementsAre(3, 4, 5));

    Model().CollectItem(58, "park");
    // Only 2 of the 60 items are still needed, and that limit wins over the minimum of 3.
    EXPECT_EQ(Model().GetAvailableItemsCount(), 2);
    Model().CollectItem(7, "park");
    EXPECT_EQ(Model().GetAvailableItemsCount(), 0);
    // With 65 items the last step isn't subtracted: 65 - 10 - 20 = 35. The next reward stays the
    // last one, with its need of 30.
    EXPECT_EQ(StepsAndRemainder(), std::pair(3, 35));
    CurrencyDataType kind{};
    EXPECT_EQ(Model().GetNextRewardCount(kind), 30);
    EXPECT_EQ(kind, Magnet);

    // No time passes, but the update lets the full ladder end the tournament early. It stays
    // unfinished until its rewards are paid out.
    PassMinutes(0);
    EXPECT_TRUE(!Model().IsActive() && Model().IsNotFinished());
}

TEST_F(TournamentsModelTest, TheFinishPaysWhatIsUnclaimedOnceEvenAfterARestart)
{
    BeginRunning();
    Model().CollectItem(35, "park");
    PassHours(48);

    Begin(Saved());
    const int gems = Player().Gems();
    // Steps 1 and 2 were reached and nothing was claimed: 10 + 5 + 10 gems, and one bulb from the
    // VIP side of step 2.
    EXPECT_THAT(Model().GetFinishRewards(), ElementsAre(ShopPurchaseData{Gems, 25}, ShopPurchaseData{Bulb, 1}));
    EXPECT_EQ(Player().Gems(), gems + 25);
    EXPECT_FALSE(Model().IsNotFinished());

    Begin(Saved());
    EXPECT_THAT(Model().GetFinishRewards(), IsEmpty());
}

TEST_F(TournamentsModelTest, TheNextOneStartsAfreshOverAnUnconfirmedFinish)
{
    BeginRunning();
    Model().CollectItem(60, "park");
    PassMinutes(0);
    int badge = -1;
    // The badge starts at -1, so a 0 at the end proves that the event was raised and that the old
    // rewards no longer counted by then.
    Model().InfoChanged.Subscribe(&listener, [&] { badge = Model().UntakenRewardsCount(); });
    // The full ladder has already ended the first tournament, so 13 hours outlast the break of 12
    // and the next one is running.
    PassHours(13);
    EXPECT_TRUE(Model().IsActive() && Model().IsNotFinished());
    EXPECT_EQ(StepsAndRemainder(), std::pair(0, 0));
    EXPECT_EQ(badge, 0);
}

TEST_F(TournamentsModelTest, SchedulesANotificationForTheNextStart)
{
    // Counts the pending notifications due in the given number of hours, within a hundredth of an
    // hour.
    const auto dueIn = [this](double hours) {
        return std::ranges::count_if(Get<DesktopNotifications>().Pending(), [&](const auto& notification) {
            return std::abs((notification.fireTime - time.UtcNow()).TotalHours() - hours) < 0.01;
        });
    };
    BeginRunning();
    Get<INotificationService>().RequestPermission();
    PassHours(48);
    PassHours(1);
    // One hour of the break is over, so 11 remain until the next start.
    EXPECT_EQ(dueIn(11), 1);

    Get<INotificationService>().RecreateNotifications(-1);
    // Recreating removes the notification at once, and it is back after the next few seconds of
    // running.
    EXPECT_EQ(dueIn(11), 0);
    Run(3);
    EXPECT_EQ(dueIn(11), 1);
}

TEST_F(TournamentsModelTest, LoadsAHandWrittenBlockAndReadsItsNumbersIntoRange)
{
    StartNewGame();
    ExpectRoundTrip(R"({"CurrentTournamentId": 4, "StartTime": "2026-03-16T10:00:00.25Z",
        "EndTime": "0001-01-01T00:00:00", "Active": true, "FirstOpened": true, "NotFinished": false,
        "CollectedRewardChainId": 1, "CollectedVipRewardChainId": 2, "ItemIndex": 1, "ItemsCollect": 24,
        "ActivateTime": "2026-02-01T00:00:00Z", "TournamentsActivated": true})");
    // The 24 stored items come on top of the 10 that claiming step 1 took, so the total is 34: two
    // steps and 4 over.
    EXPECT_EQ(StepsAndRemainder(), std::pair(2, 4));

    ExpectReadIntoRange({{R"({"CollectedRewardChainId": -1})", R"("CollectedRewardChainId":0)"},
                         {R"({"CollectedVipRewardChainId": -1})", R"("CollectedVipRewardChainId":0)"},
                         {R"({"ItemIndex": -2})", R"("ItemIndex":-1)"},
                         {R"({"ItemsCollect": 2147483647})", R"("ItemsCollect":1000000000)"}});

    // As when remote values have shortened the ladder and the list of kinds.
    Load(R"({"NotFinished": true, "CollectedRewardChainId": 9, "CollectedVipRewardChainId": 2, "ItemIndex": 7})");
    // An index past the two kinds falls back to the first one and doesn't wrap round, which would
    // give 3.
    EXPECT_EQ(Model().GetItemId(), 8);
    EXPECT_FALSE(Model().CollectReward(10, false));
    // The free row is already past the end of the ladder and pays nothing. The VIP row stopped at
    // step 2, so step 3 still pays its two magnets.
    EXPECT_THAT(Model().GetFinishRewards(), ElementsAre(ShopPurchaseData{Magnet, 2}));
}

}  // namespace
}  // namespace tuckaway
