#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tuckaway {

/// A widget's rectangle, anchored to that of the nearest ancestor that has one, or else to the screen.
///
/// The node's position is where the pivot is, so its world position is a screen point, and moving, scaling or turning
/// the node needs no care. When the parent is resized, the node moves with its anchor.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The pivot's offset from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// Shares of the parent's rectangle. Setting them keeps the anchored position and the size delta.
    const Rect& Anchors() const { return _anchors; }
    void SetAnchors(const Rect& anchors);
    bool Stretches(float Vec2::* axis) const { return _anchors.min.*axis != _anchors.max.*axis; }
    Vec2 Pivot() const { return _pivot; }

    /// In the node's own space.
    Rect LocalRect() const { return {-_size * _pivot, _size - _size * _pivot}; }
    Rect ScreenRect() const;
    /// The screen box around it and every widget below it, shown or not: what it covers once all of it shows.
    Rect ScreenRectWithParts() const;
    /// The upright box around it in another node's space.
    Rect BoundsIn(const Node& other) const;

    /// Whether the parent's row, column or grid passes it over.
    bool IsFree() const { return _free; }

    /// Follows the parent's rectangle, after that has changed.
    void Place();

protected:
    void OnBuilt() override;
    void OnParentChanged() override;

private:
    /// What content said, as far as it can only be used once the node is built.
    struct Authored {
        Vec2 at;
        bool anchor = false;
        bool width = false;
        bool height = false;
    };

    Rect ParentRect() const;
    Rect AnchorBox() const;
    void TakeNaturalSize();
    void Resize(Vec2 size);

    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    bool _free = false;
    Authored _authored;

    bool _built = false;
    Vec2 _size;
    /// Where the anchors were when the node was last placed, in its parent's space.
    Vec2 _anchorPoint;
};

}  // namespace tuckaway
