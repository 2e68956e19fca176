/*
 * Drives vehicles along their tracks and checks how speed, stops and waypoints affect place,
 * duration and heading.
 */
#include "game/Scenery/PathBuilder/TrackMover.h"
#include "game/Scenery/SceneryTest.h"

namespace tuckaway {

// Gives the tests a mover whose `Complete` event is counted, so that they can wait for the end of
// a drive and notice a second one.
class TrackMoversTest : public SceneryTest {
protected:
    TrackMover& MakeMover(const std::string& yaml)
    {
        auto& mover = Make(yaml).Get<TrackMover>();
        mover.Complete.Subscribe(&mover, [this] { ++completions; });
        return mover;
    }

    double RunToTheEnd()
    {
        return RunUntil([this] { return completions > 0; });
    }

    // Shared by all movers of a test. A loop has to set it back to 0, or `RunToTheEnd` returns at
    // once.
    int completions = 0;
};

TEST_F(TrackMoversTest, SpeedShortensTheDriveButNotItsPauses)
{
    TrackMover& mover = MakeMover("template: scenery/drive-park");
    mover.SetSpeedMultiplier(1.5f);
    Run(2);
    EXPECT_NEAR(mover.GetRootPosition().x, 0, 0.02);
    Run(20);
    EXPECT_NEAR(mover.GetRootPosition().x, 10, 0.05);
    EXPECT_NEAR(mover.GetNode().Find("Vehicle")->Position().x, 10, 0.05);
    // This drive takes 64 seconds at normal speed and 44 here (2 + 20 + 22). That fits 60 seconds
    // of driving and 4 of pauses: 60 / 1.5 + 4 = 44.
    EXPECT_NEAR(RunToTheEnd(), 22, 0.1);
    EXPECT_EQ(StateOf(mover.GetNode()), "Stop");
    mover.Play();
    Run(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TrackMoversTest, AStopHoldsTheDriveEvenBeforeItHasSetOff)
{
    for (const auto& [name, seconds] : {std::pair("drive-park", 64), std::pair("drive-taxi", 60)}) {
        SCOPED_TRACE(name);
        completions = 0;
        TrackMover& mover = MakeMover(fmt::format("template: scenery/{}", name));
        // No frame has run yet, so this stop comes before the drive has begun.
        mover.Stop();
        Run(10);
        EXPECT_EQ(mover.GetRootPosition(), Vec2());
        mover.Play();
        Run(10);
        mover.Stop();
        Run(10);
        mover.Play();
        // Ten seconds were driven between the two stops, and the time spent standing does not
        // count.
        EXPECT_NEAR(RunToTheEnd(), seconds - 10, 0.1);
    }
}

TEST_F(TrackMoversTest, TheCarTurnsTowardsEachNextWaypoint)
{
    TrackMover& mover = MakeMover("{template: scenery/drive-taxi, path: [[5, 0], [5, 5], [0, 5], [0, 1]]}");
    mover.SetSpeedMultiplier(6);
    Step();
    const auto& animator = mover.GetNode().Get<Animator>();
    const auto quarterTurns = Changes(12, [&] { return std::lround(animator.GetFloat("Rotation") / 90); });
    // The legs lead right, up, left and down, which gives quarter turns of 1, 0, -1 and 2. A half
    // turn may come out as 180 or -180, hence either sign.
    EXPECT_THAT(quarterTurns, testing::ElementsAre(1, 0, -1, testing::AnyOf(2, -2)));
    EXPECT_EQ(completions, 1);
}

}  // namespace tuckaway
