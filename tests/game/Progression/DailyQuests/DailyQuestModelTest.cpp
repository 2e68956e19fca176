/*
 * Checks the daily calendar against a small table and a clock that the tests set. Begin() sets the
 * date, loads a save block and calls Init(); from there a test completes or starts days, lets time
 * pass and reads back the day states, the rewards and the reported events. The expected numbers
 * come from the table built in Configure(), so a change there moves many of them at once. The
 * tests cover the change of season, the shuffle, the price of today and of past days, the
 * milestones, and what becomes of old or damaged saves.
 */
#include "game/Progression/DailyQuests/DailyQuestModel.h"

#include "engine/core/Log.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/FeatureTest.h"

namespace tuckaway {
namespace {

using State = DailyQuestDayState;
using testing::ElementsAre;
using testing::IsEmpty;

class DailyQuestModelTest : public FeatureTest<DailyQuestModel> {
protected:
    void Configure() override
    {
        // Runs of the same kind, which only the shuffle takes apart.
        std::vector<DailyTask> tasks;
        // Four days in a row share an ItemId: days 1 to 4 have item 1, days 5 to 8 item 2, and
        // days 29 to 31 item 8. The time tells the tasks apart, since day 17 has 117 and day 31
        // has 131.
        for (int day = 1; day <= 31; ++day) {
            tasks.push_back({.DayId = day, .ItemId = 1 + (day - 1) / 4, .Count = 10, .DefaultTime = 100 + day});
        }
        const std::vector<DailyQuestRewards> milestones{
            {3, {{CurrencyDataType::Gems, 20}, {CurrencyDataType::Magnet, 2}}},
            {7, {{CurrencyDataType::Energy, 60}}},
            {14, {{CurrencyDataType::Bulb, 1}}},
            {31, {{CurrencyDataType::Gems, 150}}},
        };
        // The unshuffled first season uses the table's own time and count. Later seasons take 240
        // or 300 as the time and 12, 14 or 16 as the count.
        Get<DailyQuestConfig>() = DailyQuestConfig(milestones, tasks, {240, 300}, {12, 14, 16}, 5, 2);
    }

    // The order matters: the clock is set before the new game begins, and the block is loaded
    // before Init() so that Init() works from the saved season. A caller may pass Saved() as the
    // block, because the argument is evaluated before StartNewGame() replaces the running game.
    void Begin(DateTime utcNow, const std::string& block = "{}")
    {
        time.SetUtcNow(utcNow);
        StartNewGame();
        Load(block);
        Model().Init();
    }

