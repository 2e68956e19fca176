/*
 * Builds walkers, standers and movers from short YAML snippets, lets simulated time run and checks
 * the states, places and facings that result. `Changes` lists the states passed through, beginning
 * with the one at the call, while `RunUntil` gives the seconds until a condition holds. Both move
 * the same clock on, so an expectation starts where the one before it stopped, and the order of
 * the lines matters.
 */
#include "game/Scenery/Hulks/HulkBehaviour.h"
#include "game/Scenery/SceneryTest.h"

#include <set>

namespace tuckaway {

using testing::ElementsAre;
using CrowdTest = SceneryTest;

TEST_F(CrowdTest, AWalkerRestsAtBothEndsAndFacesItsWay)
{
    // The path is relative to where the walker stands: from x = 1 a waypoint of -1.2 lies at -0.2,
    // so the ends are -0.2 and 1.
    const Node& walker = Make("{template: scenery/walker, at: [1, 0], path: [[-1.2, 0]]}");
    const Node& figure = *walker.Find("Person");
    for (int round = 0; round < 2; ++round) {
        for (const float end : {-0.2f, 1.0f}) {
            // Without this wait the next line could find the walker still idle from the last rest
            // and measure 0 seconds.
            RunUntil([&] { return StateOf(walker) == "Walk"; });
            EXPECT_NEAR(RunUntil([&] { return StateOf(walker) == "Idle"; }), 2.1, 0.1);
            EXPECT_NEAR(walker.Position().x, end, 0.02);
            EXPECT_EQ(figure.Scale().x, end < 0 ? -1 : 1);
        }
    }
}

TEST_F(CrowdTest, WithoutLoopThePathIsWalkedOnceAndTheReturnActionsNeverRun)
{
    const Node& walker = Make(R"(
template: scenery/walker
HulkBehaviour:
  loop: false
  hulkOnEndPathActions: [{activityType: Action, actionType: Jump}, {movementType: Wait}]
  hulkOnReturnActions: [{activityType: Action, actionType: Brush}])");
    // A way back would add a second Walk, and the return actions would show up as Brush.
    EXPECT_THAT(Changes(30, [&] { return StateOf(walker); }), ElementsAre("Idle", "Walk", "Jump", "Idle"));
    EXPECT_FLOAT_EQ(walker.Position().x, 4);
}

TEST_F(CrowdTest, WithoutWaypointsTheStartActionsRepeat)
{
    // An Action that names no type plays Jump. With `repetitions: 0` Brush goes on for the whole
    // seven seconds, so the Wait behind it is never reached.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"[{duration: 2, movementType: Wait}, {activityType: Action}]", {"Idle", "Jump", "Idle", "Jump", "Idle"}},
        {"[{activityType: Action, actionType: Brush, repetitions: 0}, {movementType: Wait}]", {"Idle", "Brush"}},
        {"[{movementType: Walk}]", {"Idle"}},  // It takes no time, and must not hang the game.
    };
    for (const auto& [actions, states] : cases) {
        const Node& person = Make("{template: scenery/stander, HulkBehaviour: {hulkOnStartActions: " + actions + "}}");
        // The first entry is read before any frame has run, which is why even the case that starts
        // with Brush lists Idle first.
        EXPECT_EQ(Changes(7, [&] { return StateOf(person); }), states) << actions;
    }
}

TEST_F(CrowdTest, OnlyWaypointsCountForTheLimitsOfOneWhoHasThem)
{
    // In the third case the person stands inside the limits but its only waypoint is at 9,
    // outside. In the last it stands outside, yet its waypoints lie at 10 and 1, and one inside is
    // enough.
    const std::pair<std::string, bool> cases[] = {
        {"at: [0, 0]", true},
        {"at: [9, 0]", false},
        {"at: [0, 0], path: [[9, 0]]", false},
        {"at: [9, 0], path: [[1, 0], [-8, 0]]", true},
    };
    for (const auto& [place, stays] : cases) {
        Node& person = Make("{template: scenery/stander, " + place + "}");
        person.Get<HulkBehaviour>().CheckLimits({{-5, -5}, {5, 5}});
        EXPECT_EQ(person.IsActive(), stays) << place;
    }
}

TEST_F(CrowdTest, PeopleDifferMatchTheirOwnSkinAndKeepTheDressCode)
{
    const Node& crowd = Make("{wear: Winter, children: [{template: scenery/stander, copies: 20}]}");
    std::set<std::string> hairs;
    for (const Node* person : crowd.Children()) {
        hairs.insert(PictureOf(*person->Find("Hair")));
        EXPECT_EQ(person->Find("Head")->Get<Renderer>().GetColor(),
                  person->Find("ArmBack")->Get<Renderer>().GetColor());
        EXPECT_EQ(PictureOf(*person->Find("SleeveFront")), "people/clothes/sleeve-thick");
    }
    // Twenty people must show at least six different hairs.
    EXPECT_GT(hairs.size(), 5u);
}

TEST_F(CrowdTest, AMoverGoesThroughItsListAndStopsUnlessItRepeats)
{
    for (const bool repeats : {false, true}) {
        // The doubled braces are fmt's escape for single ones; only the `{}` after `_repeat` is
        // filled in.
        const Node& rounds = Make(fmt::format("{{template: scenery/rounds, Mover: {{_repeat: {}}}}}", repeats));
        const Node& hen = *rounds.Find("Figure");
        Run(2);
        EXPECT_NEAR(hen.Position().x, 1, 0.05);
        EXPECT_FALSE(rounds.Find("Points")->IsActive());
        // At 8.5 seconds the hen is at 1 once more but turned left. Five seconds later it is at 0
        // if the list has ended, or at 1 again if a new round has begun.
        Run(6.5);
        EXPECT_NEAR(hen.Position().x, 1, 0.1);
        EXPECT_EQ(hen.Scale().x, -1);
        Run(5);
        EXPECT_NEAR(hen.Position().x, repeats ? 1 : 0, 0.15);
    }
}

TEST_F(CrowdTest, ThePrototypeWalkerStartsItsEventsOverAfterEachPass)
{
    const Node& walker = Make("{template: scenery/prototypes/walker, path: [[1.2, 0]]}");
    const Node& figure = *walker.Find("Figure");
    const auto state = [&] { return StateOf(walker); };
    EXPECT_THAT(Changes(7.5, state), ElementsAre("Idle", "Walk", "Jump", "Walk", "Idle"));
    EXPECT_NEAR(walker.Position().x, 1.2, 0.01);
    EXPECT_EQ(figure.Scale().x, -1);
    // This list opens with the Idle that ended the first one, so only Walk is new, and the facing
    // has changed since the first pass.
    EXPECT_THAT(Changes(3, state), ElementsAre("Idle", "Walk"));
    EXPECT_EQ(figure.Scale().x, 1);
}

}  // namespace tuckaway
