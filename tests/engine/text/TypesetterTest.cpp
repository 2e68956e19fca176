/*
 * Shapes strings with a fresh Typesetter per test and checks the ShapedText that comes back. A
 * TextRequest carries the text, its language, a wanted and a smallest size and a box, and the
 * result tells the size chosen, the lines, the missing glyphs and whether it fits. The tests cover
 * shrinking, wrapping across scripts, ink that leaves its lines, regional Han shapes and the order
 * of figures in Arabic.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace tuckaway {
namespace {

TEST(TypesetterTest, ShrinksAsLittleAsItMustAndNoFurtherThanAllowed)
{
    Typesetter typesetter;
    TextRequest request{.text = "Find all the hidden things", .size = 60, .minSize = 24, .box = {400, 100}};
    const ShapedText fitted = typesetter.Shape(request);
    EXPECT_TRUE(fitted.FitsIn(request.box));
    EXPECT_EQ(fitted.LineCount(), 2);

    // With both sizes equal there is no room to shrink, so this proves that one size larger would
    // not have fitted.
    request.size = request.minSize = fitted.FontSize() + 1;
    EXPECT_FALSE(typesetter.Shape(request).FitsIn(request.box));

    request.minSize = 24;
    // Too small even for the smallest size: shaping stops at 24 and lets the text overflow.
    request.box = {60, 30};
    EXPECT_EQ(typesetter.Shape(request).FontSize(), 24);
    EXPECT_EQ(typesetter.Shape({.text = "One<br>two", .wrap = false}).LineCount(), 2);
}

TEST(TypesetterTest, EveryScriptHasItsGlyphsAndWraps)
{
    const std::pair<std::string, std::string> samples[] = {
        {"ru", "Найдите все спрятанные предметы"},
        {"vi", "Tìm tất cả đồ vật được giấu"},
        {"th", "ค้นหาสิ่งของที่ซ่อนอยู่ทั้งหมด"},
        {"hi", "सभी छिपी हुई वस्तुएँ खोजें"},
        {"ar", "ابحث عن كل الأشياء المخفية"},
        {"ja", "隠れたアイテムを全部見つけよう"},
        {"ko", "숨겨진 물건을 모두 찾으세요"},
        {"zh-TW", "找出所有隱藏起來的物品"},
    };
    Typesetter typesetter;
    for (const auto& [language, text] : samples) {
        const ShapedText shaped = typesetter.Shape({.text = text, .language = language, .box = {280, 400}});
        EXPECT_EQ(shaped.MissingGlyphs(), 0) << language;
        EXPECT_GT(shaped.LineCount(), 1) << language;
        EXPECT_TRUE(shaped.FitsIn({280, 400})) << language;
    }
    // A private-use code point that no font here draws, which shows that the zeros above come from
    // a count that works.
    EXPECT_EQ(typesetter.Shape({.text = "\U0010fffd"}).MissingGlyphs(), 1);
}

TEST(TypesetterTest, TextThatHoldsItsInkKeepsAccentsAndTailsInItsBox)
{
    Typesetter typesetter;
    const Vec2 box{300, 90};
    TextRequest request{.text = "Ỗng Đỉnh<br>Tuyết Quý", .language = "vi", .size = 60, .minSize = 10, .box = box};
    const auto inside = [&](const ShapedText& shaped) {
        const Rect ink = shaped.Ink();
        return shaped.FitsIn(box) && ink.min.y >= 0 && ink.max.y <= shaped.Size().y;
    };
    // The plain request has to fail first, or the check after holdInk would prove nothing.
    EXPECT_FALSE(inside(typesetter.Shape(request)));
    request.holdInk = true;
    const ShapedText held = typesetter.Shape(request);
    EXPECT_TRUE(inside(held));
    EXPECT_EQ(held.LineCount(), 2);
}

TEST(TypesetterTest, AHanCharacterTakesTheShapeOfItsRegion)
{
    Typesetter typesetter;
    const auto pixels = [&](const char* language) {
        // Both characters have one code point for all regions, so only the language can change the
        // pixels.
        return typesetter.Shape({.text = "直骨", .language = language}).Rasterize({}).bitmap.pixels;
    };
    EXPECT_TRUE(pixels("ja") != pixels("zh-CN"));
    EXPECT_TRUE(pixels("zh-TW") != pixels("zh-CN"));
}

TEST(TypesetterTest, FiguresReadFromLeftToRightInArabic)
{
    Typesetter typesetter;
    for (const std::string figure : {"12", "7/10", "7 / 10", "+5", "x120", "1 250", "01:30", "50%"}) {
        const auto seen = [&](const std::string& text) {
            const ShapedText shaped = typesetter.Shape({.text = FixRightToLeft(text), .language = "ar"});
            EXPECT_EQ(shaped.MissingGlyphs(), 0);
            return shaped.VisualOrder();
        };
        EXPECT_EQ(seen(figure), figure);
        // Visual order runs from the left: the first Arabic letter comes last and the exclamation
        // mark first, while the figure keeps its own order.
        EXPECT_EQ(seen("\u0645\u0646 " + figure + "!"), "!" + figure + " \u0646\u0645");
    }
}

}  // namespace
}  // namespace tuckaway