    int Season() { return Model().GetSaveData().StartedCount; }
    auto Count(State state) { return std::ranges::count(Model().GetDaysStates(), state); }
};

TEST_F(DailyQuestModelTest, TheFirstSeasonIsTheLocalMonthInTheOrderOfTheTable)
{
    // 22:00 UTC on the 16th is 01:00 on the 17th at three hours ahead, so the current day is 17.
    // That leaves 16 days before it and 14 after it in a month of 31.
    time.SetUtcOffset(TimeSpan::FromHours(3));
    Begin(DateTime(2026, 3, 16, 22));
    EXPECT_EQ(Model().CurrentDay(), 17);
    EXPECT_EQ(Model().GetDaysStates().at(16), State::Current);
    EXPECT_EQ(std::pair(Count(State::Locked), Count(State::Future)), std::pair(16L, 14L));
    EXPECT_EQ(Model().GetUncompletedDaysCount(), 17);
    // No shuffle yet: day n holds task n with the table's time of 100 + n.
    for (const auto& day : Model().GetSaveData().TasksShuffle) {
        EXPECT_EQ(std::pair(day->ConfigDayId, day->Time), std::pair(day->Id, 100 + day->Id));
    }
    EXPECT_EQ(Model().GetDailyTaskPreparedCount(Model().GetDailyTask(5)), 10);
    EXPECT_EQ(Model().CheckTransfer(), 0);

    // Neither the device's zone nor its date turns the page.
    time.SetUtcOffset(TimeSpan::FromHours(12));
    time.SetUtcNow(DateTime(2026, 5, 1));
    int refreshes = 0;
    Model().InfoChanged.Subscribe(&listener, [&] { ++refreshes; });
    // The season's own time goes from 01:00 to 23:54, still the 17th. The next 0.2 hours bring it
    // to 00:06 on the 18th, with a single refresh.
    PassHours(22.9);
    EXPECT_EQ(Model().CurrentDay(), 17);
    PassHours(0.2);
    EXPECT_EQ(std::tuple(Model().CurrentDay(), Season(), refreshes), std::tuple(18, 1, 1));
}

TEST_F(DailyQuestModelTest, EachNewMonthBeginsOneSeason)
{
    struct Case {
        DateTime from;
        DateTime to;
        int days;
    };
    // The last case goes from one February to the next, so comparing month numbers alone would
    // miss the change. More than a year passes, yet one season begins, not one for each month
    // skipped, and the leap year gives it 29 days.
    for (const auto& [from, to, days] : std::vector<Case>{{{2026, 3, 31, 23}, {2026, 4, 1, 1}, 30},
                                                          {{2026, 12, 31, 23}, {2027, 1, 1, 1}, 31},
                                                          {{2027, 2, 10}, {2028, 2, 29, 1}, 29}}) {
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", to, restart));
            Begin(from);
            // Three completed days reach the first milestone, so there is a taken reward for the
            // new season to clear.
            for (const int dayId : {1, 2, 3}) {
                Model().TaskComplete(dayId);
            }
            // The same change of month is met in two ways: by loading the save at the later date,
            // and by letting time pass in the running game.
            if (restart) {
                Begin(to, Saved());
            } else {
                PassHours((to - from).TotalHours());
            }
            Run(2);
            EXPECT_EQ(std::tuple(Season(), Model().GetDaysCount(), Model().CurrentDay()),
                      std::tuple(2, days, to.Day()));
            EXPECT_EQ(Model().GetCompletedDaysCount(), 0);
            EXPECT_THAT(Model().GetSaveData().DayRewardTaken, IsEmpty());
        }
    }
}

TEST_F(DailyQuestModelTest, LaterSeasonsPlayEveryTaskOnceWithTheKindsApart)
{
    Begin(DateTime(2026, 3, 15));
    std::set<std::vector<int>> orders;
    for (int season = 2; season <= 9; ++season) {
        // Steps of 31 days from 15 March fall on 15 April, 16 May and so on up to 18 November.
        // Each step enters the next month, so it opens exactly one season.
        PassHours(31 * 24);
        std::vector<int> order;
        int lastKind = 0;
        for (const auto& day : Model().GetSaveData().TasksShuffle) {
            const DailyTask& task = Model().GetDailyTask(day->Id);
            // std::exchange hands back the kind of the day before while storing this one, so
            // neighbours are compared. The initial 0 matches no item, as the table's ids begin at
            // 1.
            EXPECT_NE(task.ItemId, std::exchange(lastKind, task.ItemId));
            EXPECT_THAT(day->Time, testing::AnyOf(240, 300));
            // The count moves on by one step with each season and each task. In season 2, task 1
            // gives 3 % 3 = 0 and so 12, task 2 gives 14 and task 3 gives 16.
            EXPECT_EQ(Model().GetDailyTaskPreparedCount(task), 12 + 2 * ((season + task.DayId) % 3));
            order.push_back(task.DayId);
        }
        // The insertion fails if an earlier season had the same order.
        EXPECT_TRUE(orders.insert(order).second);
        // As many different ids as the month has days, with the highest equal to that number, can
        // only be 1 to N once each. In a month of 30 days, task 31 is therefore left out.
        EXPECT_EQ(std::ssize(std::set(order.begin(), order.end())), Model().GetMonthDaysCount());
        EXPECT_EQ(std::ranges::max(order), Model().GetMonthDaysCount());
    }
}

TEST_F(DailyQuestModelTest, DoesNotStartOnAClockThatIsNotSynchronised)
{
    const Log::Capture log;
    options.offline = true;
    Begin(DateTime(2026, 3, 17));
    // Init() declines quietly without a synchronised clock and leaves the season count at 0, so it
    // can be called again once CheckConnect() has succeeded.
    EXPECT_FALSE(Model().Initialized());
    EXPECT_EQ(Season(), 0);

    Get<DesktopDevice>().SetReachable(true);
    EXPECT_EQ(Await(Model().CheckConnect()), ClockCheck::JustSynchronised);
    Model().Init();
    EXPECT_EQ(Model().GetDaysCount(), 31);
}

TEST_F(DailyQuestModelTest, TodayCostsEnergyAndAPastDayAnAdvertFirst)
{
    Begin(DateTime(2026, 3, 17, 10));
    const float energy = Player().Energy();
    Run(5);
    // Day 4 is at index 3 in the states. An advert that is broken off leaves it locked, and a
    // finished one unlocks the day without starting its task.
    Model().StartTask(4, false);
    WatchAdvert(false);
    EXPECT_EQ(Model().GetDaysStates().at(3), State::Locked);

    Run(5);
    Model().StartTask(4, false);
    WatchAdvert();
    EXPECT_EQ(Model().GetDaysStates().at(3), State::AdsUnlocked);
    EXPECT_EQ(Player().Energy(), energy);
    EXPECT_FALSE(Model().CurrentTask());
    EXPECT_THAT(TakeEventTexts("daily_unlock"), ElementsAre(R"(daily_unlock {"sequence":1,"day_num":4})"));

    // Day 4 is already unlocked and starts for free; the 10 energy are the price of day 17 alone.
    Model().StartTask(4, false);
    Model().StartTask(17, false);
    EXPECT_EQ(Player().Energy(), energy - 10);
    EXPECT_EQ(Model().GetCurrentDailyTaskTimeSeconds(), 117);
    EXPECT_EQ(std::tuple(Player().CurrentLevelId(), Player().CurrentSubLevel(), Player().CurrentLevelType()),
              std::tuple(LevelId::Park, 2, LevelType::Daily));

    TakeEvents();
    // Reporting the exit also closes the attempt, so the level's own event with the result "leave"
    // comes out first.
    Model().SendAnalitycs("daily_exit", -1, 0);
    EXPECT_THAT(TakeEventTexts(),
                ElementsAre(testing::HasSubstr(R"("level_name":"daily_17","level_type":"daily","result":"leave")"),
                            R"(daily_exit {"sequence":1,"day_num":17})"));

    PassHours(24);
    EXPECT_EQ(Model().GetDaysStates().at(16), State::AdsUnlocked) << "a day that was tried stays open";

    int refusals = 0;
    Model().NoEnoughtCurrency.Subscribe(&listener,
                                        [&](CurrencyType type) { refusals += type == CurrencyType::Energy; });
    // Leaves 4 energy, less than the price of 10. The refusal has to come before anything is
    // changed, which the comparison of the two saves shows.
    Player().TakeEnergy(Player().Energy() - 4, "", "");
    const std::string before = Saved();
    Model().StartTask(18, false);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Saved(), before);
}

