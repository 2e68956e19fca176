/*
 * Builds one location from a template and checks the rectangles it derives from its collider and
 * the fading of its border line.
 */
#include "game/Infrastructure/CameraController/LocationBounds.h"

#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"

namespace tuckaway {

namespace {

class LocationBoundsTest : public EngineTest {
protected:
    Node& node = Make("{template: levels/bounds, with: {Limits: {BoxCollider: {size: [10, 6], center: [1, 2]}}}}");
    LocationBounds& bounds = node.Get<LocationBounds>();
    LineRenderer& border = *node.GetInChildren<LineRenderer>();
};

TEST_F(LocationBoundsTest, TheBorderAndTheCrowdsAreaFollowTheLimits)
{
    Step();
    bounds.Hide();
    // Centre (1, 2) with half extents 5 and 3 gives these corners; the creatures' area is half a
    // unit smaller on every side.
    EXPECT_EQ(bounds.GetBounds(), (Rect{{-4, -1}, {6, 5}}));
    EXPECT_EQ(bounds.GetCreaturesBounds(), (Rect{{-3.5f, -0.5f}, {5.5f, 4.5f}}));
    EXPECT_THAT(border.Points(), testing::ElementsAreArray(bounds.Corners()));
}

TEST_F(LocationBoundsTest, TheBorderStaysLitWhileTouchedAndFadesASecondLater)
{
    // Fifteen touches span 1.5 seconds, longer than the border stays lit after one, so each must
    // restart the wait.
    for (int touch = 0; touch < 15; ++touch) {
        bounds.ShowBorders();
        Run(0.1);
    }
    Run(0.8);
    EXPECT_FLOAT_EQ(border.Alpha(), 0.3f);
    Run(0.6);
    EXPECT_THAT(border.Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(0.2f)));
    Run(0.7);
    EXPECT_EQ(border.Alpha(), 0);
}

}  // namespace

}  // namespace tuckaway
