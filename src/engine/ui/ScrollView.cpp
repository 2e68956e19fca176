/*
 * Scrolls by changing the content's anchored position, with Move as the common way to do so.
 * WayBack measures how far the content is from where it may rest: a drag applies part of it as
 * resistance, the wheel applies it whole, and LateUpdate eases it in over several frames. Drags
 * add up their movement between frames, and LateUpdate turns that into the velocity with which the
 * content glides on after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

constexpr float WheelStep = 140;
/// The share of its speed that a fling keeps over a second.
constexpr float Friction = 0.135f;
constexpr float RestingSpeed = 12;
/// Per second: how fast the content springs back from beyond an end, and a fling's speed follows the finger's.
constexpr float Stiffness = 16;
/// Pulled this far beyond an end, the content follows the finger at half its pace.
constexpr float Give = 40;

constexpr float Vec2::* Axes[] = {&Vec2::x, &Vec2::y};

}  // namespace

void ScrollView::Describe(Fields& fields)
{
    fields("content", _content);
    fields.Optional("horizontal", _horizontal);
    _vertical = !_horizontal;
    fields.Optional("vertical", _vertical);
}

void ScrollView::Modify(WidgetState& state) const
{
    state.ClipTo(GetRectTransform().LocalRect());
}

void ScrollView::SetContent(Ref<RectTransform> content)
{
    _content = content;
    StopMovement();
}

Rect ScrollView::ContentBounds() const
{
    return _content ? _content->BoundsIn(GetNode()) : Rect{};
}

// The share of the hidden part that lies before the view's left or bottom edge. With 200 hidden
// and the content starting 50 below the view, y is 0.25. An axis that hides nothing reports its
// left end or its top.
Vec2 ScrollView::NormalizedPosition() const
{
    UiRoot::Current().RebuildLayouts();
    const Vec2 passed = GetRectTransform().LocalRect().min - ContentBounds().min;
    const Vec2 hidden = HiddenSize();
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    const Vec2 now = NormalizedPosition();
    // The content moves against the position: going from 0.25 to 0.75 with 200 hidden shifts it by
    // -100. The second move brings it back if the position asked for lay beyond an end.
    Move((now - position) * HiddenSize());
    Move(WayBack());
    StopMovement();
}

void ScrollView::OnPotentialDrag(const PointerEvent&)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    // The first pointer keeps the drag until it ends, so a second finger can't pull the content
    // about.
    if (!_draggedBy && event.button == PointerButton::Left) {
        _draggedBy = event.pointerId;
    }
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (_draggedBy != event.pointerId) {
        return;
    }
    const Vec2 pull = OnItsAxes(GetNode().LocalToWorld().Inverse().Direction(event.delta));
    // Counts the finger's full movement, before resistance, so the fling takes its speed from the
    // finger.
    _draggedThisFrame += pull;
    Move(pull);

    Vec2 resistance = WayBack();
    for (const auto axis : Axes) {
        const float beyond = std::abs(resistance.*axis);
        const bool pulledOutwards = resistance.*axis * pull.*axis < 0;
        // Only the part of the pull that lies beyond the end is held back, and more so further
        // out. A pull of 10 that ends 40 beyond is held back by 10 * 40 / 80 = 5. Pulling inwards
        // meets no resistance.
        const float heldBack = std::min(beyond, std::abs(pull.*axis)) * beyond / (beyond + Give);
        resistance.*axis = pulledOutwards ? std::copysign(heldBack, resistance.*axis) : 0;
    }
    Move(resistance);
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (_draggedBy == event.pointerId) {
        _draggedBy.reset();
        _draggedThisFrame = {};
    }
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // A strip inside a list leaves the wheel to the list.
    if (auto* outer = GetNode().Parent()->GetInParents<ScrollView>(); outer && !_vertical && event.wheel.x == 0) {
        return outer->OnWheel(event);
    }
    StopMovement();
    // A view that scrolls only sideways takes the vertical wheel for its x axis too.
    Move(OnItsAxes(Vec2{_vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y} * WheelStep));
    Move(WayBack());
}

void ScrollView::LateUpdate()
{
    const float seconds = Clock::UnscaledDeltaTime();
    if (seconds <= 0) {
        return;
    }
    if (_draggedBy) {
        // The exchange empties the sum for the next frame, so a finger held still lets the speed
        // die down before release. At 60 frames a second the velocity covers about 27% of the
        // difference per frame.
        _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, {}) / seconds, Clamp01(Stiffness * seconds));
    } else if (_velocity != Vec2{} || WayBack() != Vec2{}) {
        UiRoot::Current().RebuildLayouts();
        Glide(seconds);
    }
}

Vec2 ScrollView::OnItsAxes(Vec2 vector) const
{
    const Vec2 hidden = HiddenSize();
    return {_horizontal && hidden.x > 0 ? vector.x : 0, _vertical && hidden.y > 0 ? vector.y : 0};
}

Vec2 ScrollView::HiddenSize() const
{
    return Max(ContentBounds().Size() - GetRectTransform().Size(), {});
}

Vec2 ScrollView::WayBack() const
{
    constexpr float Negligible = 0.01f;
    if (!_content) {
        return {};
    }
    const Rect view = GetRectTransform().LocalRect();
    const Rect content = ContentBounds();
    // A gap at an end gives a move that closes it: with a view from 0 to 100 and content from 20
    // to 320, the way is -20.
    Vec2 way = Min(view.min - content.min, {}) + Max(view.max - content.max, {});
    for (const auto axis : Axes) {
        // Content that fits has no ends to line up, so it returns to its anchor.
        if (content.Size().*axis <= view.Size().*axis) {
            way.*axis = -(_content->AnchoredPosition().*axis);
        }
    }
    way = {_horizontal ? way.x : 0, _vertical ? way.y : 0};
    return way.Length() < Negligible ? Vec2{} : way;
}

void ScrollView::Move(Vec2 offset)
{
    if (_content) {
        _content->SetAnchoredPosition(_content->AnchoredPosition() +
                                      Vec2{_horizontal ? offset.x : 0, _vertical ? offset.y : 0});
    }
}

void ScrollView::Glide(float seconds)
{
    Move(_velocity * seconds);
    const Vec2 way = WayBack();
    // Exponential, so that the spring takes equally long at different frame rates. The last
    // stretch of less than 1 is covered at once, as the spring alone would only creep closer.
    const float spring = 1 - std::exp(-Stiffness * seconds);
    Move(way.Length() < 1 ? way : way * spring);

    // Beyond an end the speed fades at twice the spring's rate instead of by friction. Stopping
    // here doesn't strand the content, since LateUpdate goes on gliding while there is a way back.
    _velocity *= way == Vec2{} ? std::pow(Friction, seconds) : (1 - spring) * (1 - spring);
    if (_velocity.Length() < RestingSpeed) {
        StopMovement();
    }
}

TUCKAWAY_COMPONENT(ScrollView);

}  // namespace tuckaway
