/*
 * Handles presses and works out how far the button has sunk. No step runs each frame: a press or
 * release stores the depth, the time and the direction, and `Depth` derives the present depth from
 * these whenever `Modify` asks. The pointer methods act on the left button alone.
 */
#include "engine/ui/Button.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float SunkShrink = 0.05f;
constexpr float SunkDrop = 5;
constexpr Color SunkTint{0.93f, 0.92f, 0.92f};
constexpr Color DimmedTint{0.74f, 0.71f, 0.73f};

}  // namespace

void Button::Describe(Fields& fields)
{
    fields.Optional("interactable", _interactable);
    fields.Optional("sinks", _sinks);
}

void Button::Modify(WidgetState& state) const
{
    if (!_sinks) {
        return;
    }
    if (!_interactable) {
        state.tint = state.tint * DimmedTint;
    } else if (const float depth = Depth(); depth > 0) {
        const float shrink = SunkShrink * depth;
        // Scaling pulls the rectangle towards the node's origin, and the first part of the shift
        // puts its centre back. At full depth a centre at x 40 is scaled to 38 and moved by 2, so
        // only the drop of 5 is left.
        const Vec2 shift = GetRectTransform().LocalRect().Center() * shrink - Vec2{0, SunkDrop * depth};
        state.toScreen = state.toScreen * Matrix::From(shift, 0, {1 - shrink, 1 - shrink});
        state.tint = state.tint * Lerp(Color{}, SunkTint, depth);
    }
}

bool Button::Catches(Vec2 point) const
{
    // Widens each side that is too short, about the same centre: 60 by 200 becomes 100 by 200.
    const Rect box = GetRectTransform().LocalRect();
    return Rect::FromCenter(box.Center(), Max(box.Size(), {SmallestTarget, SmallestTarget})).Contains(point);
}

void Button::OnPointerDown(const PointerEvent& event)
{
    if (event.button == PointerButton::Left) {
        SetPressed(_interactable);
    }
}

void Button::OnPointerUp(const PointerEvent& event)
{
    if (event.button == PointerButton::Left) {
        SetPressed(false);
    }
}

void Button::OnPointerClick(const PointerEvent& event)
{
    // Asked again here, since the button may have been disabled after the press.
    if (_interactable && event.button == PointerButton::Left) {
        UiRoot::Current().ButtonClicked.Raise(*this);
        Clicked.Raise();
    }
}

void Button::SetPressed(bool pressed)
{
    // Must come first, as `Depth` reads the two fields set below. A release halfway down then
    // rises from there without a jump.
    _depthAtChange = Depth();
    _changeTime = Clock::RealTime();
    _pressed = pressed;
}

float Button::Depth() const
{
    // Pressed from rest, it is at 0.5 after 0.03 seconds. The times are subtracted as doubles,
    // since a float would lose such small steps late in a long run.
    const float travel = static_cast<float>(Clock::RealTime() - _changeTime) / SinkSeconds;
    return Clamp01(_depthAtChange + (_pressed ? travel : -travel));
}

TUCKAWAY_COMPONENT(Button);

}  // namespace tuckaway
