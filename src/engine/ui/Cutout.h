#pragma once

#include "engine/ui/Graphic.h"

namespace tuckaway {

/// Covers the whole screen with its colour, but for a soft-edged hole: its own rectangle, with rounded corners.
/// Moving and scaling the node moves and scales the hole. When it blocks, pointers pass only through the hole.
class Cutout : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const WidgetState& state) override;
    bool Catches(Vec2 point) const override;

private:
    /// The box on whose corners the rounded ones are centred.
    Rect Core() const;
    float Radius() const;

    /// With none, as round as the rectangle allows.
    std::optional<float> _radius;
    float _softness = 16;
    /// While it is active, pointers pass here too, though it is as dark as the rest.
    Ref<RectTransform> _gap;
};

}  // namespace tuckaway
