/*
 * Tests small helpers on real nodes: random choice, layers, jumps, floating sprites, following and
 * flipping, and scrolling in nested views. Nodes are built from short YAML descriptions, the
 * fixture's clock is moved on by Step and Run, and the resulting positions are read back. The
 * scroll tests share one layout, a vertical list with a horizontal strip inside its second card.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/Helpers/Follower.h"
#include "game/Helpers/Rotator.h"
#include "game/Helpers/ScrollToCenterElementScrollRect.h"
#include "game/Helpers/SpriteDoAnimatorManager.h"
#include "game/Helpers/TweenExtension.h"
#include "game/Helpers/Utils.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

using HelpersTest = WidgetTest;

TEST_F(HelpersTest, ARandomItemOfNothingIsTheDefault)
{
    EXPECT_EQ(Utils::GetRandomItemFrom(std::vector<int*>{}), nullptr);
    // With a single item the random choice has one possible outcome.
    EXPECT_EQ(Utils::GetRandomItemFrom(std::array{7}), 7);
}

// The walk goes on below Plain, although Plain itself has no Rotator and keeps its layer, and it
// reaches Hidden in spite of that node being inactive.
TEST_F(HelpersTest, ALayerReachesOnlyChildrenWithThatComponent)
{
    Node& node = Make("children: [{name: Plain, children: [{name: Hidden, active: false, Rotator: {}}]}]");
    const Layer layer("OnTop");
    Utils::SetLayer<Rotator>(node, layer, true);
    EXPECT_TRUE(node.GetLayer() == layer && Find("Hidden").GetLayer() == layer);
    EXPECT_FALSE(Find("Plain").GetLayer() == layer);
}

TEST_F(HelpersTest, AJumpArcsAfterItsTargetAndLandsWhereThatWasLast)
{
    EXPECT_THAT(TweenExtension::CalcJumpVector({0, 0}, {100, 0}, 0.5f, {}, 30), IsAt(50, 0));

    Node& jumper = Make("at: [0, 0]");
    Node& target = Make("at: [100, 0]");
    // The vector {0, 5} gives only the direction of the arc, and 30 gives its height: halfway the
    // jumper is 30 up. The empty vector above gives no arc at all.
    TweenExtension::VectorJump(jumper, target, {0, 5}, 30, 1).SetEase(Ease::Linear);
    target.SetPosition({200, 0});
    Run(0.5);
    EXPECT_THAT(jumper.Position(), IsAt(100, 30));
    target.Destroy();
    // The target is gone by now, so the jump has to end at the last position it saw, 200, and not
    // at the 100 where the target began.
    Run(0.6);
    EXPECT_THAT(jumper.Position(), IsAt(200, 0));
}

TEST_F(HelpersTest, SpritesFloatAwayWithinTheWaitOrAtOnce)
{
    for (const bool fast : {true, false}) {
        Node& group = Make(R"(
SpriteDoAnimatorManager: {floor2: ./*, distance: 20}
children: [{sprite: ui/icons/coin, at: [0, 1], SpriteDoAnimator: {}, copies: 4}])");
        const Task<> task = group.Get<SpriteDoAnimatorManager>().AnimateAll(fast);
        Step();
        // The fast variant is finished after one step, the other is still on its way. Both end 20
        // above the start, at 1 + 20 = 21, and fully transparent.
        EXPECT_EQ(task.IsRunning(), !fast);
        while (task.IsRunning()) {
            Step();
        }
        for (const Node* sprite : group.Children()) {
            EXPECT_THAT(sprite->Position(), IsAt(0, 21));
            EXPECT_EQ(sprite->Get<SpriteRenderer>().Alpha(), 0);
        }
    }
}

TEST_F(HelpersTest, ACageFollowsItsTurningPinAndFlipsLeftOfTheMiddle)
{
    Make(R"(
children:
  - {name: Wheel, rotation: 90, Rotator: {}, children: [{name: Pin, at: [10, 0]}]}
  - {name: Cage, Follower: {_target: Pin}, Flipper: {}})");
    // The wheel already stands at 90 degrees, so another 90 make a half turn and carry the pin
    // from 10 to -10. The negative x is what flips the cage.
    Find<Rotator>("Wheel").Rotate(90);
    Find<Follower>("Cage").Follow();
    Step();
    EXPECT_THAT(Find("Cage").Position(), IsAt(-10, 0));
    EXPECT_THAT(Find("Cage").LocalScale(), IsAt(-1, 1));
}

class NestedScrollTest : public WidgetTest {
protected:
    void SetUp() override
    {
        Show(R"(
- name: List
  template: ui/scroll-list
  with:
    Content:
      children:
        - {name: First, rect: {size: 700}}
        - name: Second
          rect: {size: 700}
          children: [{name: Strip, template: ui/scroll-strip, with: {Content: {children: [{rect: {size: 2000}}]}}}]
        - {name: Third, rect: {size: 700}}
        - {name: Last, rect: {size: 700}})");
    }

    Vec2 Scrolled(const char* view) { return Find<ScrollView>(view).Content()->AnchoredPosition(); }
};

TEST_F(NestedScrollTest, AStripHandsDragsAcrossItToTheList)
{
    // This drag moves 200 across and 50 up, so the strip takes it and the list ignores the 50. The
    // next one moves 50 across and 200 up and goes to the list, leaving the strip where it was.
    Drag({700, 800}, {500, 850});
    EXPECT_THAT(Scrolled("Strip"), IsAt(-200, 0));
    EXPECT_THAT(Scrolled("List"), IsAt(0, 0));
    Drag({700, 800}, {650, 1000});
    EXPECT_THAT(Scrolled("Strip"), IsAt(-200, 0));
    EXPECT_THAT(Scrolled("List"), IsAt(0, 200));
}

TEST_F(NestedScrollTest, ACardIsCentredAsFarAsTheEndsAllow)
{
    using namespace ScrollToCenterElementScrollRect;
    auto& list = Find<ScrollView>("List");
    ScrollToCenter(list, Find<RectTransform>("Third"));
    EXPECT_THAT(Find("Third").Position(), IsAt(540, 960));
    // The last card cannot reach the middle without showing space below the list, so scrolling
    // stops at the end, where the normalized position is 0.
    ScrollToCenter(list, Find<RectTransform>("Last"));
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.001);
    EXPECT_THROW(NormalizeScrollDistance(list, 3, 1), std::out_of_range);
}

}  // namespace
}  // namespace tuckaway
