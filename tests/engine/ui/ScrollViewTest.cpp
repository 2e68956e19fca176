/*
 * Drags and wheels a list and checks how far its content has moved. The column is 5 * 400 = 2000
 * high in a view of 1000, so it can scroll from 0 to 1000.
 */
#include "engine/ui/ScrollView.h"

#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

/// A view 1000 high in the middle of the screen, on five cards of 400.
class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override
    {
        Show(R"(
- name: List
  rect: {size: 1000}
  ScrollView: {content: Content}
  children:
    - name: Content
      rect: stretch-top
      ColumnLayout: {fit: true}
      children: [{name: Card, rect: {size: 400}, copies: 5}])");
    }

    // The content hangs from the top of the view, so its upward offset is the distance scrolled.
    float Scrolled() { return Find<RectTransform>("Content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, FollowsTheFingerGlidesOnAndComesToRestWithinItsEnds)
{
    Drag({540, 600}, {640, 900});
    Run(1);
    EXPECT_THAT(Find<RectTransform>("Content").AnchoredPosition(), IsAt(0, 300));
    // The normalized position counts from the bottom: 1 - 300 / 1000.
    EXPECT_NEAR(Find<ScrollView>("List").VerticalNormalizedPosition(), 0.7, 0.001);

    // This drag alone would reach 900; the glide after it carries the content on to the end, where
    // it stops.
    Drag({540, 600}, {540, 1200}, false);
    Run(3);
    EXPECT_NEAR(Scrolled(), 1000, 0.1);

    // Back to 700, then 800 up: unresisted it would stand at 1500.
    Drag({540, 900}, {540, 600});
    Drag({540, 600}, {540, 1400});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(1020), testing::Lt(1300))) << "it gives, but resists";
    Run(1);
    EXPECT_NEAR(Scrolled(), 1000, 0.1);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds)
{
    pointers.Wheel({540, 960}, {0, 3});
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    pointers.Wheel({540, 960}, {0, -2});
    EXPECT_FLOAT_EQ(Scrolled(), 280);
}

TEST_F(ScrollViewTest, APositionIsSetOnTheContentAsItNowIs)
{
    // A sixth card makes the range 2400 - 1000 = 1400. No frame runs in between, so setting the
    // position has to lay out the content first.
    Make("rect: {size: 400}", &Find("Content"));
    Find<ScrollView>("List").SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(Scrolled(), 1400);

    for (Node* card : Find("Content").Children()) {
        card->SetActive(card->SiblingIndex() == 0);
    }
    Run(1);
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "content that now fits goes back to the top";
}

}  // namespace
}  // namespace tuckaway
