/*
 * Builds a route from the node's starting place and its waypoints, and moves the node with a tween
 * whose value is the distance travelled. Route and tween are made together on first use and kept,
 * so later changes to the settings or waypoints do not reach them. Each move also works out which
 * point was reached, and raises an event when that changes.
 */
#include "engine/tween/TweenPath.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void TweenPath::Describe(Fields& fields)
{
    fields.Optional("wps", _waypoints);
    fields.Optional("relative", _relative);
    fields.Optional("duration", settings.duration);
    fields.Optional("speedBased", settings.speedBased);
    fields.Optional("delay", settings.delay);
    fields.Optional("ease", settings.ease);
    fields.Optional("loops", settings.loops);
    fields.Optional("loopType", settings.loopType);
    fields.Optional("closed", settings.closed);
    fields.Optional("smooth", settings.smooth);
    fields.Optional("autoPlay", settings.autoPlay);
    // Here rather than in a step, since an owner on a parent node may use the path in its own first step.
    _start = GetNode().LocalPosition();
}

const Tween& TweenPath::GetTween()
{
    if (!_tween) {
        _route = MakeRoute();
        _tween = TweenValue(*this, 0, _route.Length(), settings.duration, [this](float way) { Travel(way); })
                     .SetEase(settings.ease)
                     .SetDelay(settings.delay)
                     .SetLoops(settings.loops, settings.loopType)
                     .SetAutoKill(settings.autoKill)
                     .OnStepComplete(this, [this] { StepCompleted.Raise(); })
                     .Pause();
        // The tweened value is a distance, so `duration` becomes units a second: a route of 300 at
        // 100 takes 3 seconds.
        if (settings.speedBased) {
            _tween->SetSpeedBased();
        }
    }
    return *_tween;
}

Polyline TweenPath::MakeRoute() const
{
    std::vector<Vec2> points;
    // The start is point 0, so Polyline gets the one point it needs even without waypoints.
    for (int index = 0; index <= std::ssize(_waypoints); ++index) {
        points.push_back(LocalPoint(index));
    }
    return Polyline(points, settings.smooth, settings.closed);
}

std::vector<Vec2> TweenPath::Waypoints() const
{
    std::vector<Vec2> points;
    for (int index = 1; index <= std::ssize(_waypoints); ++index) {
        points.push_back(Point(index));
    }
    return points;
}

void TweenPath::SetWaypoints(const std::vector<Vec2>& worldPoints)
{
    _waypoints.clear();
    for (const Vec2 point : worldPoints) {
        // Takes off what LocalPoint() adds. The node must have a parent.
        _waypoints.push_back(GetNode().Parent()->ToLocal(point) - (_relative ? _start : Vec2{}));
    }
}

Vec2 TweenPath::Point(int index) const
{
    return GetNode().Parent()->ToWorld(LocalPoint(index));
}

void TweenPath::OnFirstFrame()
{
    if (settings.autoPlay) {
        GetTween().Play();
    }
}

void TweenPath::Travel(float distance)
{
    GetNode().SetLocalPosition(_route.PointAt(distance));
    // A repeated distance keeps the direction. A jump back to 0 in a restarting loop is a new
    // pass, not a return.
    if (distance != _travelled) {
        _runsBack = distance < std::exchange(_travelled, distance) && settings.loopType == LoopType::Yoyo;
    }
    // With points at 0, 3 and 7, coming back from 7 to 5 still counts as the last point, and the
    // middle one is reached at 3.
    const int point = _runsBack ? _route.NextPointAt(distance) : _route.LastPointAt(distance);
    // Several points passed in one move raise one event, for the latest.
    if (std::exchange(_lastPoint, point) != point) {
        WaypointChanged.Raise(point);
    }
}

Vec2 TweenPath::LocalPoint(int index) const
{
    return index == 0 ? _start : _waypoints.at(index - 1) + (_relative ? _start : Vec2{});
}

TUCKAWAY_COMPONENT(TweenPath);
TUCKAWAY_SHORTHAND(path, TweenPath, "wps");

}  // namespace tuckaway
