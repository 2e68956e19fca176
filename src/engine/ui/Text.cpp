/*
 * Shapes a string for its box, rasterizes it and draws the bitmap, keeping each result until
 * something it depends on changes. A resize drops the shape and the bitmap; a new text, font size
 * or language also drops the unbroken width and the width limit. A text that fits its width is
 * sized through LimitWidth, from its row or its own Arrange, and the new width comes back to it as
 * OnResized.
 */
#include "engine/ui/Text.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Authoring.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

constexpr Color Ink = Color::FromRgb(0x4a3343);
constexpr float Unlimited = 1e5f;

// Shares of the font size.
constexpr float OutlineReach = 0.1f;
constexpr float NaturalHeight = 1.25f;
/// A box lower than this holds a label, which would rather shrink than break: "小时" and the "Bỏ qua" of Vietnamese
/// are one word each, and Pango may break inside them.
constexpr float LowestWrappingBox = 2;

}  // namespace

Text::Text() : _outlineColor(Ink), _widthLimit(Unlimited)
{
    SetColor(Ink);
}

void Text::Describe(Fields& fields)
{
    fields.Optional("outline", _outline);
    // The default color depends on the outline, so it is settled before Graphic reads its own
    // fields.
    SetColor(_outline ? Color{} : Ink);
    Graphic::Describe(fields);
    fields.Optional("outlineColor", _outlineColor);
    fields.Optional("key", _key);
    fields.Optional("literal", _text);
    fields.Optional("size", _size);
    fields.Optional("minSize", _minSize);
    fields.Optional("align", _align);
    fields.Optional("valign", _verticalAlign);
    fields.Optional("wrap", _wrap);
    fields.Optional("holdInk", _holdInk);
    fields.Optional("breakAtSpaces", _breakAtSpaces);
    fields.Optional("fit", _fit);
}

void Text::Draw(DrawList& list, const WidgetState& state)
{
    const Rect box = GetRectTransform().LocalRect();
    const Matrix& toScreen = state.toScreen;
    // Leaves before anything is shaped. The box is widened by one font size, because glyphs and
    // outlines may reach beyond it.
    if (_text.empty() || Alpha() <= 0 || !list.Clip().Overlaps(toScreen.Bounds(box.Expanded(_size)))) {
        return;
    }
    const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    // The paint is opaque, and the alpha is applied when the bitmap is added to the list, so a
    // fading text keeps its bitmap.
    const TextPaint paint{GetColor().WithAlpha(1), _outlineColor, _outline ? OutlineReach : 0,
                          list.PixelsPerUnit() * SteadyScale(scale)};
    if (!_drawn || _drawn->paint != paint) {
        _drawn = {paint, Shaped().Rasterize(paint)};
    }
    const auto& [bitmap, offset] = _drawn->picture;
    if (bitmap.pixels.empty()) {
        return;
    }

    const Vec2 spare = box.Size() - Shaped().Size();
    // The alignments count 0, 1, 2, so half of that is the share of spare room before the block.
    // With 30 to spare, a middle alignment starts 15 below the top.
    const Vec2 blockCorner{box.min.x + spare.x * static_cast<float>(_align) / 2,
                           box.max.y - spare.y * static_cast<float>(_verticalAlign) / 2};
    const Vec2 topLeft = blockCorner + Vec2{offset.x, -offset.y} / paint.pixelsPerUnit;
    const Vec2 size = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / paint.pixelsPerUnit;

    Matrix snapped = toScreen;
    // Moves the bitmap onto whole pixels, which keeps it sharp. This is left out while the bitmap
    // is stretched to another scale, where pixels don't match one to one anyway.
    if (scale == _steadyScale) {
        const Vec2 pixel = toScreen.Point(topLeft) * list.PixelsPerUnit();
        snapped.origin += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / list.PixelsPerUnit();
    }
    list.Add(bitmap, snapped, {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}},
             state.tint.WithAlpha(state.tint.a * Alpha()));
}

std::optional<Vec2> Text::NaturalSize() const
{
    // The width of 0 is a placeholder until Arrange measures the text. The height is that of one
    // line: 55 for a font size of 44.
    return FitsItsWidth() ? std::optional(Vec2{0, _size * NaturalHeight}) : std::nullopt;
}

void Text::OnResized()
{
    _shaped.reset();
    _drawn.reset();
    if (_fit != Fit::None) {
        RequestArrange();
    }
}

