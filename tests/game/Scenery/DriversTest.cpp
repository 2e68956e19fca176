/*
 * Checks characters that act on their own: one that pops up at several places, one that performs
 * at listed path points, and several that go to and fro. Rather than following a fixed timetable,
 * the tests wait for a visible change and then look at place, facing or duration. Random choices
 * are either made certain through the settings or gathered into a set over many rounds.
 */
#include "game/Scenery/SceneryTest.h"

#include <set>

namespace tuckaway {

using testing::ElementsAre;
using DriversTest = SceneryTest;

TEST_F(DriversTest, AHiderShowsUpAtItsPlacesAndFlipsByItsChance)
{
    // Chances of 0 and 1 make the random flip certain, so the facing can be checked at each pop.
    for (const int chance : {0, 1}) {
        const Node& rabbit = Make(
            fmt::format("{{template: scenery/rabbit, HidingCharDriver: {{timeRange: 1, flipChanse: {}}}}}", chance));
        const Node& animal = *rabbit.Find("Animal");
        std::set<float> places;
        for (int pop = 0; pop < 15; ++pop) {
            RunUntil([&] { return animal.IsActive(); });
            Run(0.5);
            EXPECT_EQ(animal.Scale().x, chance ? -1 : 1);
            places.insert(animal.Position().x);
            // Waiting for the animal to hide also keeps the next round from counting the same pop
            // twice.
            EXPECT_NEAR(RunUntil([&] { return !animal.IsActive(); }), 0.8, 0.1);
        }
        // A set is sorted and drops repeats, so fifteen pops come down to the three places in
        // rising order.
        EXPECT_THAT(places, ElementsAre(0, 0.8f, 1.2f));
    }
}

TEST_F(DriversTest, AMovingCharacterActsOnlyAtItsListedPointsOutAndBack)
{
    // `&rest` names the list of actions and `*rest` uses it again, so both points act alike. The
    // point at 2 is left out: an Idle there on the way from 3 to 1 would fail the check of the
    // place.
    const Node& dog = Make(R"(
template: scenery/critter
TweenPath: {wps: [[1, 0], [2, 0], [3, 0]], duration: 1}
MovingCharDriver:
  pointsActions:
    - {point: 3, charActions: &rest [{trigger: Idle, waitTime: 1}, {trigger: Move}]}
    - {point: 1, charActions: *rest})");
    for (const double place : {3, 1, 3}) {
        RunUntil([&] { return StateOf(dog) == "Idle"; });
        EXPECT_NEAR(dog.Position().x, place, 0.05);
        EXPECT_NEAR(RunUntil([&] { return StateOf(dog) == "Move"; }), 1, 0.05);
    }
}

TEST_F(DriversTest, WhoeverGoesToAndFroNeverGoesBackwards)
{
    for (const char* yaml : {"{template: scenery/critter}", "{template: scenery/critter, path: [[-1, 0], [-2, 0]]}",
                             "{template: scenery/passer}", "{template: scenery/swimmer, path: [[-2, 1]]}"}) {
        const Node& mover = Make(yaml);
        const Node& figure = *mover.Find("Figure");
        Step();  // A path moves a frame's worth before its first point can stop it.
        std::set<std::pair<bool, bool>> seen;
        for (int frame = 0; frame < 1500; ++frame) {
            const float x = mover.Position().x;
            // The facing is read before the step, so that a move is judged by the way the figure
            // was turned when it set off.
            const bool facedRight = figure.Scale().x > 0;
            Step();
            // Frames of rest or of hardly any sideways movement say nothing about the direction
            // and are left out.
            if (std::abs(mover.Position().x - x) > 0.005f) {
                seen.emplace(mover.Position().x > x, facedRight);
            }
        }
        // Both pairs must occur, which also proves that the mover went both ways.
        EXPECT_THAT(seen, ElementsAre(std::pair(false, false), std::pair(true, true))) << yaml;
    }
}

}  // namespace tuckaway
