/*
 * Builds small scenes in YAML and checks what the engine draws, mostly by comparing single pixels
 * of a capture with pure colours, along with coordinate conversion, collider picking and sprite
 * lookup. The fixture's camera exists before a test body runs, and its white background makes an
 * unpainted pixel equal to `White`. `PixelAt` captures anew on each call, so a test can change a
 * node and compare again right away. `Patch` lays coloured boxes over the origin, where the
 * topmost one decides the colour read.
 */
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace tuckaway {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

class DrawingTest : public EngineTest {
protected:
    Pixel PixelAt(Vec2 worldPoint)
    {
        // The point goes from world to screen to window, because a capture is indexed in window
        // pixels; the casts below then cut off the fraction.
        const Vec2 pixel = engine.GetScreen().ToWindow(camera.WorldToScreenPoint(worldPoint));
        return engine.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Large enough to cover the world's origin from anywhere near it.
    Node& Patch(const std::string& color, float y, int order = 0, Node* parent = nullptr)
    {
        // Doubled braces come out single, so red at y = -1 gives `{at: [0, -1], ShapeRenderer:
        // {box: 6, fill: '#ff0000', order: 0}}`.
        return Make(fmt::format("{{at: [0, {}], ShapeRenderer: {{box: 6, fill: '{}', order: {}}}}}", y, color, order),
                    parent);
    }

    Camera& camera = Make("Camera: {size: 8, background: '#ffffff'}").Get<Camera>();
};

// At equal order the lower node is drawn later: red at y = -1 covers green at y = 1, and goes
// behind it once moved to y = 2. Order 1 then outweighs the height.
TEST_F(DrawingTest, SortsByOrderAndThenByHeight)
{
    Node& red = Patch("#ff0000", -1);
    Node& green = Patch("#00ff00", 1);
    EXPECT_EQ(PixelAt({}), Red);
    red.SetPosition({0, 2});
    EXPECT_EQ(PixelAt({}), Green);
    red.Get<Renderer>().SetSortingOrder(1);
    EXPECT_EQ(PixelAt({}), Red);
    red.Destroy();
    green.SetActive(false);
    Step();
    EXPECT_EQ(PixelAt({}), White);
}

// An order counts only among the members of the same group. Green's -5 stays inside `inner`, whose
// own order 2 beats red's 1 inside `group`.
TEST_F(DrawingTest, AGroupSortsAsOneThing)
{
    Node& group = Make("SortingGroup: {}");
    Node& inner = Make("SortingGroup: {order: 2}", &group);
    Patch("#00ff00", 1, -5, &inner);
    Node& red = Patch("#ff0000", -2, 1, &group);
    EXPECT_EQ(PixelAt({}), Green);

    // Blue ties with `group` on order 0 and wins by height, -1 against 0, whatever orders the
    // group holds inside.
    Patch("#0000ff", -1);
    EXPECT_EQ(PixelAt({}), Blue);
    // With the outer group off, `inner` competes directly with blue and its order 2 wins.
    group.Get<SortingGroup>().SetEnabled(false);
    EXPECT_EQ(PixelAt({}), Green);
    group.Get<SortingGroup>().SetEnabled(true);
    EXPECT_EQ(PixelAt({}), Blue);
    // Outside the group red's order 1 counts against blue's 0, so it comes to the top.
    red.SetParent(*group.Parent());
    EXPECT_EQ(PixelAt({}), Red);
}

TEST_F(DrawingTest, TheOnTopLayerIsDrawnAmongTheWidgets)
{
    Node& item = Patch("#ff0000", 0);
    Node& screen = Make(R"(
        children:
          - {name: Top, Camera: {onTop: true}}
          - Canvas: {}
            children:
              - Image: {color: "#00ff00"}
              - CameraImage: {camera: Top}
              - {name: Popup, active: false, Image: {color: "#0000ff"}})");
    // A second camera in the scene must not take over as the main one, through which `PixelAt`
    // converts its points.
    EXPECT_EQ(Get<Stage>().MainCamera(), &camera);
    EXPECT_EQ(PixelAt({}), Green);
    // On this layer the item shows through the `CameraImage`, so it covers the green image before
    // it and is covered by the popup after it.
    item.SetLayer(Layer("OnTop"));
    EXPECT_EQ(PixelAt({}), Red);
    screen.Find("Popup")->SetActive(true);
    EXPECT_EQ(PixelAt({}), Blue);
}

TEST_F(DrawingTest, AWhitePictureOnWhiteHasNoFringeAtAnyZoom)
{
    Make("{rotation: 20, SpriteRenderer: {sprite: items/farmer/carrot, silhouette: true}}");
    for (const float size : {3.0f, 8.0f, 20.0f}) {
        camera.SetOrthographicSize(size);
        const Bitmap shot = engine.Capture();
        // A dark fringe would lower the red channel; 253 leaves room for rounding in the blending.
        EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r >= 253; })) << size;
    }
    // On white, a picture that was never drawn would pass the loop above. White pixels on a blue
    // background prove that it is there.
    camera.SetBackgroundColor({0, 0, 1});
    EXPECT_GT(std::ranges::count(engine.Capture().pixels, White), 10);
}

