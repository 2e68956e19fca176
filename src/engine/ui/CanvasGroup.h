#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

/// Fades, or takes out of reach, everything on and below its node. At alpha 0 pointers go through it.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Modify(WidgetState& state) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Off, its buttons still stop a pointer but do nothing.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off, pointers go through it.
    void SetBlocksPointer(bool blocks) { _blocks = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
};

}  // namespace tuckaway
