#pragma once

#include "engine/core/Task.h"
#include "game/Scenery/PathBuilder/TrackMover.h"

namespace tuckaway {

class PathObject;
class TweenPath;

/// Moves a car along one path and turns it towards each next waypoint. It halts after every pass.
class TweenPathMover final : public TrackMover {
public:
    void Describe(Fields& fields) override;

    Vec2 GetRootPosition() const override { return _root->Position(); }
    void SetSpeedMultiplier(float multiplier) override;
    void Play() override;
    void Stop() override;

    /// Mirrors the root of a looped route, for its way back.
    void ChangeDirectionX();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Task<> StartDelayed();
    void OnWaypointChange(int index);
    void OnStepComplete();

    Ref<TweenPath> _path;
    Ref<Node> _root;
    Ref<PathObject> _car;
    bool _isLoop = false;
    float _delay = 1;
    bool _started = false;
    bool _stopped = false;
};

}  // namespace tuckaway
