/*
 * Opens and closes a bubble by scaling its node one axis at a time. Show and Hide both go through
 * Restart, so they share a single sequence, and `_showed` changes only in the callback at a
 * sequence's end. The button toggles the bubble, and a processed pointer press closes it once
 * `_showed` is set.
 */
#include "game/UI/Popups/HUD/XpExplainer.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"

namespace tuckaway {

namespace {

// The height while the bubble unrolls sideways; at 0 the strip would be invisible.
constexpr float MinHeight = 0.2f;

}  // namespace

XpExplainer::XpExplainer(UserInputWrapper& userInputWrapper, ISoundManager& soundManager)
    : _userInputWrapper(userInputWrapper), _soundManager(soundManager)
{}

void XpExplainer::Describe(Fields& fields)
{
    fields("horizontalUnrollTime", _horizontalUnrollTime);
    fields("verticalUnrollTime", _verticalUnrollTime);
    fields("button", _button);
}

void XpExplainer::ShowExplainer()
{
    if (_showed) {
        Hide();
    } else {
        Show();
    }
}

Task<> XpExplainer::Show()
{
    GetNode().SetActive(true);
    co_await Restart()
        .Append(ScaleAlong(&Vec2::x, 1, _horizontalUnrollTime))
        .Append(ScaleAlong(&Vec2::y, 1, _verticalUnrollTime).SetEase(Ease::OutBack))
        .AppendCallback([this] { _showed = true; });
}

// Reverses Show: first the height goes down to MinHeight, then the width to 0, which is the same
// scale that OnCreated sets for the first opening.
Task<> XpExplainer::Hide()
{
    co_await Restart()
        .Append(ScaleAlong(&Vec2::y, MinHeight, _verticalUnrollTime).SetEase(Ease::InBack))
        .Append(ScaleAlong(&Vec2::x, 0, _horizontalUnrollTime))
        .AppendCallback([this] {
            GetNode().SetActive(false);
            _showed = false;
        });
}

void XpExplainer::OnCreated()
{
    GetNode().SetActive(false);
    GetNode().SetLocalScale({0, MinHeight});
    _button->Clicked.Subscribe(this, &XpExplainer::ShowExplainer);
    _userInputWrapper.ProcessedPointerDownInputReceived.Subscribe(this, &XpExplainer::OnPointerDown);
}

void XpExplainer::OnPointerDown()
{
    if (_showed) {
        _soundManager.PlayUISound(UISoundId::ButtonClick);
        Hide();
    }
}

Sequence XpExplainer::Restart()
{
    // Stops the running sequence first, so that two never pull at the same scale.
    _rolling.Kill();
    _rolling = Sequence(*this);
    return _rolling;
}

Tween XpExplainer::ScaleAlong(float Vec2::* axis, float to, float duration)
{
    Node& node = GetNode();
    const auto set = [&node, axis](float value) {
        // Reads the whole scale and writes back one axis, so the other keeps its value.
        Vec2 scale = node.LocalScale();
        scale.*axis = value;
        node.SetLocalScale(scale);
    };
    return TweenProperty<float>(node, [&node, axis] { return node.LocalScale().*axis; }, set, to, duration);
}

TUCKAWAY_COMPONENT(XpExplainer);

}  // namespace tuckaway