TEST_F(DailyQuestModelTest, MilestonesGoByCompletedDaysAndTheLastByTheWholeMonth)
{
    Begin(DateTime(2026, 4, 30));
    const int gems = Player().Gems();
    const int magnets = Player().GetBoosterCount(BoosterType::Magnet);
    std::vector<int> paidOn;
    // Counting down from 30, the nth completion falls on day 31 - n, so the milestones 3, 7 and 14
    // are paid on days 28, 24 and 17. The last milestone stands at 31 in the table but is drawn in
    // to the 30 days of April, so it is paid on day 1. Together they give 20 + 150 = 170 gems.
    for (int dayId = 30; dayId >= 1; --dayId) {
        EXPECT_TRUE(Model().HasSkippedDays());
        if (!Model().TaskComplete(dayId).empty()) {
            paidOn.push_back(dayId);
        }
        // Completing a day again must neither count nor pay.
        EXPECT_THAT(Model().TaskComplete(dayId), IsEmpty());
    }
    EXPECT_THAT(paidOn, ElementsAre(28, 24, 17, 1));
    EXPECT_THAT(Model().GetSaveData().DayRewardTaken, ElementsAre(3, 7, 14, 30));
    EXPECT_EQ(Player().Gems(), gems + 170);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Magnet), magnets + 2);
    EXPECT_EQ(Get<AnalyticsService>().GetSaveData().DailyCompleteCount, 30);
    EXPECT_EQ(TakeEventTexts("daily_reward").at(3), R"(daily_reward {"sequence":1,"reward_num":4})");
    EXPECT_FALSE(Model().IsNewContent());
}

TEST_F(DailyQuestModelTest, ALevelOutlivesItsSeason)
{
    Begin(DateTime(2026, 3, 31, 23, 59));
    Model().StartTask(31, false);
    // The clock reaches 00:01 on 1 April while the task of 31 March is being played. The new
    // season has 30 days, but task 31 must still be found, keep its time of 100 + 31, and end
    // without a reward.
    PassMinutes(2);
    ASSERT_EQ(Model().GetDaysCount(), 30);
    EXPECT_EQ(Model().GetDailyTask(31).DayId, 31);
    EXPECT_EQ(Model().GetCurrentDailyTaskTimeSeconds(), 131);
    EXPECT_THAT(Model().TaskComplete(31), IsEmpty());
}

