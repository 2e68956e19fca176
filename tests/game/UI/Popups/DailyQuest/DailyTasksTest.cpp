/*
 * Plays the daily tasks from the calendar into a level and back, with wins, failures, adverts, a
 * change of month, low energy and a lost connection. The fixture prepares a player who owns the
 * calendar, and its helpers wait for the calendar, the level or the end of the time. Results are
 * read both from the screen and from DailyQuestModel. Several tests call Start again in the middle
 * to show that the state survives a restart.
 */
#include "engine/ui/UiRoot.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanel.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

using enum DailyQuestDayState;
using testing::Contains;
using testing::StartsWith;

/// In the town on 17 March, with the Calendar House bought and no day played.
class DailyTasksTest : public LobbyTest {
protected:
    // The given days are marked complete in the model without being played. Side features are off
    // while the player works towards the calendar, so that no day is played on the way. Everything
    // is prepared before Start.
    void StartWithCalendar(std::vector<int> completedDays = {})
    {
        Prepare([&](ModelPlayer& player) {
            auto& daily = player.Get<DailyQuestModel>();
            player.SkipLessons();
            player.playsSideFeatures = false;
            player.PlayUntil([&] { return daily.Bought(); });
            player.Away(4);
            for (const int day : completedDays) {
                daily.TaskComplete(day);
            }
        });
        Start();
    }

    void OpenCalendar()
    {
        Press("Daily");
        AwaitCalendar();
    }

    void AwaitCalendar()
    {
        // IsPlaying is asked first, and the panel is looked up only once it holds, because this
        // also waits across the return from a level.
        Await("the calendar", [this] { return Game().IsPlaying() && View<DailyQuestPanel>().IsActive(); });
        Game().Wait(0.5);
    }

    void PlayChosenDay()
    {
        Press("Play");
        AwaitLevel();
    }

    void RunOutOfTime()
    {
        // AddTime is offered while the advert can still prolong the day, Continue once it has been
        // used, so either one marks the end.
        Await("the time to run out", [this] { return Offers("AddTime") || Offers("Continue"); }, 310);
    }

    DailyQuestModel& Daily() { return Get<DailyQuestModel>(); }
    // Days count from 1 and the states from 0, so day 17 is at index 16; a day outside the month
    // throws.
    DailyQuestDayState StateOf(int day) { return Daily().GetDaysStates().at(day - 1); }
};

TEST_F(DailyTasksTest, EachLanguageWritesADaysTitleInItsOwnWay)
{
    const std::pair<const char*, const char*> titles[] = {
        {"ja", "17日目：パーティーのあと"},
        {"zh-CN", "第17天：派对过后"},
        {"ar", "اليوم 17: بعد الحفلة"},
        {"tr", "17. Gün: Partiden Sonra"},
    };
    StartWithCalendar();
    for (const auto& [language, title] : titles) {
        // The language changes while the calendar is closed, so each title is written when the
        // panel opens again.
        Get<UiRoot>().GetLocalization().SetLanguage(language);
        OpenCalendar();
        EXPECT_THAT(Game().Texts(), Contains(title)) << language;
        Press("Close");
        Game().Wait(0.5);
    }
}

TEST_F(DailyTasksTest, AWonDayIsStampedAndItsMilestonePaidOnce)
{
    StartWithCalendar({2, 9});
    const int gems = Player().Gems();
    const float energy = Player().Energy();
    OpenCalendar();
    EXPECT_TRUE(Shows("March"));
    EXPECT_TRUE(Shows("Day 17. After the Party"));
    EXPECT_TRUE(Shows("225 seconds"));
    EXPECT_FALSE(Offers("Day18"));

    PlayChosenDay();
    EXPECT_NEAR(Player().Energy(), energy - 5, 0.5);
    FindAll();
    Press("Collect");
    AwaitCalendar();
    EXPECT_TRUE(Shows("All found!"));
    EXPECT_FALSE(Offers("Play") || Offers("Unlock"));
    // Two days were complete before, so this win is the third and brings 20 gems. The amount is
    // compared again after the restart, since opening the calendar once more must not pay twice.
    EXPECT_EQ(Player().Gems(), gems + 20);

    Start();
    OpenCalendar();
    EXPECT_TRUE(Shows("All found!"));
    EXPECT_EQ(Daily().GetCompletedDaysCount(), 3);
    EXPECT_EQ(Player().Gems(), gems + 20);
}

TEST_F(DailyTasksTest, AFailedDayGoesOnOnceForAnAdvertWithItsFindsKept)
{
    StartWithCalendar();
    OpenCalendar();
    PlayChosenDay();
    FindItem();
    RunOutOfTime();
    Press("AddTime");
    WatchAdvert();
    // Measured after the advert, so that only the added 30 seconds are counted. The 2/12 below is
    // one find from before the advert and one from after it.
    const double resumed = time.Seconds();
    FindItem();
    RunOutOfTime();
    EXPECT_NEAR(time.Seconds() - resumed, 30, 2);
    EXPECT_THAT(Game().Texts(), Contains(testing::HasSubstr("2/12")));
    EXPECT_FALSE(Offers("AddTime"));

    Press("Continue");
    AwaitCalendar();
    EXPECT_EQ(StateOf(17), Current);

    PlayChosenDay();
    // Leaves one item unfound, so that the day cannot be won before its time runs out.
    while (Spawner().CollectableItems().size() > 1) {
        FindItem();
        Game().Wait(1.5);
    }
    RunOutOfTime();
    Press("AddTime");
    WatchAdvert();
    FindAll();
    Press("Collect");
    AwaitCalendar();

    Start();
    EXPECT_EQ(StateOf(17), Complete);
}

