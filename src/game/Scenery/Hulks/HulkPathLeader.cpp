/*
 * Leads a `HulkController` through timed events while a path tween moves it. Each event sets the
 * trigger of its name and plays the path for Walk or pauses it for the rest. The loop starts on
 * the first frame, and each completed step of the path cancels it and begins again from the
 * default action, so one loop at a time gives the orders.
 */
#include "game/Scenery/Hulks/HulkPathLeader.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "game/Scenery/Hulks/HulkController.h"

namespace tuckaway {

void HulkPathEvent::Describe(Fields& fields)
{
    fields("pathEvent", pathEvent);
    fields.Optional("duration", duration);
}

void HulkPathLeader::Describe(Fields& fields)
{
    fields("hulkController", _hulkController);
    fields("path", _path);
    fields.Optional("movementSpeed", _movementSpeed);
    fields.Optional("isPathClosed", _isPathClosed);
    fields.Optional("idleDurationOnStart", _idleDurationOnStart);
    fields.Optional("idleDurationOnStep", _idleDurationOnStep);
    fields.Optional("defaultHulkAction", _defaultHulkAction);
    fields("events", _events);
}

void HulkPathLeader::ChangeLookDirection()
{
    _hulkController->ChangeLookDirection();
}

void HulkPathLeader::UpdateTweenPathSettings()
{
    _path->settings.duration = _movementSpeed;
    _path->settings.closed = _isPathClosed;
    // A closed path ends where it began and can start again from there; an open one has to go back
    // the way it came.
    _path->settings.loopType = _isPathClosed ? LoopType::Restart : LoopType::Yoyo;
}

void HulkPathLeader::OnCreated()
{
    _path->StepCompleted.Subscribe(this, [this] { StartOver(_idleDurationOnStep); });
    _path->settings.autoKill = true;
}

void HulkPathLeader::OnDestroyed()
{
    // The path may already be gone when this component is destroyed.
    if (_path) {
        KillTweens(*_path);
    }
}

void HulkPathLeader::StartOver(float idleDuration)
{
    // The old loop would otherwise go on setting triggers and pausing the path against the new
    // one.
    _eventLoop.Cancel();
    _eventLoop = PlayEvents(idleDuration);
}

Task<> HulkPathLeader::PlayEvents(float idleDuration)
{
    // Holds during the idle time, and stays in force if there are no events. Unless it is Walk, it
    // also stops the path.
    Execute(_defaultHulkAction);
    co_await Delay(idleDuration);
    while (!_events.empty()) {
        for (const HulkPathEvent& event : _events) {
            Execute(event.pathEvent);
            co_await Delay(event.duration);
        }
    }
}

void HulkPathLeader::Execute(HulkAnimatorInfo::HulkAction action)
{
    // The name of the value becomes the trigger below, so a value without a name must not get
    // through.
    if (!NamesOf(action).Has(static_cast<int>(action))) {
        throw std::out_of_range(fmt::format("{} is no action of a walker", action));
    }
    _hulkController->ChangeAnimationTrigger(ToString(action));
    if (action == HulkAnimatorInfo::HulkAction::Walk) {
        _path->GetTween().Play();
    } else {
        _path->GetTween().Pause();
    }
}

TUCKAWAY_COMPONENT(HulkPathLeader);

}  // namespace tuckaway
