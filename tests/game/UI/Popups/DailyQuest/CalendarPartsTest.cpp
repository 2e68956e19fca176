/*
 * Tests the pieces of the daily calendar on their own, without the game around them: the month's
 * grid, the plain run of days, and the line of milestones with its bubble. Each test shows a small
 * layout, fills the piece with Init and reads back texts, buttons and positions. The tables run on
 * a single instance, so they also show that a new Init clears what the previous one left.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQueries.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendar.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarNew.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLine.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

using enum DailyQuestDayState;
using enum CurrencyDataType;
using testing::Contains;

class CalendarPartsTest : public WidgetTest {
protected:
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const VisibleText& text : FindVisibleTexts(ui)) {
            texts.push_back(text.text);
        }
        return texts;
    }

    DailyQuestPanelProgressLine& ShowLine()
    {
        Show("  - {name: Line, template: screens/daily-quest/milestone-line}");
        return Find<DailyQuestPanelProgressLine>("Line");
    }

    // The gaps between milestones are 7, 7, 7 and 9 days, so a bar filled evenly by days would
    // give other values than those expected below.
    const std::vector<DailyQuestRewards> milestones{
        {7, {{Gems, 20}, {Bulb, 2}}}, {14, {{Energy, 60}}}, {21, {{Compass, 1}}}, {30, {{Gems, 150}, {Magnet, 3}}}};
};

TEST_F(CalendarPartsTest, EachMonthStartsUnderItsWeekdayAndReportsATapOnce)
{
    Show("  - {name: Month, template: screens/daily-quest/month}");
    auto& month = Find<DailyQuestPanelCalendarNew>("Month");
    std::vector<int> tapped;
    // Subscribed once for all months, so filling the grid again must not make a tap report twice.
    month.OnDayClick.Subscribe(&month, [&](int dayId, DailyQuestDayState) { tapped.push_back(dayId); });

    // Weeks begin on Monday, and the blanks are the weekdays before the 1st. 1 March 2026 is a
    // Sunday and leaves six, 1 February 2027 is a Monday and leaves none.
    const struct {
        DateTime time;
        const char* name;
        int blanks;
        int days;
    } cases[] = {
        {{2026, 3, 17}, "March", 6, 31},
        {{2027, 2, 28}, "February", 0, 28},
        {{2028, 2, 1}, "February", 1, 29},
        {{2026, 8, 31}, "August", 5, 31},
    };
    for (const auto& [now, name, blanks, days] : cases) {
        SCOPED_TRACE(now.ToString());
        month.PrepareCalendar(now);
        // There are always 31 states, even for February; the number of buttons must still follow
        // the month.
        month.Init(std::vector(31, Locked));
        Step();
        EXPECT_THAT(Texts(), Contains(name));
        EXPECT_EQ(std::ssize(FindReachableButtons(ui)), days);

        tapped.clear();
        // Taps the first day, the last day and the cell after it. For March 2026 these are cells
        // 6, 36 and 37, and only the first two may report, as days 1 and 31.
        for (const int cell : {blanks, blanks + days - 1, blanks + days}) {
            Tap(Find("Days").Children()[cell]->Position());
        }
        EXPECT_EQ(tapped, (std::vector{1, days}));
    }
}

TEST_F(CalendarPartsTest, ThePlainRunOfDaysHasNoBlanksAndCountsDown)
{
    Show(R"(
  - name: Run
    DailyQuestPanelCalendar: {_dailyQuestPanelCalendarDay: Days/*, _closeBtn: Close, _timeNextDayTxt: Timer}
    children:
      - {name: Days, rect: stretch, RowLayout: {}, children: [{template: screens/daily-quest/day, copies: 3}]}
      - {name: Close, template: ui/close-button, at: [0, 300]}
      - {name: Timer, text: {}}
)");
    auto& run = Find<DailyQuestPanelCalendar>("Run");
    run.Init(std::vector{Complete, Current, Future});
    run.UpdateTimer(TimeSpan::FromSeconds(3723));
    Step();
    // The completed first day shows no number. 3723 seconds are one hour, two minutes and three
    // seconds.
    EXPECT_THAT(Texts(), testing::ElementsAre("2", "3", "01:02:03"));
}

TEST_F(CalendarPartsTest, TheBarFillsAtItsOwnPaceBetweenEachTwoMilestones)
{
    auto& line = ShowLine();
    // Each milestone owns an equal quarter of the bar. At 25 days three quarters are full and 4 of
    // the 9 days from 21 to 30 are done, so the share is (3 + 4/9) / 4, about 0.861. Going from 25
    // back to 0 shows that the bar can also shrink.
    const std::pair<int, float> cases[] = {
        {25, (3 + 4.f / 9) / 4}, {0, 0}, {7, 0.25f}, {8, (1 + 1.f / 7) / 4}, {30, 1}};
    for (const auto& [completed, share] : cases) {
        SCOPED_TRACE(completed);
        line.Init(milestones, completed);
        Run(0.1);
        EXPECT_NEAR(Find<Slider>("Line").GetValue(), share, 0.001);
        EXPECT_EQ(Find("Pointer").IsActive(), completed != 0);
        EXPECT_EQ(Find("Reached").IsActive(), completed >= 7);
    }

    // With two milestones each owns half, so reaching the first fills 0.5 and only two gifts are
    // left to tap.
    line.Init(std::span(milestones).first(2), 7);
    Run(0.1);
    EXPECT_EQ(FindReachableButtons(ui).size(), 2u);
    EXPECT_NEAR(Find<Slider>("Line").GetValue(), 0.5, 0.001);
}

TEST_F(CalendarPartsTest, TheBubbleListsOneMilestoneAndLeansInwardsAtTheEnds)
{
    auto& line = ShowLine();
    line.Init(milestones, 0);
    Run(0.1);
    const auto gifts = FindReachableButtons(ui);

    // The lean is how far the bubble's centre stands from the gift: to the right at the first, to
    // the left at the last, and none in between.
    const std::pair<std::vector<std::string>, float> cases[] = {
        {{"+20", "+2"}, 60}, {{"+60"}, 0}, {{"+1"}, 0}, {{"+150", "+3"}, -80}};
    for (std::size_t index = 0; const auto& [rewards, lean] : cases) {
        const Vec2 gift = gifts.at(index++).button->GetNode().Position();
        Tap(gift);
        auto texts = Texts();
        // Other texts stay on the screen, so only the rewards, which begin with a plus, are
        // compared.
        std::erase_if(texts, [](const std::string& text) { return !text.starts_with('+'); });
        EXPECT_EQ(texts, rewards);
        EXPECT_NEAR(Find("Bubble").Position().x - gift.x, lean, 0.5);
    }

    line.Hide();
    EXPECT_FALSE(Find("Bubble").IsActiveInHierarchy());
}

}  // namespace
}  // namespace tuckaway