void Text::SetText(std::string text)
{
    // Without its key, the text is no longer replaced when the language changes.
    _key = {};
    Show(std::move(text));
}

void Text::SetKey(std::string key)
{
    // An unknown key is logged, and the former text and key stay.
    if (const std::string* text = UiRoot::Current().GetLocalization().Find(key)) {
        _key = {std::move(key)};
        Show(*text);
    } else {
        Log::Error("There is no text {} for {}", key, GetNode().Path());
    }
}

void Text::SetFontSize(float size)
{
    if (std::exchange(_size, size) != size) {
        Invalidate();
    }
}

const ShapedText& Text::Shaped()
{
    if (!_shaped) {
        // A font size below the minimum lowers the minimum with it, so 20 isn't shaped with a
        // minimum of 24.
        _shaped = ShapeIn(GetRectTransform().Size(), std::min(_minSize, _size));
    }
    return *_shaped;
}

bool Text::Overflows()
{
    return !_text.empty() && !Shaped().FitsIn(GetRectTransform().Size());
}

float Text::UnbrokenWidth()
{
    if (!_unbrokenWidth) {
        // With the minimum equal to the font size, the text can't shrink while it is measured.
        // Rounding up keeps the box from being a fraction too narrow for its own text.
        _unbrokenWidth = _text.empty() ? 0 : std::ceil(ShapeIn({Unlimited, Unlimited}, _size).Size().x);
    }
    return *_unbrokenWidth;
}

void Text::LimitWidth(float width)
{
    _widthLimit = width;
    GetRectTransform().SetWidth(std::min(UnbrokenWidth(), _widthLimit));
}

void Text::OnBuilt()
{
    Graphic::OnBuilt();
    UiRoot::Current().GetLocalization().LanguageChanged.Subscribe(this, &Text::OnLanguageChanged);
    // Describe has only stored the key, so this first call looks up its text.
    OnLanguageChanged();
}

void Text::Arrange()
{
    RectTransform& rect = GetRectTransform();
    if (FitsItsWidth()) {
        // Width goes first, because the height below is measured for lines broken at that width.
        LimitWidth(_widthLimit);
    }
    if (_fit == Fit::Height || _fit == Fit::Both) {
        rect.SetHeight(std::ceil(ShapeIn({rect.Width(), Unlimited}, _size).Size().y));
    }
}

ShapedText Text::ShapeIn(Vec2 box, float minSize) const
{
    UiRoot& ui = UiRoot::Current();
    const Localization& localization = ui.GetLocalization();
    // At a font size of 44, a box must be at least 88 high to wrap. Measuring with unlimited
    // height passes this too.
    const bool wrap = _wrap && box.y >= LowestWrappingBox * _size;
    return ui.GetTypesetter().Shape({localization.IsRightToLeft() ? FixRightToLeft(_text) : _text,
                                     localization.Language(), _size, minSize, box, wrap, _align, _holdInk,
                                     _breakAtSpaces});
}

void Text::Show(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void Text::OnLanguageChanged()
{
    if (!_key.key.empty()) {
        SetKey(_key.key);
    }
    // Needed even if the string is the same, since the language and its direction also go into
    // shaping.
    Invalidate();
}

void Text::Invalidate()
{
    _unbrokenWidth.reset();
    OnResized();
    // Growing to its full width for a moment makes its row share the room out anew.
    _widthLimit = Unlimited;
}

/// While the scale changes from frame to frame, the bitmap is stretched. Once it rests, it is made anew for it.
float Text::SteadyScale(float scale)
{
    // The last frame starts at -2, so the first draw counts as new and takes its scale at once, as
    // does a text that was not drawn for a while.
    const bool drawnLastFrame = std::exchange(_lastDrawnFrame, Clock::FrameCount()) == Clock::FrameCount() - 1;
    // The exchange stands first so that the last scale is recorded in every case. A text growing
    // from 0.8 to 1 keeps its bitmap for 0.8 until two draws in a row have the same scale, and is
    // then made anew.
    if (std::exchange(_lastScale, scale) == scale || !drawnLastFrame) {
        _steadyScale = std::clamp(scale, 0.5f, 3.0f);
    }
    return _steadyScale;
}

TUCKAWAY_COMPONENT(Text);
TUCKAWAY_SHORTHAND(text, Text, "key");

}  // namespace tuckaway
