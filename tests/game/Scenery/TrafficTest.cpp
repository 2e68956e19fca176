/*
 * Runs town cars, lane vehicles, a yacht and pigeons, and checks when they appear, how they move
 * and face, and how they go. Speeds and delays are set in the snippets where exact times are
 * wanted, so places can be worked out from the seconds run. Town cars come from the pool that the
 * fixture binds, and reach a manager through `Init`; the tests find them as children of the
 * manager's node.
 */
#include "game/Scenery/SceneryTest.h"
#include "game/Scenery/Traffic/PigeonVisual.h"
#include "game/Scenery/Traffic/TownCar.h"
#include "game/Scenery/Traffic/TrafficManager.h"
#include "game/Scenery/Traffic/Transport.h"

namespace tuckaway {

using testing::ElementsAre;

class TrafficTest : public SceneryTest {
protected:
    // The text of `routes` is put into the YAML as it is, so it must be an inline list. Its points
    // can be A at x = 0, B at 4 and C at 2.
    TrafficManager& StartTraffic(const std::string& routes)
    {
        auto& traffic = Make(R"(
TrafficManager:
  frontOrientedSprites: [props/town/car-front, props/town/taxi-front, props/town/van-front]
  backOrientedSprites: [props/town/bus-back]
  routes: )" + routes + R"(
children: [{name: A}, {name: B, at: [4, 0]}, {name: C, at: [2, 0]}])")
                            .Get<TrafficManager>();
        traffic.Init(TownCars());
        return traffic;
    }

    static std::vector<TownCar*> CarsOf(const TrafficManager& traffic)
    {
        return traffic.GetNode().GetAllInChildren<TownCar>();
    }
};

TEST_F(TrafficTest, RoutesOfOneOrientationShareTheRotationOfPictures)
{
    const auto& traffic = StartTraffic("[{points: [A, B]}, {points: [B, A]}, {points: [A, B], orientation: Back}]");
    Run(1.5);
    std::vector<std::string> pictures;
    for (const TownCar* car : CarsOf(traffic)) {
        pictures.push_back(PictureOf(car->GetNode()));
    }
    // Two departures of three routes. The two front routes draw in turn from one list of three:
    // car and taxi, then van and car again. The back route has a list of its own with just the
    // bus.
    EXPECT_THAT(pictures, ElementsAre("props/town/car-front", "props/town/taxi-front", "props/town/bus-back",
                                      "props/town/van-front", "props/town/car-front", "props/town/bus-back"));
}

TEST_F(TrafficTest, AfterDeactivationTheLastCarFinishesItsRouteAndNoneFollows)
{
    auto& traffic = StartTraffic("[{points: [A, B, C], speedRange: 2}]");
    // By now the first car is already out; only later ones are held back.
    traffic.Deactivate();
    const Node& car = CarsOf(traffic).at(0)->GetNode();
    const auto* picture = car.GetInChildren<SpriteRenderer>();

    // At speed 2 the car is at 2 after one second and turns at B after two. At 2.5 seconds it is
    // at 3, heading back and flipped, and at 3 it reaches C, so by 3.5 it is gone.
    Run(1);
    EXPECT_NEAR(car.Position().x, 2, 0.1);
    EXPECT_FALSE(picture->FlipX());
    Run(1.5);
    EXPECT_NEAR(car.Position().x, 3, 0.15);
    EXPECT_TRUE(picture->FlipX());
    EXPECT_EQ(CarsOf(traffic).size(), 1u);
    Run(1);
    EXPECT_TRUE(CarsOf(traffic).empty());
}

TEST_F(TrafficTest, ADestroyedManagerReturnsItsCarsAndTheyDriveNoFurther)
{
    auto& traffic = StartTraffic("[{points: [A, B]}]");
    Run(0.5);
    // A `Ref` can be asked afterwards whether the car still exists, which tells a car handed back
    // to the pool from one destroyed with its manager.
    const Ref<TownCar> car = CarsOf(traffic).at(0);
    int endings = 0;
    car->RouteEnded.Subscribe(car.Get(), [&] { ++endings; });
    traffic.GetNode().Destroy();
    Run(10);
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->GetNode().IsActive());
    // Half a second of driving leaves the car short of 1; ten more seconds must not take it
    // further.
    EXPECT_LT(car->GetNode().Position().x, 1);
    // Being taken back is not the end of a route, so subscribers hear nothing.
    EXPECT_EQ(endings, 0);
}

