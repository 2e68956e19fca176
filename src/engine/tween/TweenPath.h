#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

/// Moves its node along authored waypoints. The route starts where the node was created; the waypoints are
/// offsets from there or, with `relative: false`, points in the parent's space.
class TweenPath final : public Component {
public:
    /// Settings for the owner to change before the tween is first used.
    struct Settings {
        /// A speed, when `speedBased`.
        float duration = 1;
        bool speedBased = false;
        float delay = 0;
        Ease ease = Ease::Linear;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool closed = false;
        bool smooth = false;
        bool autoPlay = false;
        bool autoKill = false;
    };

    void Describe(Fields& fields) override;

    /// Made, paused, when first asked for. Play, pause, restart, complete and kill the path through it.
    const Tween& GetTween();

    /// The route in the parent's space, for a caller that times the move itself.
    Polyline MakeRoute() const;
    bool HasWaypoints() const { return !_waypoints.empty(); }
    /// In world space, without the start.
    std::vector<Vec2> Waypoints() const;
    /// Only before the tween is first used.
    void SetWaypoints(const std::vector<Vec2>& worldPoints);
    /// In world space: 0 is the start and 1 the first waypoint. Throws beyond the last.
    Vec2 Point(int index) const;

    Settings settings;

    /// After each pass, forward or back.
    Event<> StepCompleted;
    /// Another point of the route (0 is the start) was reached, on the way out or back.
    Event<int> WaypointChanged;

private:
    void OnFirstFrame() override;
    void Travel(float distance);
    Vec2 LocalPoint(int index) const;

    std::vector<Vec2> _waypoints;
    bool _relative = true;
    Vec2 _start;
    Polyline _route;
    std::optional<Tween> _tween;
    int _lastPoint = -1;
    float _travelled = 0;
    bool _runsBack = false;
};

}  // namespace tuckaway
