/*
 * Feeds drags, wheel notches and direct calls to the camera controller and checks where the view
 * settles. Movement glides over several frames, so tests mostly run a second through Settled
 * before judging a position. Expected stops follow from the bounds less half the view: with bounds
 * at 15 and a size of 8, the centre can go no further than 7 vertically.
 */
#include "support/CameraTest.h"

namespace tuckaway {

namespace {

class CameraControllerTest : public CameraTest, public Object {
protected:
    CameraControllerTest()
    {
        Controller().SetBounds({{-15, -15}, {15, 15}}, false);
        Controller().ZoomChanged.Subscribe(this, [this] { ++zooms; });
        Controller().TouchBounds.Subscribe(this, [this] { ++touches; });
    }

    // Press, move and release happen with no frame between them, so the camera does all its moving
    // afterwards.
    void Drag(Vec2 delta, PointerButton button = PointerButton::Left)
    {
        const Vec2 from{540, 960};
        Pointers().Press(PointerRouter::MouseId(button), from);
        Pointers().MoveMouse(from + delta);
        Pointers().Release(PointerRouter::MouseId(button), from + delta);
    }

    Vec2 Settled()
    {
        Run(1);
        return Controller().GetCurrentCameraPosition();
    }

    int zooms = 0;
    int touches = 0;
};

TEST_F(CameraControllerTest, GlidesAgainstALeftDragAndStopsAtTheBounds)
{
    Drag({240, 0}, PointerButton::Right);
    Drag({240, 0}, PointerButton::Middle);
    Drag({120, -240});
    Run(0.1);
    // After a tenth of a second the camera has covered 59.4 percent of its 2.2 units.
    EXPECT_NEAR(Controller().GetCurrentCameraPosition().y, 2.2 * 0.594, 0.01);
    EXPECT_THAT(Settled(), IsAt(-1.1, 2.2));
    EXPECT_EQ(touches, 0);

    Drag({5000, 5000});
    EXPECT_THAT(Settled(), IsAt(-10.5, -7));
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(onTopCamera.View(), mainCamera.View());

    // At 720 by 960 the view reaches 6 units to either side, so x must be pulled in from -10.5 to
    // -9 without a drag.
    engine.Resize(720, 960);
    EXPECT_THAT(Settled(), IsAt(-9, -7));
}

TEST_F(CameraControllerTest, KeepsToOneAxisWhenAskedOrWhenTheViewIsTooLarge)
{
    Controller().SetBounds({{-15, 40}, {15, 42}}, true);
    Drag({120, 500});
    EXPECT_THAT(Settled(), IsAt(-1.1, 0));
    Controller().SetCurrentCameraPosition({3, 9});
    EXPECT_THAT(Settled(), IsAt(3, 0));
    EXPECT_EQ(touches, 0);

    // The view is 16 units high and the bounds only 2, so the camera rests at their middle, 41,
    // whatever the drag.
    Controller().SetBounds({{-15, 40}, {15, 42}}, false);
    Drag({0, 500});
    EXPECT_THAT(Settled(), IsAt(3, 41));
}

TEST_F(CameraControllerTest, ANotchZoomsATenthOfTheRangeAndPullsTheViewBackInside)
{
    Wheel(1);
    EXPECT_FLOAT_EQ(mainCamera.OrthographicSize(), 7.2f);
    Wheel(20);
    // The size is already at its lower limit of 4, so this notch raises no ZoomChanged and zooms
    // stays at 2.
    Wheel(1);
    EXPECT_EQ(mainCamera.OrthographicSize(), 4);
    EXPECT_EQ(zooms, 2);

    Controller().SetCurrentCameraPosition({0, 99});
    Wheel(-20);
    EXPECT_EQ(Controller().GetRelativeScale(), 1);
    EXPECT_THAT(Settled(), IsAt(0, 3));

    Controller().SetLockScale(true);
    Wheel(1);
    EXPECT_EQ(onTopCamera.OrthographicSize(), 12);
}

TEST_F(CameraControllerTest, AFocusIgnoresDragsAndZoomLimitsAndMayKeepTheLock)
{
    const Task<> focus = Controller().FocusOn({2, 99}, 3, 0.5f, true, false);
    Run(0.4);
    EXPECT_THAT(Controller().GetCurrentCameraPosition(), IsAt(0, 0));
    Run(0.3);
    Drag({300, 0});
    EXPECT_THAT(Settled(), IsAt(2, 12));
    EXPECT_FALSE(focus.IsRunning());
    EXPECT_EQ(mainCamera.OrthographicSize(), 3);
    EXPECT_EQ(zooms, 1);

    Drag({300, 0});
    EXPECT_THAT(Settled(), IsAt(2, 12));
    // Size 3 was allowed to the focus alone; the first notch brings it back to the limit of 4.
    Wheel(1);
    EXPECT_EQ(mainCamera.OrthographicSize(), 4);
}

TEST_F(CameraControllerTest, ALaterFocusTakesOverAndAPresetEndsIt)
{
    const Task<> first = Controller().FocusOn({5, 0}, 5, 0, false, true);
    Run(0.4);
    const Task<> second = Controller().FocusOn({-5, 0}, 5, 0, false, true);
    Run(0.6);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(Controller().IsLockDrag());

    Controller().SetToTownMap({1, 2});
    EXPECT_THAT(Settled(), IsAt(1, 2));
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(Controller().IsLockDrag());
}

TEST_F(CameraControllerTest, ALockClearedDuringAFocusDoesNotComeBack)
{
    Controller().FocusOn({5, 0}, 5, 0, true, false);
    Run(0.2);
    // Cleared in mid-focus; the focus must not restore the lock when it ends.
    Controller().SetLockDrag(false);
    Run(1);
    EXPECT_FALSE(Controller().IsLockDrag());
}

TEST_F(CameraControllerTest, TheTownOpensWhereItWasLeftWithinTheBoundsInForce)
{
    Controller().SetToTownMap({3, 40});
    Controller().SaveTownCameraPosition();
    Controller().SetToDefault();
    Controller().SetToTownMap({0, 0});
    EXPECT_THAT(Settled(), IsAt(3, 7));
}

TEST_F(CameraControllerTest, ANarrowScreenWidensGivenZoomLimits)
{
    engine.Resize(450, 1000);
    Controller().SetZoomLimits({4, 8});
    Wheel(-50);
    // At this width a size of 10 shows 4.5 units to either side, as much as a size of 8 does at
    // 9:16.
    EXPECT_FLOAT_EQ(mainCamera.OrthographicSize(), 10);
}

TEST_F(CameraControllerTest, RelativePositionsTellPlacesApart)
{
    EXPECT_THAT(Controller().GetRelativePosition({-5, 2}), IsAt(10, 17));
    EXPECT_THAT(Controller().GetRelativePosition({-50, 50}), IsAt(0, 30));
}

}  // namespace

}  // namespace tuckaway
