#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace tuckaway {

TUCKAWAY_ENUM(TextAlign, Left, Center, Right);

/// A text and the room it has, in screen units.
struct TextRequest {
    std::string text;
    /// Chooses the regional glyphs and the rules for breaking lines.
    std::string language = "en";
    float size = 40;
    /// The text shrinks as far as this to fit its box.
    float minSize = 40;
    Vec2 box{1e5f, 1e5f};
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    /// The box holds the letters themselves, accents and descenders included, and not only their lines.
    bool holdInk = false;
    /// Lines break only at spaces, as a name's should: Pango would break "公園" or "สวน" anywhere.
    bool breakAtSpaces = false;

    bool operator==(const TextRequest&) const = default;
};

struct TextPaint {
    Color color;
    Color outlineColor;
    /// How far the outline reaches beyond the letters, as a share of the font size.
    float outline = 0;
    float pixelsPerUnit = 1;

    bool operator==(const TextPaint&) const = default;
};

struct TextBitmap {
    Bitmap bitmap;
    /// From the top left corner of the text's block to that of the bitmap, in whole pixels, y down.
    Vec2 offset;
};

/// A text that has been shaped and broken into lines. Lines are spaced by the font size alone, so that a script with
/// tall letters needs no taller box than English does.
class ShapedText {
public:
    struct Lines;

    explicit ShapedText(std::shared_ptr<const Lines> lines);

    float FontSize() const;
    int LineCount() const;
    Vec2 Size() const;
    bool FitsIn(Vec2 box) const;
    int MissingGlyphs() const;
    /// Whether every line but the first starts after a space or a new line.
    bool BreaksAtSpaces() const;
    /// Where the letters reach, from the block's top left corner, y down.
    Rect Ink() const;
    /// The characters of the first line as they stand from left to right.
    std::string VisualOrder() const;

    TextBitmap Rasterize(const TextPaint& paint) const;

private:
    std::shared_ptr<const Lines> _lines;
};

/// Shapes text in the game's fonts. They are loaded with the first text, so a run that shows none never pays for them.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// Shapes at the largest size that fits the box, or at the smallest allowed. "<br>" starts a new line.
    ShapedText Shape(const TextRequest& request);

private:
    struct Fonts;

    ShapedText ShapeAt(const TextRequest& request, float size);

    std::unique_ptr<Fonts> _fonts;
};

}  // namespace tuckaway
