#pragma once

#include "game/UI/Framework/IPopupAnimatable.h"

namespace tuckaway {

/// Pops a popup open and shut. One of these serves all of them.
class AnimatablePopupUnroller final : public IPopupAnimatable {
public:
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HideDuration = 0.2f;

    void Show(Node& target) override;
    void Hide(Node& target, std::function<void()> callback) override;
};

}  // namespace tuckaway
