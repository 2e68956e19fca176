#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tuckaway {

/// From the left, from the bottom, or clockwise from twelve o'clock.
TUCKAWAY_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// A picture in a rectangle. One with borders is stretched between them; any other is centred and keeps its shape.
/// With no picture it is a plain colour if content gave it one, and otherwise nothing.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const WidgetState& state) override;
    std::optional<Vec2> NaturalSize() const override;

    Sprite GetSprite() const { return _sprite; }
    /// A colour that content gave it in place of a picture.
    bool IsPlain() const { return _plain; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Draws only the picture's shape, in that colour.
    void SetSilhouette(std::optional<Color> color) { _silhouette = color; }
    bool IsSilhouette() const { return _silhouette.has_value(); }

    /// A band of light crosses the picture as this goes from 0 to 1. At either end it is not seen.
    float ShineLocation() const { return _shineLocation; }
    void SetShineLocation(float location) { _shineLocation = location; }

private:
    Rect PictureBox() const;
    void DrawWhole(DrawList& list, const Matrix& toScreen, Color color, bool silhouette) const;
    void DrawShine(DrawList& list, const Matrix& toScreen, float alpha) const;

    Sprite _sprite;
    bool _plain = false;
    bool _keepAspect = true;
    float _borderScale = 1;
    FillMethod _fill = FillMethod::None;
    bool _fillReversed = false;
    float _fillAmount = 1;
    std::optional<Color> _silhouette;
    float _shineLocation = 0;
};

}  // namespace tuckaway
