/*
 * Measures a location by its two box colliders and runs the border that lights up at its limits.
 * The first frame fits the border's points to the limits and makes it transparent. After that
 * ShowBorders fades it in and sets a countdown, which Update runs down until it calls HideBorders.
 * One flag tells whether the border is showing, and both fades share one tween.
 */
#include "game/Infrastructure/CameraController/LocationBounds.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

namespace {

constexpr float OFFSET = 0.5f;
constexpr float BORDER_ALPHA_START = 0;
constexpr float BORDER_ALPHA_FULL = 0.3f;
constexpr float BASE_DURATION = 1;
constexpr float FadeInTime = 0.3f;
constexpr float FadeOutTime = 1;
/// The border is authored in a square from -10 to 10.
constexpr float OutlineSize = 20;

}  // namespace

Rect LocationBounds::GetBounds() const
{
    return _limits->Bounds();
}

Rect LocationBounds::GetObjectsBounds() const
{
    return _objects->Bounds();
}

Rect LocationBounds::GetCreaturesBounds() const
{
    // The negative amount shrinks the rectangle, which keeps the crowd a little inside the
    // camera's limits.
    return Rect::FromCenter(_limits->WorldCenter(), _limits->Size()).Expanded(-OFFSET);
}

void LocationBounds::ShowBorders()
{
    // Set on every call, even when the border is already lit, so repeated calls keep pushing the
    // end back. The exchange below lets only the first of them start a fade.
    _delay = BASE_DURATION;
    if (!std::exchange(_borderInShow, true)) {
        Log::Info("SHOW BORDERS");
        FadeBorder(BORDER_ALPHA_START, BORDER_ALPHA_FULL, FadeInTime);
    }
}

void LocationBounds::HideBorders()
{
    Log::Info("HIDE BORDERS");
    if (std::exchange(_borderInShow, false)) {
        FadeBorder(BORDER_ALPHA_FULL, 0, FadeOutTime);
    }
}

void LocationBounds::Hide()
{
    _objects->GetNode().SetActive(false);
    _limits->GetNode().SetActive(false);
}

void LocationBounds::Describe(Fields& fields)
{
    fields.Optional("showHandles", showHandles);
    fields("_objects", _objects);
    fields("_limits", _limits);
    fields.Optional("_entrancePoint", _entrancePoint);
    fields.Optional("_borderLineRenderer", _borderLineRenderer);
}

void LocationBounds::OnFirstFrame()
{
    if (_borderLineRenderer) {
        std::vector<Vec2> points = _borderLineRenderer->Points();
        for (Vec2& point : points) {
            // Scales from the authored square to the limits. With a width of 30 and a centre at x
            // = 4, an authored x of 10 becomes 10 * 30 / 20 + 4 = 19. The result replaces the
            // points, so this must run only once.
            point = point * _limits->Size() / OutlineSize + _limits->Center();
        }
        _borderLineRenderer->SetPoints(std::move(points));
        _borderLineRenderer->SetAlpha(0);
    }
    if (showHandles) {
        DrawHandles(Corners());
        DrawHandles(ObjectsCorners());
    }
}

void LocationBounds::Update()
{
    if (!_borderInShow) {
        return;
    }
    if (_delay > 0) {
        // The countdown starts together with the fade-in, so of its one second about 0.7 is spent
        // at full strength.
        _delay -= Clock::DeltaTime();
    } else {
        HideBorders();
    }
}

void LocationBounds::FadeBorder(float from, float to, float duration)
{
    // Ends the fade in progress first, or two tweens would write the same alpha.
    _boundsTweener.Kill();
    if (LineRenderer* border = _borderLineRenderer.Get()) {
        _boundsTweener = TweenValue(*border, from, to, duration, [border](float alpha) { border->SetAlpha(alpha); });
    }
}

void LocationBounds::DrawHandles(const std::array<Vec2, 4>& corners)
{
    Node& node = GetNode().CreateChild("Handles");
    node.SetPosition({});
    LineRenderer& line = GetScene().Add<LineRenderer>(node);
    // The first corner comes again at the end to close the outline.
    line.SetPoints({corners[0], corners[1], corners[2], corners[3], corners[0]});
    line.SetSortingOrder(std::numeric_limits<int>::max());
}

TUCKAWAY_COMPONENT(LocationBounds);

}  // namespace tuckaway
