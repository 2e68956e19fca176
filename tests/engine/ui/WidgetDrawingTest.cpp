/*
 * Draws widgets over a black backdrop and reads single pixels of the captured frame. Each test
 * picks points close to either side of an edge, so that a wrong share, clip or scale changes a
 * colour.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};

class WidgetDrawingTest : public WidgetTest {
protected:
    // The backdrop's canvas lies behind the widgets under test, so Black means that nothing was
    // drawn there.
    void SetUp() override { Make("{canvas: -1, image: {color: '#000000'}}"); }

    /// The offset is from the middle of the screen.
    Pixel Seen(Vec2 offset)
    {
        // The capture has half the screen's resolution and counts its rows from the top, hence the
        // division and the subtracted y.
        return engine.Capture().At(static_cast<int>(540 + offset.x) / 2, static_cast<int>(960 - offset.y) / 2);
    }
};

TEST_F(WidgetDrawingTest, FillsShowTheirShare)
{
    struct Case {
        std::string fields;
        Vec2 filled;
        Vec2 empty;
    };
    // The disc spans -200 to 200, so 0.3 of it ends 120 from the starting edge, at x = -80 or y =
    // 80. Radial fills turn 108 degrees from the top, clockwise unless reversed, and end 18
    // degrees below the horizontal: (100, -20) is inside, (100, -50) is not.
    for (const auto& [fields, filled, empty] : {
             Case{"fill: Horizontal", {-100, 0}, {-60, 0}},
             Case{"fill: Vertical, fillReversed: true", {0, 100}, {0, 60}},
             Case{"fill: Radial", {100, -20}, {100, -50}},
             Case{"fill: Radial, fillReversed: true", {-100, -20}, {100, 20}},
         }) {
        Node& canvas = Show("- {rect: {size: 400}, image: {sprite: ui/skin/circle, amount: 0.3, " + fields + "}}");
        EXPECT_EQ(Seen(filled), White) << fields;
        EXPECT_EQ(Seen(empty), Black) << fields;
        // Hides this case's disc, which would otherwise still be seen in the next one.
        canvas.SetActive(false);
    }
}

TEST_F(WidgetDrawingTest, MasksClipAndGroupsFade)
{
    Show(R"(
- name: Group
  rect: {size: 200}
  ClipMask:
  CanvasGroup:
  children: [{rect: {size: 600}, image: {color: "#ff0000"}}])");
    EXPECT_EQ(Seen({90, 90}), Red);
    EXPECT_EQ(Seen({110, 90}), Black);
    Find<CanvasGroup>("Group").SetAlpha(0.5f);
    EXPECT_NEAR(Seen({}).r, 128, 2);
}

TEST_F(WidgetDrawingTest, TheHoleOfACutoutScalesWithItsNode)
{
    Show("- {rect: {size: 200}, scale: [2, 1], Cutout: {color: '#ff0000'}}");
    EXPECT_EQ(Seen({180, 0}), Black);
    // The hole is 400 wide and 200 high, and round: (180, 95) would be inside a rectangle of that
    // size. The last point shows that the cover reaches the screen's corner.
    for (const Vec2 covered : {Vec2{0, 130}, {180, 95}, {-530, -950}}) {
        EXPECT_EQ(Seen(covered), Red);
    }
}

TEST_F(WidgetDrawingTest, AShineLightsASilhouetteOnlyOnItsWayAcross)
{
    Show("- {name: Disc, rect: {size: 400}, image: {sprite: ui/skin/circle, silhouette: '#ff0000'}}");
    EXPECT_EQ(Seen({}), Red);
    Find<Image>("Disc").SetShineLocation(0.5f);
    EXPECT_GT(Seen({}).g, 80);
    EXPECT_EQ(Seen({150, 0}), Red);
}

TEST_F(WidgetDrawingTest, ATextIsDrawnAnewWhenItChanges)
{
    Show("- {name: Letter, text: {literal: I, size: 300, color: '#ffffff'}}");
    EXPECT_EQ(Seen({}), White);
    Find<Text>("Letter").SetColor({1, 0, 0});
    EXPECT_EQ(Seen({}), Red);
    Find<Text>("Letter").SetText("O");
    EXPECT_EQ(Seen({}), Black);
}

}  // namespace
}  // namespace tuckaway
