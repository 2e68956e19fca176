#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/Infrastructure/UserInput/IUserInput.h"

namespace tuckaway {

/// A full-screen widget behind all others, which gets the pointer input that no button or panel took.
class UiCanvasUserInput : public Component, public IUserInput, public IPressHandler, public IDragHandler {
public:
    Event<float, float> InputRotateReceived;

protected:
    void RaisePointerDown(const PointerEvent& event) const;
    /// A press that was taken away, as by the loss of focus, must not end as a tap.
    void RaisePointerUp(const PointerEvent& event) const;
    void RaiseMove(const PointerEvent& event) const;
    void RaiseScale(float delta) const;
    void RaiseRotate(Vec2 delta) const;
};

}  // namespace tuckaway
