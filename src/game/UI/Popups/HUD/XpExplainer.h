#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Button;
class ISoundManager;
class UserInputWrapper;

/// The bubble that says where XP comes from. It unrolls sideways and then downwards, and a press on the town closes it.
class XpExplainer final : public Component {
public:
    XpExplainer(UserInputWrapper& userInputWrapper, ISoundManager& soundManager);

    void Describe(Fields& fields) override;

    /// Closes it when it is fully open, and otherwise opens it.
    void ShowExplainer();
    /// Either takes over from an opening or closing that is under way.
    Task<> Show();
    Task<> Hide();

    /// It is opening or closing.
    bool InShow() const { return _rolling.IsActive(); }
    bool Showed() const { return _showed; }

private:
    void OnCreated() override;
    void OnPointerDown();
    Sequence Restart();
    Tween ScaleAlong(float Vec2::* axis, float to, float duration);

    UserInputWrapper& _userInputWrapper;
    ISoundManager& _soundManager;

    float _horizontalUnrollTime = 0;
    float _verticalUnrollTime = 0;
    Ref<Button> _button;
    Sequence _rolling;
    bool _showed = false;
};

}  // namespace tuckaway
