/*
 * Lets pets, owls, swings, Ferris wheels and waves run for chosen times and compares states,
 * angles, places and transparency with what their periods and speeds give. The tolerances allow
 * for time passing in whole frames. Several tests also switch a component off, restart it or
 * destroy its node midway, to see what becomes of its count or its running tweens.
 */
#include "engine/tween/TweenPlayer.h"
#include "game/Scenery/EnvironmentItems/FerrisWheel.h"
#include "game/Scenery/EnvironmentItems/QuestAreaSwooper.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"
#include "game/Scenery/SceneryTest.h"

namespace tuckaway {

using testing::ElementsAre;
using DecorationsTest = SceneryTest;

TEST_F(DecorationsTest, TheTimerStepsThroughTheStatesAndKeepsItsCountWhileInactive)
{
    Node& pet = Make("{template: scenery/pet, QuestTimer: {tickPeriod: 2}}");
    const auto state = [&] { return StateOf(pet); };
    Run(1.5);
    pet.SetActive(false);
    Run(10);
    pet.SetActive(true);
    // Of the period of 2 seconds, 1.5 had passed before the pause; the ten inactive seconds add
    // nothing, so 0.5 remain.
    EXPECT_NEAR(RunUntil([&] { return state() != "Idle"; }), 0.5, 0.05);
    // The ticks at 2 and 4 seconds bring Wiggle and then Hop again, each after a return to Idle.
    EXPECT_THAT(Changes(4.2, state), ElementsAre("Hop", "Idle", "Wiggle", "Idle", "Hop"));
}

TEST_F(DecorationsTest, EyesBlinkByThemselvesOnlyWhileEnabledAndMayGoInMidBlink)
{
    Node& owl = Make("template: scenery/owl");
    const Node& lastEye = *owl.Find("Body")->Children().back();
    const auto blinks = [&] { return StateOf(lastEye) == "Blink"; };
    auto& blinker = owl.Get<IQuestBlinkable>();

    blinker.SetEnableBlinking(false);
    // `RunUntil` gives back its limit when the condition never came true, so 20 means no blink at
    // all.
    EXPECT_GE(RunUntil(blinks, 20), 20);
    // A blink asked for directly plays even while blinking by itself is off.
    blinker.Blink();
    EXPECT_LT(RunUntil(blinks), 0.2);
    Run(2);
    blinker.SetEnableBlinking(true);
    EXPECT_LT(RunUntil(blinks), 6.2);

    blinker.Blink();
    owl.Destroy();
    // Frames must pass after the node is gone: a blink that still reached for its eyes would log
    // an error, which fails the test at teardown.
    Run(1);
}

TEST_F(DecorationsTest, SwingsReachTheirFarEndAtTheirSpeedAndComeBack)
{
    const Node& body = *Make(R"(
QuestSwayer: {target: Body}
QuestSwooper: {target: Body, destination: [0, 1], speed: 0.5, delay: 2}
children: [{name: Body}])")
                            .Find("Body");
    EXPECT_EQ(body.LocalRotation(), -10);
    // A way of 1 at speed 0.5 takes 2 seconds; with the delay of 2 the body is at its far end at 4
    // seconds and home again at 6.
    Run(4);
    EXPECT_NEAR(body.LocalRotation(), 10, 0.01);
    EXPECT_NEAR(body.Position().y, 1, 0.01);
    Run(2);
    EXPECT_NEAR(body.LocalRotation(), 0, 0.01);
    EXPECT_NEAR(body.Position().y, 0, 0.01);
}

TEST_F(DecorationsTest, TheTwoDriftsAddUpAndStartingOverReplacesThem)
{
    Node& node = Make("{at: [5, 5], QuestAreaSwooper: {target: ., destination: [2, 1], speed: [0.5, 1]}}");
    node.Get<QuestAreaSwooper>().Swoop();
    // Along x a way of 2 at speed 0.5 takes 4 seconds, along y a way of 1 takes 1 second. So at 3
    // seconds y is up for the second time, and at 4 it is back while x has just arrived.
    Run(3);
    EXPECT_NEAR(node.Position().y, 6, 0.01);
    Run(1);
    EXPECT_LT(Distance(node.Position(), {7, 5}), 0.01);
    // One tween for each axis: had the second start kept the first pair, there would be four.
    EXPECT_EQ(TweenPlayer::Current().Count(), 2);
}

TEST_F(DecorationsTest, CagesStayUprightOnTheirPinsAndADisabledWheelStands)
{
    Node& ride = Make("{template: scenery/ferris-wheel, at: [3, 3]}");
    const Node& wheel = *ride.Find("Wheel");
    Run(5);
    ride.Get<FerrisWheel>().SetEnabled(false);
    Run(5);
    ride.Get<FerrisWheel>().SetEnabled(true);
    Run(5);
    // Only ten of the fifteen seconds count, which makes 9 degrees a second; a wheel that ignored
    // the switch would stand at 135.
    EXPECT_NEAR(wheel.Rotation(), 90, 0.5);
    EXPECT_LT(Distance(ride.Find("Cage")->Position(), {3, 9.5f}), 0.03);
    EXPECT_EQ(ride.Find("Cage")->Rotation(), 0);

    const Node& small = Make("template: scenery/kiddie-wheel");
    Run(5);
    EXPECT_NEAR(small.Find("Wheel")->Rotation(), -80, 0.5);
    EXPECT_LT(Distance(small.Find("Blue")->Position(), small.Find("East")->Position()), 0.001);
}

TEST_F(DecorationsTest, NeighbouringWavesPulseInTurnAndChangeWhenFaintest)
{
    const auto waves = Make(R"(
BlinkingWave: {waves: ./*, waveSprites: [props/beach/wave], minAlpha: 0.2, maxAlpha: 0.8, duration: 1}
children: [{sprite: props/beach/wave-small, copies: 2}])")
                           .GetAllInChildren<SpriteRenderer>();
    // The two waves pulse in opposite phase. After one duration the first is brightest and keeps
    // its picture, while the second is faintest and has just changed; a second later it is the
    // other way round.
    Run(1.06);
    EXPECT_NEAR(waves[0]->Alpha(), 0.8, 0.01);
    EXPECT_NEAR(waves[1]->Alpha(), 0.2, 0.01);
    EXPECT_EQ(waves[0]->GetSprite().Name(), "props/beach/wave-small");
    EXPECT_EQ(waves[1]->GetSprite().Name(), "props/beach/wave");
    Run(1);
    EXPECT_NEAR(waves[0]->Alpha(), 0.2, 0.01);
    EXPECT_EQ(waves[0]->GetSprite().Name(), "props/beach/wave");
}

}  // namespace tuckaway
