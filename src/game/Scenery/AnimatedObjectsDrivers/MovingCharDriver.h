#pragma once

#include "engine/core/Task.h"
#include "game/Scenery/AnimatedObjectsDrivers/AnimatedObject.h"

namespace tuckaway {

class TweenPath;

struct MovingCharAction {
    MovingCharTrigger trigger = MovingCharTrigger::Idle;
    float waitTime = 0;

    void Describe(Fields& fields);
};

struct MovingCharPointActions {
    /// 0 is where the path starts.
    int point = 0;
    std::vector<MovingCharAction> charActions;

    void Describe(Fields& fields);
};

/// Walks a path and stops to act at some of its points, strictly in the order they are listed. With no list it takes
/// the `Preset`.
class MovingCharDriver final : public Component {
public:
    void Describe(Fields& fields) override;
    /// At both ends of the path: rest, act, rest, turn about and go on.
    void Preset();

private:
    void OnFirstFrame() override;
    void OnWaypointReached(int index);
    Task<> Act(std::vector<MovingCharAction> actions);

    Ref<AnimatedObject> _movingChar;
    Ref<TweenPath> _tweenPath;
    std::vector<MovingCharPointActions> _pointsActions;
    std::size_t _nextActionIndex = 0;
};

}  // namespace tuckaway