TEST_F(DailyTasksTest, APastDayIsUnlockedByAWholeAdvertAndTheCalendarReturnsToIt)
{
    StartWithCalendar();
    OpenCalendar();
    Press("Day3");
    EXPECT_FALSE(Offers("Play"));
    Press("Unlock");
    Press("CloseAdvert");
    // An advert closed early leaves the day locked; only one watched to its end unlocks it.
    EXPECT_EQ(StateOf(3), Locked);

    Press("Unlock");
    WatchAdvert();
    EXPECT_TRUE(Offers("Play"));

    Start();
    OpenCalendar();
    EXPECT_EQ(StateOf(3), AdsUnlocked);
    Press("Day3");
    PlayChosenDay();
    FindAll();
    Press("Collect");
    AwaitCalendar();
    // Straight after the level the calendar comes back to the day just played, but once closed and
    // opened again it begins with today.
    EXPECT_TRUE(Shows("Day 3. Up and Away"));
    EXPECT_TRUE(Shows("All found!"));

    Press("Close");
    OpenCalendar();
    EXPECT_THAT(Game().Texts(), Contains(StartsWith("Day 17. ")));
}

TEST_F(DailyTasksTest, ANewMonthTurnsThePageOfTheOpenCalendar)
{
    StartWithCalendar({2, 9});
    OpenCalendar();
    EXPECT_TRUE(Shows("Day 31"));

    // Away counts in hours: 15 days after 17 March is 1 April, reached while the calendar is open.
    Game().Away(15 * 24);
    Game().Wait(2);
    const auto expectFirstOfApril = [this] {
        EXPECT_TRUE(Shows("April"));
        EXPECT_TRUE(Shows("Day 30"));
        EXPECT_THAT(Game().Texts(), Contains(StartsWith("Day 1. ")));
        EXPECT_TRUE(Offers("Play"));
        EXPECT_FALSE(Offers("Day2"));
        EXPECT_EQ(Daily().GetCompletedDaysCount(), 0);
    };
    expectFirstOfApril();
    // Kept to show that the new month's task is the same one after a restart.
    const int task = Daily().GetDailyTask(1).DayId;

    Start();
    OpenCalendar();
    expectFirstOfApril();
    EXPECT_EQ(Daily().GetDailyTask(1).DayId, task);
}

TEST_F(DailyTasksTest, ADayFailedAsTheMonthEndsIsNotOfferedInTheNewOne)
{
    StartWithCalendar();
    OpenCalendar();
    PlayChosenDay();
    // The month turns while day 17 is being played. On 1 April the 17th lies ahead again, so it
    // must be Future and the calendar must open on day 1.
    Game().Away(15 * 24);
    RunOutOfTime();
    Press("GiveUp");
    AwaitCalendar();
    EXPECT_THAT(Game().Texts(), Contains(StartsWith("Day 1. ")));
    EXPECT_EQ(StateOf(17), Future);
}

TEST_F(DailyTasksTest, WithTooLittleEnergyMoreIsOfferedAndTheDayCanThenBePlayed)
{
    StartWithCalendar();
    SetEnergy(2);
    OpenCalendar();
    Press("Play");
    // A day costs about 5 energy and the player has 2, so pressing Play must not leave a task
    // begun.
    EXPECT_FALSE(Daily().CurrentTask());
    Press("WatchAdvert");
    WatchAdvert();
    Press("Close");
    OpenCalendar();
    PlayChosenDay();
    EXPECT_EQ(Player().CurrentLevelType(), LevelType::Daily);
}

TEST_F(DailyTasksTest, WithoutAConnectionTheCalendarStaysShutUntilThereIsOne)
{
    StartWithCalendar({17});
    options.offline = true;
    Start();
    Press("Daily");
    Await("the notice", [this] { return Shows("No connection"); });
    EXPECT_FALSE(View<DailyQuestPanel>().IsActive());
    Press("Ok");
    // Takes the expected error out of the log and, by the count, proves that it was reported.
    EXPECT_GT(std::erase(log.errors, "ERROR TAKE SERVER TIME"), 0u);

    // The connection returns without a restart. The cast to a reference throws if the device is of
    // another type.
    dynamic_cast<DesktopDevice&>(Get<IDevice>()).SetReachable(true);
    OpenCalendar();
    EXPECT_TRUE(Shows("Day 17. After the Party"));
    EXPECT_TRUE(Shows("All found!"));
}

}  // namespace
}  // namespace tuckaway
