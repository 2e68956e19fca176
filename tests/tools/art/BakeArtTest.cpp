/*
 * Runs the art baking tool on small SVG sheets in a temporary folder, then checks either the baked
 * sheet, read back through the engine's own catalog, or the error text the tool printed.
 */
#include "engine/render/SheetFile.h"
#include "engine/render/SpriteCatalog.h"
#include "support/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tuckaway {
namespace {

class BakeArtTest : public testing::Test {
protected:
    /// The body starts on the sheet's second line.
    bool Bake(const std::string& body)
    {
        // The tool runs inside the folder with relative names, which is why its messages can be
        // expected to start with `a.svg:`. They are kept in the file `errors`, overwritten by each
        // run.
        folder.Write("a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" fill=\"#ff0000\">\n" + body + "\n</svg>\n");
        const auto command =
            fmt::format("cd '{}' && '{}' a.svg a.sheet 2>errors", folder.Path().string(), TUCKAWAY_BAKE_ART);
        return std::system(command.c_str()) == 0;
    }

    TemporaryFolder folder;
};

TEST_F(BakeArtTest, MeasuresEachPictureRoundItsOwnOrigin)
{
    ASSERT_TRUE(Bake(R"(<g id="post" data-slice="1 2 3 4"><rect x="-10" y="-60" width="30" height="60"/></g>
                        <g id="copy"><use href="#post" x="-100" opacity="0.5"/></g>)"));
    SpriteCatalog sprites(folder.Path());
    // SVG's y axis points down and the bounds' points up, so the rectangle from -60 to 0 becomes 0
    // to 60. The copy is moved by -100, from -10..20 to -110..-80.
    EXPECT_EQ(sprites.Get("a/post").Bounds(), (Rect{{-10, 0}, {20, 60}}));
    EXPECT_EQ(sprites.Get("a/post").Slice(), (Borders{1, 2, 3, 4}));
    EXPECT_EQ(sprites.Get("a/copy").Bounds(), (Rect{{-110, 0}, {-80, 60}}));

    const Picture& post = *sprites.Get("a/post").GetPicture();
    for (const Picture::Level& level : post.levels) {
        const Bitmap pixels = SheetFile::ReadPixels(post, level);
        EXPECT_EQ(pixels.At(Picture::Margin, Picture::Margin), (Pixel{255, 0, 0, 255})) << level.density;
        // The pixel just outside the edge is transparent and yet still red, not black.
        EXPECT_EQ(pixels.At(Picture::Margin - 1, Picture::Margin), (Pixel{255, 0, 0, 0})) << level.density;
    }
}

TEST_F(BakeArtTest, ErrorsNameTheFileAndTheLine)
{
    // In the overlap case, the two sixes add up to 12 on a circle only 10 across.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g id="b"></g>)", "draws nothing"},
        {R"(<g id="a"><circle r="5"/></g>)", "used twice"},
        {R"(<g id="b"><use href="#c"/></g>)", "has the id \"c\""},
        {R"(<g id="b"><circle r="5" r="6"/></g>)", "given twice"},
        {R"(<g id="b" data-slice="4 4"><circle r="5"/></g>)", "four numbers"},
        {R"(<g id="b" data-slice="6 1 6 1"><circle r="5"/></g>)", "overlap"},
        {R"(<g id="b"><circle r="5"></g> )", "circle"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_FALSE(Bake("<g id=\"a\"><circle r=\"5\"/></g>\n" + line)) << line;
        EXPECT_THAT(folder.Read("errors"),
                    testing::AllOf(testing::StartsWith("a.svg:3:"), testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace tuckaway