TEST_F(TrafficTest, ALaneSendsItsFirstVehicleAfterTheDelayAndTakesItOffAtTheEnd)
{
    for (const bool right : {true, false}) {
        // `{0}` stands twice for the same flag, so the vehicle that drives right is also the
        // animated one, with smoke and a running animator. Equal least and greatest delays leave
        // nothing to chance.
        Node& lane = Make(fmt::format(R"(
TrafficController: {{_trafficLines: [.], _transportTemplate: scenery/lane-car}}
TrafficLine: {{_directionRight: {0}, _leftPoint: L, _rightPoint: R, _speed: 0.5, _minDelayTime: 2.5, _maxDelayTime: 2.5,
              _transportSprites: [{{Sprite: props/town/bus-side, Animated: {0}}}]}}
children: [{{name: L, at: [-5, 0]}}, {{name: R, at: [5, 0]}}])",
                                      right));
        EXPECT_NEAR(RunUntil([&] { return lane.GetInChildren<Transport>(); }), 2.5, 0.05);
        const Node& car = lane.GetInChildren<Transport>()->GetNode();
        EXPECT_EQ(car.LocalScale().x, right ? -1 : 1);
        EXPECT_EQ(car.Find("Smoke")->IsActive(), right);
        EXPECT_EQ(car.Get<Animator>().IsEnabled(), right);
        Run(0.5);
        // The speed is a share of the lane per second: 0.5 of a lane 10 long makes 5 units a
        // second. Half a second covers 2.5, and the remaining 7.5 take 1.5 seconds.
        EXPECT_NEAR(car.Position().x, right ? -2.5 : 2.5, 0.15);
        EXPECT_NEAR(RunUntil([&] { return !car.IsActive(); }), 1.5, 0.05);
    }
}

TEST_F(TrafficTest, TheYachtSetsOffFromWhereItLiesThenWaitsAtTheLeft)
{
    const Node& boat =
        *Make("{template: scenery/yacht, Yacht: {_speed: 0.1, _minDelayTime: 2, _maxDelayTime: 2}}").Find("Boat");
    // x falls below 0 only when the boat is put back at the far left.
    EXPECT_NEAR(RunUntil([&] { return boat.Position().x < 0; }), 5, 0.05);
    // Had the boat merely crossed 0, this would hold at once; the 2 seconds are its delay at the
    // left end.
    EXPECT_NEAR(RunUntil([&] { return boat.Position().x > -20; }), 2, 0.05);
}

TEST_F(TrafficTest, APigeonFliesInFacingItsWayLandsLeavesAndComesAgain)
{
    const Node& flock = Make("{at: [3, 1], PigeonsController: {_pigeonPlaces: [.], _pigeonTemplate: scenery/pigeon}}");
    for (int visit = 0; visit < 4; ++visit) {
        // The pause before a visit is random: 11 with a tolerance of 9.1 accepts about 2 to 20
        // seconds.
        ASSERT_NEAR(RunUntil([&] { return flock.GetInChildren<PigeonVisual>(); }), 11, 9.1);
        const Node& bird = flock.GetInChildren<PigeonVisual>()->GetNode();
        const Vec2 start = bird.Position() - flock.Position();
        EXPECT_NEAR(std::abs(start.x), 50, 0.3);
        EXPECT_THAT(std::round(start.y), testing::AnyOf(1, 2, 3));

        // The flight in takes 10 seconds, and the descent half a second for each unit of height:
        // from 2 above the place it makes 11.
        EXPECT_NEAR(RunUntil([&] { return StateOf(bird).starts_with("Sit"); }), 10 + start.y / 2, 0.1);
        EXPECT_EQ(StateOf(bird), start.x < 0 ? "SitRight" : "SitLeft");
        EXPECT_LT(Distance(bird.Position(), flock.Position()), 0.001);

        // The place is at x = 3. Once the bird is more than 1 away, its side tells which way it is
        // leaving.
        RunUntil([&] { return std::abs(bird.Position().x - 3) > 1; });
        EXPECT_EQ(StateOf(bird), bird.Position().x > 3 ? "FlyRight" : "FlyLeft");
        ASSERT_LT(RunUntil([&] { return !bird.IsActive(); }), 31);
    }
}

}  // namespace tuckaway
