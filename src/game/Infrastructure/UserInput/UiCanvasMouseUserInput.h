#pragma once

#include "game/Infrastructure/UserInput/UiCanvasUserInput.h"

namespace tuckaway {

/// The left button drags and the wheel zooms.
class UiCanvasMouseUserInput final : public UiCanvasUserInput, public IWheelHandler {
public:
    /// The wheel's delta for one notch, which makes a notch zoom as far as a pinch of 50 screen units.
    static constexpr float WheelDeltaPerNotch = 0.05f;

    void Clear() override {}

    void OnPointerDown(const PointerEvent& event) override { RaisePointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { RaisePointerUp(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
};

}  // namespace tuckaway
