#pragma once

#include "engine/scene/Component.h"
#include "game/Core/ComboBonusReward.h"

namespace tuckaway {

class Button;
class CanvasGroup;
class ComboRewardPanel;
class ParticleImage;
class Screen;

/// The card that rises from the combo meter with what the combo has paid. A tap dismisses it.
class ComboFlyer final : public Component {
public:
    explicit ComboFlyer(const Screen& screen) : _screen(screen) {}

    void Describe(Fields& fields) override;

    /// Only the height of `startPosition` counts.
    void Init(const ComboBonusReward& reward, Vec2 startPosition);

private:
    void OnCreated() override;
    void Reset();

    const Screen& _screen;
    Ref<Node> target;
    Ref<CanvasGroup> uiPanel;
    Ref<ParticleImage> fairyDustVfx;
    Ref<ComboRewardPanel> comboRewardPanel;
    Ref<Button> comboButton;
    float duration = 1;
};

}  // namespace tuckaway
