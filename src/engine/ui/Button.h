#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace tuckaway {

/// Its rectangle can be pressed, and so can a margin round one that is too small for a finger. It sinks, with all
/// below it, only in the drawing: the node's own scale is left to whoever animates it. Disabled, it takes no pointer.
class Button final : public Widget, public IPressHandler {
public:
    static constexpr float SmallestTarget = 100;

    void Describe(Fields& fields) override;
    void Modify(WidgetState& state) const override;
    bool Catches(Vec2 point) const override;

    /// One that is not interactable is dimmed, and still stops the pointer.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> Clicked;

private:
    void SetPressed(bool pressed);
    float Depth() const;

    bool _interactable = true;
    bool _sinks = true;
    bool _pressed = false;
    float _depthAtChange = 0;
    double _changeTime = 0;
};

}  // namespace tuckaway
