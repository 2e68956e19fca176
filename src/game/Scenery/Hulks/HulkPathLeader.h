#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Hulks/HulkAnimatorInfo.h"

namespace tuckaway {

class HulkController;
class TweenPath;

struct HulkPathEvent {
    HulkAnimatorInfo::HulkAction pathEvent = HulkAnimatorInfo::HulkAction::Idle;
    float duration = 1;

    void Describe(Fields& fields);
};

/// The prototype walker: plays a list of timed events round and round, and starts it over after each pass of its path.
class HulkPathLeader final : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeLookDirection();
    /// An authoring aid: copies the speed and the shape to the path, before it has run.
    void UpdateTweenPathSettings();

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartOver(_idleDurationOnStart); }
    void OnDestroyed() override;

    void StartOver(float idleDuration);
    Task<> PlayEvents(float idleDuration);
    void Execute(HulkAnimatorInfo::HulkAction action);

    Ref<HulkController> _hulkController;
    Ref<TweenPath> _path;
    float _movementSpeed = 0.3f;
    bool _isPathClosed = false;
    float _idleDurationOnStart = 0;
    float _idleDurationOnStep = 0;
    HulkAnimatorInfo::HulkAction _defaultHulkAction = HulkAnimatorInfo::HulkAction::Idle;
    std::vector<HulkPathEvent> _events;
    Task<> _eventLoop;
};

}  // namespace tuckaway