TEST_F(DailyQuestModelTest, TheCheatStopsAtTheLastDay)
{
    Begin(DateTime(2026, 2, 26));
    bool todayComplete = false;
    Model().TimeUpdated.Subscribe(&listener, [&](bool complete, TimeSpan) { todayComplete = complete; });
    // Day 28 is completed ahead of time, so the flag sent with TimeUpdated turns true just when
    // the cheat reaches that day. February 2026 ends there, and further cheat days change nothing.
    Model().TaskComplete(28);
    for (const int expectedDay : {27, 28, 28, 28}) {
        Model().AddCheatDay();
        PassMinutes(0);
        EXPECT_EQ(std::pair(Model().CurrentDay(), todayComplete), std::pair(expectedDay, expectedDay == 28));
    }
}

TEST_F(DailyQuestModelTest, AnOldCalendarIsPaidOutOnce)
{
    // Day 11 opens the list unfinished, so each completed day after it can bring its own leading
    // comma. The doubled braces are how fmt writes a literal one.
    std::string days = R"({"Id": 11})";
    for (int dayId = 1; dayId <= 10; ++dayId) {
        days += fmt::format(R"(, {{"Id": {}, "Complete": true}})", dayId);
    }
    // The block lacks the TransferedToNewCallendar flag, which makes CheckTransfer() pay for the
    // completed days. The payout is given once, and a second season begins with the 16 past days
    // already unlocked.
    Begin(DateTime(2026, 3, 17),
          R"({"StartedCount": 1, "StartDateTime": "2026-03-02T08:00:00Z", "DaysComplete": [1, 2], "TasksShuffle": [)" +
              days + "]}");
    const int gems = Player().Gems();
    EXPECT_EQ(Model().CheckTransfer(), 200);
    EXPECT_EQ(Model().CheckTransfer(), 0);
    EXPECT_EQ(Player().Gems(), gems + 200);
    EXPECT_EQ(std::tuple(Season(), Count(State::AdsUnlocked), Count(State::Future)), std::tuple(2, 16L, 14L));
    EXPECT_FALSE(Model().GetDayDailyQuestTaskShuffle(18)->AdsUnlocked);
}

TEST_F(DailyQuestModelTest, LoadsAHandWrittenBlockAndRejectsUnusableOnes)
{
    StartNewGame();
    ExpectRoundTrip(R"({"StartedCount": 3, "StartDateTime": "2026-03-01T09:30:00.5Z",
        "UserStartDateTimeSpan": "-04:59:59.9876543", "DaysComplete": null,
        "TasksShuffle": [{"Id": 1, "Complete": true, "ConfigDayId": 9, "Time": 240, "TryCount": 2, "AdsUnlocked": true,
                          "LevelId": 5, "EventItemsCount": 0}],
        "DayRewardTaken": [3], "CheatDaysCount": 1, "TransferedToNewCallendar": true, "Bought": true})");
    Model().Init();
    // Day 1 was saved with ConfigDayId 9, so GetDailyTask() has to follow that id and not the
    // day's own.
    EXPECT_EQ(std::tuple(Season(), Model().CurrentDay(), Model().GetDailyTask(1).DayId), std::tuple(3, 18, 9));
    EXPECT_FALSE(Model().Buy());

    const auto withDay = [](const std::string& day) {
        return R"({"StartedCount": 1, "TransferedToNewCallendar": true, "TasksShuffle": [)" + day + "]}";
    };
    // A list that begins with day 2 and a time of 0 are refused, whereas the out-of-range counters
    // below are pulled to the nearest limit and the block is kept.
    ExpectRejected({
        withDay(R"({"Id": 2, "ConfigDayId": 1, "Time": 60})"),
        withDay(R"({"Id": 1, "ConfigDayId": 1, "Time": 0})"),
    });
    ExpectReadIntoRange({
        {R"({"StartedCount": -1})", R"("StartedCount":0)"},
        {R"({"CheatDaysCount": 2147483647})", R"("CheatDaysCount":1000000000)"},
        {withDay(R"({"Id": 1, "ConfigDayId": 1, "Time": 60, "TryCount": -4})"), R"("TryCount":0)"},
    });

    // A table that lost a task leaves the day its place and its progress.
    const Log::Capture log;
    // The table ends at 31, so task 32 cannot be found. Day 1 falls back to task 1, stays
    // completed, and one error is logged. The argument holds two entries, which withDay() places
    // into the same array.
    Load(withDay(
        R"({"Id": 1, "ConfigDayId": 32, "Time": 60, "Complete": true}, {"Id": 2, "ConfigDayId": 5, "Time": 60})"));
    EXPECT_EQ(Model().GetDailyTask(1).DayId, 1);
    EXPECT_EQ(Model().GetDailyTask(2).DayId, 5);
    EXPECT_EQ(Model().GetCompletedDaysCount(), 1);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("task 32")));
}

}  // namespace
}  // namespace tuckaway
