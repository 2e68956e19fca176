/*
 * Packs bitmaps and sprites into an atlas and checks the places, the growth of the texture and the
 * quads that are drawn from it. The fixture itself stands in for the texture: it remembers the
 * size it is given and the rectangle of each upload, so no graphics device is needed. The draw
 * list uses the same atlas, so drawing a sprite shows up as an upload too.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCatalog.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

class AtlasTest : public testing::Test, public IAtlasTexture {
protected:
    void Resize(int width, int height) override { size = {static_cast<float>(width), static_cast<float>(height)}; }

    void Upload(int x, int y, const Bitmap& bitmap) override
    {
        const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
        uploads.push_back({corner, corner + Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}});
    }

    void SetUp() override { list.Begin({1000, 1000}, 1); }

    // These come before the atlas, which gets the fixture as its texture and may call it from its
    // constructor on.
    Vec2 size;
    std::vector<Rect> uploads;
    Atlas atlas{*this};
    DrawList list{atlas};
    SpriteCatalog sprites{BakedContent() / "art"};
    Sprite carrot = sprites.Get("items/farmer/carrot");
};

TEST_F(AtlasTest, PacksTightlyAndWithoutOverlap)
{
    // A fixed seed, so a failure can be repeated.
    Generator generator(1);
    while (!atlas.IsFull()) {
        atlas.Place(Bitmap{generator.Range(8, 200), generator.Range(8, 200)});
    }
    float area = 0;
    for (auto a = uploads.begin(); a != uploads.end(); ++a) {
        area += a->Width() * a->Height();
        ASSERT_TRUE((Rect{{}, size}).Contains(a->max));
        // Compares with the earlier uploads only, so each pair is checked once. Shrinking by half
        // a pixel lets neighbours touch.
        ASSERT_TRUE(std::none_of(uploads.begin(), a, [&](const Rect& b) { return b.Expanded(-0.5f).Overlaps(*a); }));
    }
    EXPECT_GT(area / (size.x * size.y), 0.7f);
}

TEST_F(AtlasTest, StartsOverWhenFullAndGrowsOnlyWhenThatDoesNotHelp)
{
    const Bitmap old{1500, 1500};
    const Bitmap fresh{1500, 1500};
    atlas.Place(old);
    // Ten frames in which old is not used, so that its place may be given up.
    for (int frame = 0; frame < 10; ++frame) {
        atlas.BeginFrame();
    }
    atlas.Place(fresh);
    ASSERT_TRUE(atlas.IsFull());
    atlas.MakeRoom();
    // Two bitmaps of 1500 do not fit beside each other in 2048. Dropping the unused one is enough,
    // so the size stays.
    EXPECT_EQ(size, (Vec2{2048, 2048}));

    atlas.Place(fresh);
    atlas.Place(old);
    ASSERT_TRUE(atlas.IsFull());
    // Now both were placed without a frame between them, so starting over would not help and the
    // atlas has to grow until each has its own place.
    atlas.MakeRoom();
    EXPECT_NE(atlas.Place(fresh), atlas.Place(old));
    EXPECT_FALSE(atlas.IsFull());
}

TEST_F(AtlasTest, APictureIsPackedOnceAtADensityThatSuitsItsSize)
{
    for (const float scale : {0.2f, 0.5f, 1.33f}) {
        uploads.clear();
        // Drawing again at the same size, or a tenth larger as in a pulsing animation, must use
        // the picture already packed.
        for (const float pulse : {1.0f, 1.0f, 1.1f}) {
            list.Add(carrot, Matrix::From({500, 500}, 0, Vec2{scale, scale} * pulse), carrot.Bounds());
        }
        ASSERT_EQ(uploads.size(), 1u) << scale;
        // Packed pixels for each unit drawn, without the margin on both sides. A carrot drawn 100
        // high needs 100 to 200 rows: fewer would blur it, more would waste room.
        const float sampling = (uploads[0].Height() - 2 * Picture::Margin) / (carrot.Size().y * scale);
        EXPECT_THAT(sampling, testing::AllOf(testing::Ge(1), testing::Le(2))) << scale;
    }
}

TEST_F(AtlasTest, ClippingCutsThePictureWithoutSquashingIt)
{
    const Rect box{{100, 100}, {300, 300}};
    list.Add(carrot, {}, box);
    const DrawList::Vertex low = list.Vertices()[0];
    const DrawList::Vertex high = list.Vertices()[2];

    list.PushClip({{0, 0}, {200, 1000}});
    // Clips add up: what remains is x up to 200 and y from 150.
    list.PushClip({{0, 150}, {1000, 1000}});
    list.Add(carrot, {}, box);
    list.Add(carrot, {}, {{600, 600}, {700, 700}});
    // Four corners for each of the first two quads. The third lies wholly outside the clip and
    // adds nothing.
    ASSERT_EQ(list.Vertices().size(), 8u);
    for (const DrawList::Vertex& vertex : list.Vertices().subspan(4)) {
        EXPECT_TRUE((Rect{{0, 150}, {200, 1000}}).Expanded(0.01f).Contains(vertex.position));
        const float share = InverseLerp(low.position.x, high.position.x, vertex.position.x);
        // The picture must be cut at the same share as the box: at x 200, halfway from 100 to 300,
        // it has to show the middle of the picture.
        EXPECT_NEAR(vertex.uv.x, Lerp(low.uv.x, high.uv.x, share), 1e-6);
    }
}

TEST(BitmapTest, ClearPixelsBesideInkTakeItsColour)
{
    const std::uint32_t halfClearOrange = 0x80804000;
    const Bitmap bitmap =
        Bitmap::FromPremultiplied(reinterpret_cast<const unsigned char*>(&halfClearOrange), 1, 1, 4, 1);
    // Colour was stored multiplied by alpha: 128 * 255 / 128 = 255 and 64 * 255 / 128 gives 128.
    // The single pixel sits at (1, 1) because of the margin of one.
    EXPECT_EQ(bitmap.At(1, 1), (Pixel{255, 128, 0, 128}));
    // The margin is fully clear but has the ink's colour, so smoothing between the two pixels does
    // not darken the edge.
    EXPECT_EQ(bitmap.At(0, 0), (Pixel{255, 128, 0, 0}));
    EXPECT_EQ(bitmap.At(2, 1), (Pixel{255, 128, 0, 0}));
}

}  // namespace
}  // namespace tuckaway
