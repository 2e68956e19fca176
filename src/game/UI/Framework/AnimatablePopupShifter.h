#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/UI/Framework/IPopupAnimatable.h"

namespace tuckaway {

/// Slides a popup in from the right and out to the left. It remembers one place, so it serves one popup.
class AnimatablePopupShifter final : public IPopupAnimatable {
public:
    static constexpr float OnShowDuration = 0.2f;
    static constexpr float OnHideDuration = 1.1f;

    void Show(Node& target) override;
    void Hide(Node& target, std::function<void()> callback) override;

private:
    Vec2 _shift{200, 0};
    Vec2 _origin;
    Tween _hiding;
};

}  // namespace tuckaway
