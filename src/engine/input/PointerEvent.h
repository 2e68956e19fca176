#pragma once

#include "engine/core/Math.h"

namespace tuckaway {

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// In screen units.
struct PointerEvent {
    /// Fingers count from 0; each button of the mouse has its own id below 0.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// The way moved since the last event. When a drag begins, that is all the way from the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches, up and to the right.
    Vec2 wheel;
    /// The press was taken away, by a drag of what lies behind or by the loss of focus, rather than let go.
    bool cancelled = false;
};

// A component of a widget takes pointer input by deriving from these. An event goes to the topmost widget under the
// pointer or, when that has no handler of its kind, to the nearest ancestor that has one.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// At the press, which may yet turn out to be a tap.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace tuckaway