TEST_F(DrawingTest, AConcaveShapeLeavesItsHollowEmptyAndALineKeepsItsWidth)
{
    Make("ShapeRenderer: {fill: '#ff0000', points: [[-3, 0], [-3, 4], [-1, 4], [-1, 1], [1, 1], [1, 4], [3, 4], [3, "
         "0]]}");
    Make(R"(LineRenderer: {points: [[-3, -4], [0, -3], [3, -4]], branches: [[[0, -3], [0, -6]]], smooth: true,
                           width: 1, fill: '#00ff00', border: {width: 0.2, color: '#0000ff'}})");
    // The line passes through (0, -3) with half its width, 0.5, on either side, so the fill ends
    // at y = -2.5 and the border at -2.3. The branch ends at -6, its fill reaches -6.5 and the
    // border -6.7, which makes -6.6 blue.
    const std::pair<Vec2, Pixel> expected[] = {{{-2, 3}, Red},      {{0, 3}, White},    {{0, 0.5f}, Red},
                                               {{0, -2.6f}, Green}, {{0, -2.4f}, Blue}, {{0, -2.2f}, White},
                                               {{0, -3.6f}, Green}, {{0, -6.6f}, Blue}};
    for (const auto& [point, pixel] : expected) {
        EXPECT_EQ(PixelAt(point), pixel) << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, AWideWindowGetsBarsThatNothingIsDrawnOver)
{
    Make("TileMap: {count: [1, 1], cell: 100, color: '#ff0000'}");
    engine.Resize(1000, 400);
    const Bitmap shot = engine.Capture();
    // A 1080 by 1440 screen in a window 400 high is 300 wide, which leaves bars of (1000 - 300) /
    // 2 = 350 columns. The picture therefore fills columns 350 to 649.
    EXPECT_EQ(engine.GetScreen().Size(), (Vec2{1080, 1440}));
    EXPECT_NE(shot.At(349, 200), Red);
    EXPECT_EQ(shot.At(350, 200), Red);
    EXPECT_EQ(shot.At(649, 200), Red);
    EXPECT_NE(shot.At(650, 200), Red);
    // Window y grows downwards and screen y upwards, so the bottom left corner of the picture is
    // the screen's origin.
    EXPECT_EQ(engine.GetScreen().FromWindow({350, 400}), Vec2{});
}

TEST_F(DrawingTest, ScreenAndWorldPointsConvertBothWays)
{
    camera.GetNode().SetPosition({10, -2});
    // Size 8 is half the height in world units: the top of the screen lies at -2 + 8 = 6. The
    // width of 1080 spans 9 units, so the left edge is at 10 - 4.5 = 5.5.
    EXPECT_EQ(camera.ScreenToWorldPoint({540, 1920}), (Vec2{10, 6}));
    EXPECT_EQ(camera.WorldToScreenPoint({5.5f, -10}), Vec2{});
}

TEST_F(DrawingTest, OfOverlappingTargetsOnTheLayerTheNearestCentreWins)
{
    // The mirrored scale still gives a radius of 2. The turned box covers x from 0.5 to 3.5 and y
    // from -3 to 3, so the two overlap between x = 0.5 and 2.
    Node& circle = Make("{layer: Items, scale: [-2, 2], CircleCollider: {radius: 1}}");
    Node& box = Make("{layer: Items, at: [2, 0], rotation: 90, BoxCollider: {size: [6, 3]}}");
    // Its centre is the nearest to both points tested in the overlap, but it is not on the Items
    // layer and must be passed over.
    Make("{at: [0.9, 0], CircleCollider: {radius: 1}}");
    const auto nodeAt = [&](Vec2 point) {
        const Collider* hit = Get<Stage>().ColliderAt(point, Layer("Items"));
        return hit ? &hit->GetNode() : nullptr;
    };
    // Here the circle's centre is 0.9 away and the box's 1.1; at x = 1.1 the distances swap and so
    // does the winner.
    EXPECT_EQ(nodeAt({0.9f, 0}), &circle);
    EXPECT_EQ(nodeAt({1.1f, 0}), &box);
    EXPECT_EQ(nodeAt({2, 2.9f}), &box);
    EXPECT_EQ(nodeAt({4, 0}), nullptr);
    box.SetActive(false);
    EXPECT_EQ(nodeAt({1.9f, 0}), &circle);
}

TEST_F(DrawingTest, ALibraryDressesItsLabelledParts)
{
    Node& figure =
        Make("{SpriteLibrary: {asset: {hat: items/farmer/corn}}, children: [{SpriteRenderer: {label: hat}}]}");
    const SpriteRenderer& hat = *figure.GetInChildren<SpriteRenderer>();
    EXPECT_EQ(hat.GetSprite().Name(), "items/farmer/corn");
    // A renderer that already exists must take the new picture for its label, without being built
    // again.
    figure.Get<SpriteLibrary>().SetAsset({{"hat", Get<SpriteCatalog>().Get("items/farmer/boot")}});
    EXPECT_EQ(hat.GetSprite().Name(), "items/farmer/boot");
}

TEST_F(DrawingTest, AMissingPictureIsAContentError)
{
    for (const std::string name : {"items/farmer/tractor", "nowhere/carrot", "carrot"}) {
        EXPECT_THAT([&] { Make("name: A\nsprite: " + name); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test.yaml:2"), HasSubstr(name))));
    }
}

}  // namespace
}  // namespace tuckaway
