#include "engine/core/Task.h"

#include "engine/core/Guarded.h"

namespace tuckaway {

TaskState::~TaskState()
{
    // A task that failed before its first wait had no awaiter yet, and never got one.
    LogFailure();
}

void TaskState::Start(std::coroutine_handle<> frame, const Object& owner)
{
    _frame = frame;
    Lifetime& lifetime = *owner.GetLifetime();
    _doomed = !lifetime.alive;
    std::erase_if(lifetime.tasks, [](const auto& task) { return task.expired(); });
    lifetime.tasks.push_back(weak_from_this());
}

void TaskState::Finish(std::exception_ptr failure)
{
    _status = _doomed ? Status::Cancelled : Status::Finished;
    _failure = std::move(failure);
}

void TaskState::Cancel()
{
    if (IsOver()) {
        return;
    }
    const auto keepAlive = shared_from_this();
    _doomed = true;
    if (_status == Status::Waiting) {
        _status = Status::Cancelled;
        _frame.destroy();
    }
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        awaiter->Cancel();
    }
}

bool TaskState::Suspend()
{
    _status = Status::Waiting;
    if (_doomed) {
        Cancel();
        return false;
    }
    return true;
}

void TaskState::Resume()
{
    if (_status != Status::Waiting) {
        return;
    }
    const auto keepAlive = shared_from_this();
    _status = Status::Running;
    _frame.resume();
    if (IsOver()) {
        for (const auto& awaiter : std::exchange(_awaiters, {})) {
            _status == Status::Finished ? awaiter->Resume() : awaiter->Cancel();
        }
        LogFailure();
    }
}

bool TaskState::Await(TaskState& other)
{
    _doomed = _doomed || other._status == Status::Cancelled;
    if (other._status == Status::Finished && !_doomed) {
        return false;
    }
    if (Suspend()) {
        other._awaiters.push_back(shared_from_this());
    }
    return true;
}

void TaskState::RethrowFailure()
{
    if (_failure) {
        _failureSeen = true;
        std::rethrow_exception(_failure);
    }
}

void TaskState::LogFailure()
{
    if (!_failureSeen) {
        Guarded([this] { RethrowFailure(); });
    }
}

}  // namespace tuckaway
