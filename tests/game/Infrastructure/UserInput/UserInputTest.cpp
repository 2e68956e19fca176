/*
 * Sends finger presses, moves and releases through the touch input and records what the input
 * wrapper passes on. The fixture subscribes in its constructor, collecting presses, releases and
 * moves by name in order and adding up the zoom steps. The tests compare that record, and for a
 * pinch also the camera, with what the fingers did.
 */
#include "support/CameraTest.h"

namespace tuckaway {

namespace {

using testing::ElementsAre;

class TouchInputTest : public CameraTest, public Object {
protected:
    TouchInputTest() : CameraTest("UiCanvaseTouchUserInput")
    {
        auto& wrapper = Get<UserInputWrapper>();
        wrapper.ProcessedPointerDownInputReceived.Subscribe(this, [this] { heard.emplace_back("down"); });
        wrapper.ProcessedPointerUpInputReceived.Subscribe(this, [this] { heard.emplace_back("up"); });
        wrapper.ProcessedPointerMoveInputReceived.Subscribe(this, [this] { heard.emplace_back("move"); });
        wrapper.ProcessedPointerScaleInputReceived.Subscribe(this, [this](float delta) { scale += delta; });
    }

    std::vector<std::string> heard;
    float scale = 0;
};

TEST_F(TouchInputTest, APinchKeepsTheWorldNearTheFingersAndItsEndIsNoDrag)
{
    // The world point under the second finger before the zoom; afterwards it must lie within 20
    // pixels of where that finger went.
    const Vec2 held = mainCamera.ScreenToWorldPoint({790, 960});
    Pointers().Press(0, {290, 960});
    Pointers().Press(1, {790, 960});
    Pointers().Move(0, {240, 960});
    Pointers().Move(1, {840, 960});
    // The fingers go from 500 to 600 pixels apart, and 100 pixels make a scale of 1.
    EXPECT_FLOAT_EQ(scale, 1);
    EXPECT_NEAR(mainCamera.WorldToScreenPoint(held).x, 840, 20);

    Pointers().Release(1, {840, 960});
    // The finger left over after a pinch must not drag the map, so no "move" follows the "up".
    Pointers().Move(0, {100, 500});
    EXPECT_THAT(heard, ElementsAre("down", "down", "up"));
}

TEST_F(TouchInputTest, AThirdFingerDoesNotMakeTheZoomJump)
{
    Pointers().Press(0, {200, 960});
    Pointers().Press(1, {700, 960});
    Pointers().Press(2, {750, 960});
    Pointers().Move(0, {150, 960});
    // The first two fingers still count: 500 pixels become 550, which is 0.5. Measured to the
    // third finger it would be 600, and the zoom would jump to 1.
    EXPECT_FLOAT_EQ(scale, 0.5f);
}

TEST_F(TouchInputTest, WithoutACameraOnlyMovesPass)
{
    Get<UserInputWrapper>().SetCurrentCamera(nullptr, false);
    Pointers().Press(0, {200, 960});
    Pointers().Move(0, {300, 960});
    Pointers().Release(0, {300, 960});
    EXPECT_THAT(heard, ElementsAre("move"));
}

TEST_F(TouchInputTest, AClearedOrCancelledPressGoesNoFurther)
{
    Pointers().Press(0, {200, 960});
    // Clearing forgets the press, so neither the later move nor the cancel is passed on as "move"
    // or "up".
    Get<UserInputWrapper>().Clear();
    Pointers().Move(0, {300, 960});
    Pointers().CancelAll();
    EXPECT_THAT(heard, ElementsAre("down"));
}

}  // namespace

}  // namespace tuckaway
