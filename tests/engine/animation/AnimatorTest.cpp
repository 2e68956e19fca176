/*
 * Plays small animations on a node with a child and compares the child's pose with numbers worked
 * out by hand. The fixture builds both from the Walker text before SetUp subscribes to the marks,
 * so marks holds the names in the order they were reached. Run and Step move time in steps of 0.02
 * s, while the test of long frames advances the clock itself. The last test feeds in faulty
 * animations and checks that each error tells the place and the problem.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace tuckaway {
namespace {

constexpr auto Walker = R"(
    states: {
      Idle: {},
      Walk: {interpolation: Linear, blend: 0, tracks: {Body: {x: [0, 2], scaleX: [1, 3]}}},
      Jump: {length: 0.5, next: Idle, marks: [{time: 0, name: Up}, {time: 0.5, name: Down}],
             tracks: {Body: {y: 1, sprite: [items/farmer/corn, items/farmer/boot]}}},
      Fly: {length: 0.25, marks: [{time: 0.1, name: Flap}]}},
    transitions: [{to: Fly, when: Fly}, {from: Fly, to: Idle, when: Fly, is: false, atEnd: true}],
    layers: {Bend: {by: Angle, interpolation: Linear, tracks: {Body: {rotation: {-1: -40, 1: 40}}}}})";

class AnimatorTest : public EngineTest, public Object {
protected:
    Animator& MakeAnimator(const std::string& animation)
    {
        // Doubled braces come out single, so {{{}}} wraps the animation in one pair. Body rests at
        // x 5 and scale 2, so an absolute pose could not pass for one relative to rest.
        return Make(fmt::format("{{Animator: {{animation: {{{}}}}},\n"
                                "children: [{{name: Body, at: [5, 0], scale: 2, sprite: items/farmer/carrot}}, "
                                "{{name: Bare}}]}}",
                                animation))
            .Get<Animator>();
    }

    void SetUp() override
    {
        animator.MarkReached.Subscribe(this, [this](const std::string& name, float) { marks.push_back(name); });
    }

    std::string SpriteName() const { return body.Get<SpriteRenderer>().GetSprite().Name(); }

    // The base class is complete before members are initialised, so the scene can be made here.
    // body must come after animator, through which it is found.
    Animator& animator = MakeAnimator(Walker);
    Node& body = *animator.GetNode().Find("Body");
    std::vector<std::string> marks;
};

TEST_F(AnimatorTest, MovesNodesRelativeToTheirRestAndLoops)
{
    animator.Play("Walk");
    Run(1.5);
    // Walk loops after 1 s, so 1.5 s is its middle: x is 5 + 1 and the scale is 2 * 2.
    EXPECT_NEAR(body.LocalPosition().x, 6, 0.01);
    EXPECT_NEAR(body.LocalScale().x, 4, 0.01);

    // A flip made from outside must survive. At speed 2 another 0.1 s leads to 0.7 of the clip,
    // where scaleX is 2.4, and 2 * 2.4 keeps the minus sign.
    body.SetLocalScale(body.LocalScale() * Vec2{-1, 1});
    animator.SetSpeed(2);
    Run(0.1);
    EXPECT_NEAR(body.LocalScale().x, -4.8, 0.01);

    animator.SetEnabled(false);
    Run(1);
    animator.SetEnabled(true);
    Step();
    // The second spent disabled does not count: one step at speed 2 leads from 0.7 to 0.74 of the
    // clip, which gives 5 + 1.48.
    EXPECT_NEAR(body.LocalPosition().x, 6.48, 0.01);

    animator.GetNode().SetActive(false);
    animator.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(body.LocalPosition(), (Vec2{5, 0}));
}

TEST_F(AnimatorTest, ATriggerBlendsIntoItsStateWhichPlaysOnceAndGoesBackToRest)
{
    animator.SetTrigger("Jump");
    Run(0.06);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(body.LocalPosition().y, 0.4, 0.01);
    EXPECT_EQ(SpriteName(), "items/farmer/corn");

    Run(0.3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.StateLength(), 0.5f);
    EXPECT_EQ(SpriteName(), "items/farmer/boot");

    Run(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(body.LocalPosition().y, 0);
    EXPECT_EQ(SpriteName(), "items/farmer/carrot");
    // Down lies exactly at the clip's end, and must still be reported, once, before Idle takes
    // over.
    EXPECT_THAT(marks, testing::ElementsAre("Up", "Down"));
}

TEST_F(AnimatorTest, EveryTransitionCanBeSeenToBeginAndEndHoweverLongTheFrames)
{
    animator.SetTrigger("Walk");
    animator.SetTrigger("Jump");
    std::vector<bool> seen;
    for (int frame = 0; frame < 4; ++frame) {
        time.Advance(1);
        engine.Step();
        seen.push_back(animator.IsInTransition());
    }
    EXPECT_THAT(seen, testing::ElementsAre(true, false, true, false));
}

TEST_F(AnimatorTest, AConditionHoldsItsStateAndMayWaitForTheClipsEnd)
{
    animator.SetBool("Fly", true);
    Run(0.68);
    // In a loop of 0.25 s the mark comes at 0.1, 0.35 and 0.6 s. That third round ends at 0.75 s,
    // and until then Fly is kept although its condition is gone.
    EXPECT_THAT(marks, testing::ElementsAre("Flap", "Flap", "Flap"));
    animator.SetBool("Fly", false);
    Step();
    EXPECT_EQ(animator.StateName(), "Fly");
    Run(0.1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, ALayerFollowsItsParameterByItsWeight)
{
    animator.SetFloat("Angle", -0.5f);
    animator.SetLayerWeight("Bend", 0.5f);
    Step();
    // Angle -0.5 gives -20 on the line from -40 to 40, and half the weight leaves -10.
    EXPECT_FLOAT_EQ(body.LocalRotation(), -10);
}

TEST_F(AnimatorTest, OutOfViewItKeepsTimeButWidgetsAreAlwaysPosed)
{
    Node& camera = Make("{at: [-100, 0], Camera: {}}");
    Node& screen =
        Make("{Canvas: {}, CanvasGroup: {}, Animator: {animation: {states: {A: {tracks: {.: {alpha: 0.5}}}}}}}");
    animator.Play("Walk");
    Run(0.48);
    // Out of the camera's view the pose is not written, so x stays at rest. The first step in view
    // lands on the middle of the clip, not on its start.
    EXPECT_EQ(body.LocalPosition().x, 5);
    EXPECT_EQ(screen.Get<CanvasGroup>().Alpha(), 0.5f);
    camera.SetPosition({});
    Step();
    EXPECT_NEAR(body.LocalPosition().x, 6, 0.01);
}

TEST_F(AnimatorTest, FaultsInAnAnimationAreContentErrors)
{
    const std::pair<std::string, std::string> cases[] = {
        {"states: {}", "at least one"},
        {"states: {A: {next: B}}", "no state \"B\""},
        {"states: {A: {length: 0}}", "length"},
        {"states: {A: {tracks: {Tail: {x: 1}}}}", "Tail"},
        {"states: {A: {tracks: {Bare: {alpha: 1}}}}", "Bare"},
        {"states: {A: {tracks: {Body: {wobble: 1}}}}", "wobble"},
        {"states: {A: {tracks: {Body: {x: []}}}}", "at least one key"},
    };
    for (const auto& [animation, problem] : cases) {
        EXPECT_THAT([&] { MakeAnimator(animation); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("test.yaml:1"), testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace tuckaway
