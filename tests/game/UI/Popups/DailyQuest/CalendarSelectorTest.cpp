/*
 * Checks that a selector hidden in the middle of a blink starts its next one from full opacity and
 * size.
 */
#include "game/UI/Popups/DailyQuest/CalendarSelector.h"

#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace tuckaway {
namespace {

using CalendarSelectorTest = EngineTest;

TEST_F(CalendarSelectorTest, BlinksOverItsWholeRangeAfterABlinkWasCutShort)
{
    Node& cell = Make(R"(
CalendarSelector: {_root: Frame, _frame: Frame}
children:
  - {name: Frame, image: {color: "#ffffff"}}
)");
    CalendarSelector& selector = cell.Get<CalendarSelector>();
    const Image& frame = *cell.GetInChildren<Image>();

    selector.Show();
    Run(0.4);
    selector.Hide();
    EXPECT_FALSE(frame.IsActiveAndEnabled());

    selector.Show();
    Run(0.5);
    EXPECT_TRUE(frame.IsActiveAndEnabled());
    // Half a second in, the blink is at its far point, and after a full second it is opaque again.
    // Starting from the values left at 0.4 seconds would miss these.
    EXPECT_NEAR(frame.Alpha(), 0.7, 0.03);
    EXPECT_NEAR(frame.GetNode().LocalScale().x, 1.05, 0.005);
    Run(0.5);
    EXPECT_NEAR(frame.Alpha(), 1, 0.03);
}

}  // namespace
}  // namespace tuckaway
