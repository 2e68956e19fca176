/*
 * Builds widgets from YAML text and checks where anchors, columns, grids, a price button and a
 * slider place them. Screen rectangles have their origin at the bottom left of a 1080 by 1920
 * screen, with y upwards. Layouts are brought up to date by a frame, so a test that changes a
 * widget calls Step before it measures.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, RectanglesAreWhereContentPutsThem)
{
    // Four margins are left, top, right and bottom; two are horizontal and vertical. An anchor
    // leaves the pivot in the middle unless one is given: with `top`, at -80 and a height of 120,
    // the middle is at 1840 and the rectangle spans 1780 to 1900.
    const std::pair<std::string, Rect> cases[] = {
        {"stretch", {{0, 0}, {1080, 1920}}},
        {"{margin: [10, 20, 30, 40]}", {{10, 40}, {1050, 1900}}},
        {"{size: [600, 120], at: [0, 40]}", {{240, 940}, {840, 1060}}},
        {"{anchor: top, at: [0, -80], size: [600, 120]}", {{240, 1780}, {840, 1900}}},
        {"{anchor: bottom-right, pivot: bottom-right, size: 100}", {{980, 0}, {1080, 100}}},
        {"{anchor: stretch-top, height: 200, margin: [40, 0]}", {{40, 1720}, {1040, 1920}}},
        {"{anchor: [0, 0, 0.5, 1]}", {{0, 0}, {540, 1920}}},
    };
    for (const auto& [rect, expected] : cases) {
        const Node& canvas = Show("- children: [{rect: " + rect + "}]");
        EXPECT_EQ(canvas.Children()[0]->Children()[0]->Get<RectTransform>().ScreenRect(), expected) << rect;
    }
    EXPECT_THROW(Show("- rect: middle"), DataError);
}

TEST_F(LayoutTest, AMovedWidgetKeepsItsOffsetFromItsAnchorWhenTheWindowChanges)
{
    Show("- {name: Bar, rect: {anchor: top, size: 100}}");
    // The anchor is at (540, 1920), which makes the offset (-40, -100).
    Find("Bar").SetPosition({500, 1820});
    EXPECT_THAT(Find<RectTransform>("Bar").AnchoredPosition(), IsAt(-40, -100));

    // The width stays 1080 units and the height becomes 1080 * 800 / 600 = 1440, so the widget
    // lands at 1440 - 100 = 1340.
    engine.Resize(600, 800);
    Step();
    EXPECT_THAT(Find("Bar").Position(), IsAt(500, 1340));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAndThoseOfANestedOne)
{
    Show(R"(
- name: List
  rect: stretch-top
  ColumnLayout: {spacing: 10, padding: 20, fit: true}
  children:
    - {name: A, rect: {anchor: stretch-x, height: 100}}
    - {name: Inner, rect: {width: 300}, ColumnLayout: {fit: true}, children: [{name: B, rect: {size: 50}, copies: 2}]}
    - {name: C, rect: {size: 200}}
    - {name: Free, rect: {size: 500, free: true}})");
    // 20 + 100 + 10 + 100 + 10 + 200 + 20 = 460, where Inner is as high as its two B and Free
    // counts for nothing.
    EXPECT_THAT(Find<RectTransform>("List").Size(), IsAt(1080, 460));
    EXPECT_THAT(Find<RectTransform>("A").Size(), IsAt(1040, 100));
    EXPECT_THAT(Find("C").Position(), IsAt(540, 1580));

    // Only the first of the two copies is hidden, so Inner loses 50 and C rises by as much.
    Find("B").SetActive(false);
    Step();
    EXPECT_THAT(Find("C").Position(), IsAt(540, 1630));

    Find("C").SetAsFirstSibling();
    Find("A").Destroy();
    Step();
    // C is now first, below the padding: 1920 - 20 - 100. The list holds C and Inner alone: 20 +
    // 200 + 10 + 50 + 20 = 300.
    EXPECT_THAT(Find("C").Position(), IsAt(540, 1800));
    EXPECT_FLOAT_EQ(Find<RectTransform>("List").Height(), 300);

    Find("C").SetPosition({1, 2});
    Step();
    EXPECT_THAT(Find("C").Position(), IsAt(1, 2)) << "nothing has asked for a new layout";
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeft)
{
    // Three cells and two gaps take 320 of the 330, so the fourth cell starts a second row and the
    // height is 2 * 100 + 10.
    Show(R"(
- name: Grid
  rect: {anchor: bottom-left, pivot: bottom-left, width: 330}
  GridLayout: {cell: 100, spacing: 10, align: top-left, fit: true}
  children: [{rect: stretch, copies: 3}, {name: Fourth, rect: stretch}])");
    EXPECT_FLOAT_EQ(Find<RectTransform>("Grid").Height(), 210);
    EXPECT_THAT(Find("Fourth").Position(), IsAt(50, 50));
}

TEST_F(LayoutTest, ALongLabelShrinksAndThePriceBesideItDoesNot)
{
    Show("- {name: Buy, template: ui/price-button}");
    Text& label = Find<Text>("Label");
    Text& price = Find<Text>("Price");
    price.SetNumber(25);
    label.SetText("Weiterspielen");
    Step();
    EXPECT_LT(label.Shaped().FontSize(), label.FontSize());
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(price.Shaped().FontSize(), price.FontSize());
    EXPECT_LE(price.GetRectTransform().ScreenRect().max.x, Find<RectTransform>("Face").ScreenRect().max.x + 0.1f);

    // Without the icon and the price the label has the button to itself: it returns to its full
    // size and to the middle of the screen.
    Find("PriceIcon").SetActive(false);
    Find("Price").SetActive(false);
    label.SetText("Spielen");
    Step();
    EXPECT_EQ(label.Shaped().FontSize(), label.FontSize());
    EXPECT_NEAR(label.GetNode().Position().x, 540, 0.1);
}

TEST_F(LayoutTest, ASliderFillsItsShareOfTheTrack)
{
    Show("- {name: Bar, template: ui/progress-bar}");
    Slider& slider = Find<Slider>("Bar");
    const Rect track = Find<RectTransform>("Track").ScreenRect();
    slider.SetMaxValue(8);
    // Shares of a maximum of 8: 2 is a quarter, 11 is held at the full track, and NaN leaves the
    // bar empty.
    for (const auto [value, share] : {std::pair{2.0f, 0.25f}, {11.0f, 1.0f}, {NAN, 0.0f}}) {
        slider.SetValue(value);
        Step();
        const Rect fill = Find<RectTransform>("Fill").ScreenRect();
        EXPECT_NEAR(fill.min.x, track.min.x, 0.01);
        EXPECT_NEAR(fill.Width(), track.Width() * share, 0.01);
    }
}

}  // namespace
}  // namespace tuckaway
