/*
 * Presses, moves and releases pointers on small screens and checks which widget hears of it.
 * Recorder writes down the raw calls a widget gets, while the other tests collect the names of
 * clicked buttons through ButtonClicked. The screens are built so that several widgets lie under
 * the same point, and the tests switch them off one after another to see who takes the tap next.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQueries.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{540, 960};

class Recorder final : public Component, public IPressHandler, public IDragHandler {
public:
    std::vector<std::string> heard;

    void OnPointerDown(const PointerEvent& e) override { heard.push_back(fmt::format("down {}", e.pointerId)); }
    void OnPointerUp(const PointerEvent& e) override { heard.emplace_back(e.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEvent& e) override { heard.push_back(fmt::format("drag {} {}", e.pointerId, e.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }
};

class PointerRouterTest : public WidgetTest {
protected:
    void SetUp() override
    {
        ui.ButtonClicked.Subscribe(&ui, [this](Button& button) { clicked.push_back(button.GetNode().Name()); });
    }

    // Answers the first button clicked by this tap alone, or an empty text if there was none.
    std::string TapMiddle()
    {
        clicked.clear();
        Tap(Middle);
        return clicked.empty() ? "" : clicked.front();
    }

    std::vector<std::string> clicked;
};

TEST_F(PointerRouterTest, TellsTapsFromDragsForEachFinger)
{
    auto& heard = Show("- rect: stretch").Children()[0]->Add(std::make_unique<Recorder>()).heard;
    pointers.Press(0, Middle);
    pointers.Press(1, {100, 100});
    // 19 units are still a tap. The other finger has gone 15 and then 20 units from its press,
    // which begins a drag, and the first delta is the whole 20, not the last 5.
    pointers.Move(0, Middle + Vec2{19, 0});
    pointers.Move(1, {115, 100});
    pointers.Move(1, {120, 100});
    pointers.Release(0, Middle);
    pointers.Release(1, {125, 100});
    EXPECT_THAT(heard, ElementsAre("down 0", "down 1", "begin", "drag 1 20", "up", "click", "drag 1 5", "up", "end"));

    heard.clear();
    pointers.Press(PointerRouter::LeftMouseId, Middle);
    pointers.CancelAll();
    // A release after the cancel finds no press, so nothing more is heard.
    pointers.Release(PointerRouter::LeftMouseId, Middle);
    EXPECT_THAT(heard, ElementsAre("down -1", "cancel"));
}

TEST_F(PointerRouterTest, TheTopmostShownWidgetTakesTheTap)
{
    Make("{name: Front, canvas: 5, CanvasGroup: {}, children: [{name: Top, canvas: {}, Button: {}}]}");
    Show(R"(
- {name: Low, Button: {}}
- {name: High, rect: {size: 20, at: [45, 0]}, Button: {}}
- {name: Picture, image: ui/icons/coin}
- {name: Shade, active: false, image: {color: "#000000", blocks: true}})");
    EXPECT_EQ(TapMiddle(), "Top");
    Find<CanvasGroup>("Front").SetInteractable(false);
    // Top can no longer be used but still takes the tap; it does not fall through to the buttons
    // behind. Only disabling the canvas lets it pass.
    EXPECT_EQ(TapMiddle(), "");
    Find<Canvas>("Front").SetEnabled(false);
    // High is drawn beside the tap, but its touch area reaches further. Picture lies above it and
    // lets taps through, because an image stops them only with blocks.
    EXPECT_EQ(TapMiddle(), "High") << "a small button is as large as a finger";
    Find<Button>("High").SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
    Find<Button>("High").SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "Low");
    Find("Shade").SetActive(true);
    EXPECT_EQ(TapMiddle(), "");
}

TEST_F(PointerRouterTest, OnlyAPressThatEndsOnItsButtonClicks)
{
    Node& canvas = Show("- {name: Play, rect: {size: 400}, Button: {}}");
    // The button covers 340 to 740 and 760 to 1160, so this is one unit from its corner. Pressed,
    // it shrinks away from the finger, and the release must still count.
    Tap({739, 1159});
    EXPECT_THAT(clicked, ElementsAre("Play")) << "though it has sunk away from its very corner";
    EXPECT_THAT(Find("Play").LocalScale(), IsAt(1, 1));

    clicked.clear();
    Drag(Middle, {540, 1500});
    pointers.Press(PointerRouter::MouseId(PointerButton::Right), Middle);
    pointers.Release(PointerRouter::MouseId(PointerButton::Right), Middle);
    pointers.Press(0, Middle);
    canvas.Get<Canvas>().SetEnabled(false);
    // The press began on a button that can no longer be reached, so its release must not click,
    // even though the canvas is shown again right after.
    pointers.Release(0, Middle);
    canvas.Get<Canvas>().SetEnabled(true);
    pointers.Press(0, Middle);
    canvas.Destroy();
    Step();
    // The pressed button no longer exists, so the router must not call it on release.
    pointers.Release(0, Middle);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(PointerRouterTest, ADragOfAListIsNoClickAndWhatItClipsIsOutOfReach)
{
    Show(R"(
- template: ui/scroll-list
  rect: {anchor: center, size: 600}
  with:
    Content:
      children:
        - {name: First, rect: {size: 620}, Button: {}, text: {literal: One<br>two}}
        - {name: Second, rect: {size: 620}, Button: {}, text: {literal: Three}})");
    // First is taller than the 600 units of the list, so Second starts below the visible part and
    // neither a search nor a tap may find it.
    EXPECT_THAT(FindReachableButtons(ui), ElementsAre(testing::Field(&ReachableButton::name, "First")));
    EXPECT_THAT(FindVisibleTexts(ui), ElementsAre(testing::Field(&VisibleText::text, "One two")));
    Tap(Find("Second").Position());
    // Begins on First, but the list takes the drag, so there is no click. It brings part of Second
    // into view, and both can then be tapped at the points found.
    Drag(Middle, Middle + Vec2{0, 200});
    EXPECT_THAT(clicked, IsEmpty());

    for (const ReachableButton& button : FindReachableButtons(ui)) {
        Tap(button.point);
    }
    EXPECT_THAT(clicked, ElementsAre("First", "Second"));
}

TEST_F(PointerRouterTest, TheHoleOfACutoutLetsTapsThrough)
{
    Show("- {name: Behind, Button: {}}\n- {rect: {size: 200}, Cutout: {blocks: true}}");
    // Inside the square of 200 units but 127 from its centre, more than a radius of 100: the hole
    // does not reach into the corners.
    Tap(Middle + Vec2{90, 90});
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_EQ(TapMiddle(), "Behind");
}

TEST_F(PointerRouterTest, TheBackKeyCountsAsChangedForOneFrame)
{
    pointers.SetBackKey(true);
    EXPECT_TRUE(pointers.BackKeyChanged());
    Step();
    // The key is already down, so telling the router again is no change.
    pointers.SetBackKey(true);
    EXPECT_FALSE(pointers.BackKeyChanged());
    EXPECT_TRUE(pointers.IsBackKeyDown());
}

}  // namespace
}  // namespace tuckaway
