#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace tuckaway {

/// Shows a part of a larger child, which is dragged, flung or moved with the wheel. Its own rectangle is the viewport.
/// Content that is smaller than the view stays where its anchor puts it.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    void Describe(Fields& fields) override;
    void Modify(WidgetState& state) const override;

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content);
    /// In the view's own space; empty when there is no content.
    Rect ContentBounds() const;

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }

    /// 0 shows the content's left or bottom end, 1 its right end or top. Layouts are brought up to date first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void LateUpdate() override;

private:
    Vec2 OnItsAxes(Vec2 vector) const;
    Vec2 HiddenSize() const;
    /// The move that brings the content back to where it may rest.
    Vec2 WayBack() const;
    void Move(Vec2 offset);
    void Glide(float seconds);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;

    std::optional<int> _draggedBy;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
};

}  // namespace tuckaway
