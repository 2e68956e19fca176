#pragma once

#include "engine/tween/Tween.h"
#include "game/Scenery/PathBuilder/TrackMover.h"

namespace tuckaway {

class Animator;
class TweenPath;

/// Moves the camera and the vehicle along a path each, as one timed run. The pauses before and after it keep their
/// length at any speed.
class TweenPathesMover final : public TrackMover {
public:
    void Describe(Fields& fields) override;

    Vec2 GetRootPosition() const override;
    std::vector<Vec2> ForecastRootPositions(float step) const override;
    /// Counts only before the drive sets off.
    void SetSpeedMultiplier(float multiplier) override { _pathesTimeScale *= multiplier; }
    void Play() override { SetStopped(false); }
    void Stop() override { SetStopped(true); }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Tween Travel(const TweenPath& path) const;
    void OnFinish();
    void SetStopped(bool stopped);

    Ref<TweenPath> _cameraPath;
    Ref<TweenPath> _transportPath;
    Ref<Animator> _transportAnimator;
    float _startDelay = 2;
    float _pathesDefaultDuration = 60;
    float _endDelay = 2;
    float _pathesTimeScale = 1;
    bool _stopped = false;
    Sequence _sequence;
};

}  // namespace tuckaway
