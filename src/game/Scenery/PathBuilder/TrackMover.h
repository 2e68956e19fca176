#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// Carries a drive through its location, and tells the camera where to look.
class TrackMover : public Component {
public:
    Event<> Complete;

    virtual Vec2 GetRootPosition() const = 0;
    /// Where the root will be every `step` seconds of the drive, at its authored speed. Empty when it cannot tell.
    virtual std::vector<Vec2> ForecastRootPositions(float /*step*/) const { return {}; }
    /// Multiplies the speed it has.
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace tuckaway
