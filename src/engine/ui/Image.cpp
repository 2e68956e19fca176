/*
 * Draws a picture or plain colour whole, or only its filled part, and then a band of light over
 * it. A radial fill is built from triangular cuts of the picture, while a straight one draws
 * everything under a clip, so the picture is not squeezed as it fills. `PictureBox` gives the same
 * box to all these ways, which keeps the fill and the light in line with the picture.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

// Shares of the picture.
constexpr float ShineHalfWidth = 0.16f;
// How far the band leans to the right between the bottom and the top.
constexpr float ShineSlant = 0.35f;

constexpr float ShineAlpha = 0.6f;
constexpr int ShineStrips = 4;

/// Where a clock's hand meets the picture's edge, after that share of a turn.
CutCorner HandEnd(float turn, bool reversed)
{
    const Vec2 hand = Vec2{0, 1}.Rotated(turn * (reversed ? 360.0f : -360.0f));
    // Dividing by the longer part stretches the hand to the edge of the square. After an eighth of
    // a turn both parts are about 0.71, which gives the corner (1, 1).
    return {Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)))};
}

/// The part of a convex shape on one side of a slanted line through (x, 0): the right for `side` 1, the left for -1.
std::vector<CutCorner> Beside(const std::vector<CutCorner>& shape, float x, float side)
{
    // Signed distance from the line, sideways: positive on the side to keep.
    const auto depth = [&](Vec2 point) { return (point.x - point.y * ShineSlant - x) * side; };
    std::vector<CutCorner> kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i].at;
        const Vec2 to = shape[(i + 1) % shape.size()].at;
        if (depth(from) >= 0) {
            kept.push_back({from});
        }
        // Signs differ only if the edge truly crosses the line, so a corner lying on it is not
        // added twice. With depths of 3 and -1 the cut is at 3/4 of the edge.
        if (depth(from) * depth(to) < 0) {
            kept.push_back({Lerp(from, to, depth(from) / (depth(from) - depth(to)))});
        }
    }
    return kept;
}

}  // namespace

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("keepAspect", _keepAspect);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fill", _fill);
    fields.Optional("fillReversed", _fillReversed);
    fields.Optional("amount", _fillAmount);
    fields.Optional("silhouette", _silhouette);
    // A colour counts as a plain fill only without a picture; beside one it is just the tint.
    _plain = !_sprite && fields.Has("color");
    if (_plain && _fill == FillMethod::Radial) {
        fields.Fail("fill", "a radial fill needs a picture");
    }
}

void Image::Draw(DrawList& list, const WidgetState& state)
{
    // The silhouette replaces the colour but keeps the widget's own alpha, so fading still works
    // on it.
    const Color color = (_silhouette ? _silhouette->WithAlpha(_silhouette->a * Alpha()) : GetColor()) * state.tint;
    const float amount = _fill == FillMethod::None ? 1 : _fillAmount;
    if (color.a <= 0 || amount <= 0 || (!_sprite && !_plain)) {
        return;
    }
    const Rect box = PictureBox();
    if (amount >= 1) {
        DrawWhole(list, state.toScreen, color, IsSilhouette());
    } else if (_fill == FillMethod::Radial) {
        // The square's corners lie at odd eighths of a turn, so no slice has a corner inside its
        // outer edge, and one triangle covers it. An amount of 0.3 gives slices ending at 0.125,
        // 0.25 and 0.3.
        constexpr float Eighth = 0.125f;
        for (float turn = 0; turn < amount; turn += Eighth) {
            const CutCorner slice[] = {
                {{0.5f, 0.5f}}, HandEnd(turn, _fillReversed), HandEnd(std::min(turn + Eighth, amount), _fillReversed)};
            list.AddCut(_sprite, state.toScreen, box, slice, {color, IsSilhouette()});
        }
    } else {
        const auto axis = _fill == FillMethod::Horizontal ? &Vec2::x : &Vec2::y;
        // A box 200 wide at 0.25 has 150 empty, taken from the far end, or from the near end when
        // reversed.
        const float empty = box.Size().*axis * (1 - amount);
        Rect filled = box;
        (_fillReversed ? filled.min : filled.max).*axis += _fillReversed ? empty : -empty;
        list.PushClip(state.toScreen.Bounds(filled));
        DrawWhole(list, state.toScreen, color, IsSilhouette());
        list.PopClip();
    }
    if (_shineLocation > 0 && _shineLocation < 1) {
        DrawShine(list, state.toScreen, color.a);
    }
}

std::optional<Vec2> Image::NaturalSize() const
{
    // A sliced picture stretches to any size, so it has none of its own.
    return _sprite && !_sprite.IsSliced() ? std::optional(_sprite.Size()) : std::nullopt;
}

void Image::SetNativeSize()
{
    if (_sprite) {
        GetRectTransform().SetSize(_sprite.Size());
    }
}

void Image::SetFillAmount(float amount)
{
    // A share such as 0 / 0 is not a number, and comparing it with limits cannot be relied on to
    // catch it.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

Rect Image::PictureBox() const
{
    const Rect box = GetRectTransform().LocalRect();
    if (!_sprite || _sprite.IsSliced() || !_keepAspect) {
        return box;
    }
    const Vec2 size = _sprite.Size();
    // The smaller ratio makes the whole picture fit: 100 by 50 in a box of 200 by 200 is drawn at
    // 200 by 100, centred.
    return Rect::FromCenter(box.Center(), size * std::min(box.Width() / size.x, box.Height() / size.y));
}

void Image::DrawWhole(DrawList& list, const Matrix& toScreen, Color color, bool silhouette) const
{
    if (!_sprite) {
        list.AddRect(toScreen, PictureBox(), color);
    } else if (_sprite.IsSliced()) {
        list.AddSliced(_sprite, toScreen, PictureBox(), {color, silhouette}, _borderScale);
    } else {
        list.Add(_sprite, toScreen, PictureBox(), {color, silhouette});
    }
}

void Image::DrawShine(DrawList& list, const Matrix& toScreen, float alpha) const
{
    const Rect box = PictureBox();
    // Runs from -0.51 to 1.16. At the first the band's top just touches the left edge, at the last
    // its bottom just touches the right one, so it enters and leaves without a jump.
    const float middle = Lerp(-ShineSlant - ShineHalfWidth, 1 + ShineHalfWidth, _shineLocation);
    const Color light = Color{}.WithAlpha(alpha * ShineAlpha / ShineStrips);
    // Ever narrower strips add up to a band that is brightest in its middle.
    for (int strip = ShineStrips; strip > 0; --strip) {
        const float reach = ShineHalfWidth * static_cast<float>(strip) / ShineStrips;
        if (_sprite && !_sprite.IsSliced()) {
            const auto band =
                Beside(Beside({{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}, middle - reach, 1), middle + reach, -1);
            // Fewer than three corners enclose nothing, as when this strip is still outside the
            // picture.
            if (band.size() >= 3) {
                list.AddCut(_sprite, toScreen, box, band, {light, true});
            }
        } else {
            // For a sliced picture or a plain colour the band is an upright clip, centred where
            // the slanted one crosses half the height.
            const Vec2 center{box.min.x + box.Width() * (middle + ShineSlant / 2), box.Center().y};
            list.PushClip(toScreen.Bounds(Rect::FromCenter(center, box.Size() * Vec2{2 * reach, 1})));
            DrawWhole(list, toScreen, light, true);
            list.PopClip();
        }
    }
}

TUCKAWAY_COMPONENT(Image);
TUCKAWAY_SHORTHAND(image, Image, "sprite");

}  // namespace tuckaway
