/*
 * Plays tweens on a node through the runtime's clock and compares positions, and a trace of
 * callbacks, with values worked out by hand. Run advances the time, and the trace string collects
 * what callbacks and awaiting coroutines append, so it shows their order as well as their number.
 * The node starts at x = 2, on which most of the figures rest.
 */
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeTest.h"

namespace tuckaway {
namespace {

class TweenTest : public RuntimeTest {
protected:
    float X() const { return node.LocalPosition().x; }

    Object owner;
    Node& node = Make("at: [2, 0]");
    std::string trace;
};

// Resumes when the tween ends in whatever way, also when its target is destroyed and OnComplete
// stays silent.
Task<> NoteEnd(const Object&, Tween tween, std::string* trace)
{
    co_await tween;
    *trace += "awaited ";
}

TEST_F(TweenTest, EveryEaseIsContinuousFromZeroToOne)
{
    for (const Ease ease : MembersOf<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            EXPECT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.02) << ToString(ease) << i;
        }
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEasesOutByDefault)
{
    // The start is read when the delay is over, so the move runs from 4, not 2. At 1.5 s it is
    // halfway, where the default ease has covered three quarters: 4 + 4 * 0.75 = 7.
    const Tween tween = TweenLocalMoveX(node, 8, 1).SetDelay(1).OnComplete(&owner, [&] { trace += "complete "; });
    NoteEnd(owner, tween, &trace);
    Run(0.5);
    node.SetLocalPosition({4, 0});
    Run(1);
    EXPECT_NEAR(X(), 7, 1e-4);
    Run(0.5);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(trace, "complete awaited ");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsAtASpeedAndCanBePausedAndScaled)
{
    // Relative, so from 2 to 6, and at 2 units a second each loop takes 2 s. After 3 s it is
    // halfway back, at 4; at half speed one more second takes it to 3. Kill(true) jumps to the end
    // of the second loop, which is the start.
    const Tween tween =
        TweenLocalMoveX(node, 4, 2).SetRelative().SetSpeedBased().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Run(3);
    EXPECT_NEAR(X(), 4, 1e-4);
    tween.Pause();
    Run(5);
    tween.SetTimeScale(0.5f).Play();
    Run(1);
    EXPECT_NEAR(X(), 3, 1e-4);
    tween.Kill(true);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryLoopAndWhenCompletedAtOnce)
{
    const auto note = [&] { trace += fmt::format("{:.0f},{:.0f} ", X(), node.LocalScale().x); };
    const Tween sequence = Sequence(owner)
                               .Append(TweenLocalMoveX(node, 5, 1))
                               .Join(TweenScale(node, 3, 0.5f))
                               .AppendCallback(note)
                               .AppendInterval(1)
                               .Append(TweenLocalMoveX(node, 9, 1))
                               .AppendCallback(note)
                               .SetLoops(2);
    // One loop lasts 3 s, so this is 0.5 s into the second, which begins at 2 again: 2 + 3 * 0.75
    // = 4.25.
    Run(3.5);
    EXPECT_EQ(trace, "5,3 9,3 ");
    EXPECT_NEAR(X(), 4.25, 1e-3);
    sequence.Complete();
    EXPECT_EQ(trace, "5,3 9,3 5,3 9,3 ");
}

TEST_F(TweenTest, EndsWithItsTargetInMidFlight)
{
    NoteEnd(owner, TweenLocalMoveX(node, 8, 1).OnComplete(&owner, [&] { trace += "complete "; }), &trace);
    Sequence(owner).Append(TweenScale(node, 2, 1)).AppendCallback([&] { trace += "sequence "; });
    Run(0.5);
    node.Destroy();
    Run(1);
    EXPECT_EQ(trace, "awaited sequence ");
    EXPECT_EQ(TweenPlayer::Current().Count(), 0);
}

TEST_F(TweenTest, APathReportsItsWaypointsAndCanBeRestarted)
{
    // The waypoints are offsets from [1, 1], and the duration is read as a speed: 3 + 1 units at 2
    // a second take 2 s. Index 0 is the start, reported again by the restart.
    auto& path = Make("{at: [1, 1], path: {wps: [[3, 0], [3, 1]], duration: 2, speedBased: true}}").Get<TweenPath>();
    path.WaypointChanged.Subscribe(&owner, [&](int index) { trace += std::to_string(index); });
    path.StepCompleted.Subscribe(&owner, [&] { trace += "!"; });
    path.GetTween().Play();
    Run(3);
    EXPECT_EQ(path.GetNode().Position(), (Vec2{4, 2}));
    path.GetTween().Restart();
    Run(1);
    EXPECT_NEAR(path.GetNode().Position().x, 3, 1e-4);
    EXPECT_EQ(trace, "012!0");
}

}  // namespace
}  // namespace tuckaway
