#pragma once

#include "engine/text/TextKey.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Graphic.h"

namespace tuckaway {

TUCKAWAY_ENUM(VerticalAlign, Top, Middle, Bottom);
/// Which sides of a rectangle follow what it holds.
TUCKAWAY_ENUM(Fit, None, Width, Height, Both);

/// A text in a rectangle, wrapped and shrunk until it fits. One that was given by key follows the language. A box too
/// low for two lines keeps its text on one.
/// It is shaped only when it is drawn or measured, so setting it every frame costs next to nothing.
class Text final : public Graphic {
public:
    static constexpr float SmallestSize = 24;

    Text();

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const WidgetState& state) override;
    std::optional<Vec2> NaturalSize() const override;
    void OnResized() override;

    const std::string& GetText() const { return _text; }
    /// Empty for a text that was set as it reads.
    const std::string& Key() const { return _key.key; }
    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }
    void SetKey(std::string key);

    float FontSize() const { return _size; }
    void SetFontSize(float size);

    /// As it is drawn: with the size it has shrunk to, and the glyphs that no font has.
    const ShapedText& Shaped();
    bool Overflows();

    bool FitsItsWidth() const { return _fit == Fit::Width || _fit == Fit::Both; }
    /// The width at full size with no line broken.
    float UnbrokenWidth();
    /// Keeps a text that fits its width from growing beyond this.
    void LimitWidth(float width);

protected:
    void OnBuilt() override;
    void Arrange() override;

private:
    struct Drawn {
        TextPaint paint;
        TextBitmap picture;
    };

    ShapedText ShapeIn(Vec2 box, float minSize) const;
    void Show(std::string text);
    void OnLanguageChanged();
    void Invalidate();
    float SteadyScale(float scale);

    std::string _text;
    TextKey _key;
    float _size = 44;
    float _minSize = SmallestSize;
    bool _outline = false;
    Color _outlineColor;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = true;
    bool _holdInk = false;
    bool _breakAtSpaces = false;
    Fit _fit = Fit::None;
    float _widthLimit;
    std::optional<float> _unbrokenWidth;

    std::optional<ShapedText> _shaped;
    std::optional<Drawn> _drawn;
    float _lastScale = 0;
    float _steadyScale = 1;
    std::int64_t _lastDrawnFrame = -2;
};

}  // namespace tuckaway
