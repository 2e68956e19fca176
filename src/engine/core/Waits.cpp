#include "engine/core/Waits.h"

#include "engine/core/Clock.h"

namespace tuckaway {

bool Wait::Begin(TaskState& task)
{
    if (_askAtOnce && !task.IsDoomed() && IsOver()) {
        return false;
    }
    Scheduler& scheduler = Scheduler::Current();
    if (task.Suspend()) {
        scheduler.Add(task, *this);
    }
    return true;
}

bool Wait::IsOver()
{
    try {
        return _isOver();
    } catch (...) {
        _failure = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const
{
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

Wait NextFrame()
{
    return {[] { return true; }, false};
}

// Frames add up to a hair less than the round number they should, which must not cost another frame.
constexpr double Tolerance = 1e-6;

Wait Delay(float seconds)
{
    return {[end = Clock::GameTime() + seconds - Tolerance] { return Clock::GameTime() >= end; }, false};
}

Wait DelayRealTime(float seconds)
{
    return {[end = Clock::RealTime() + seconds - Tolerance] { return Clock::RealTime() >= end; }, false};
}

Wait Until(std::function<bool()> condition)
{
    return {std::move(condition), true};
}

Task<> WhenAll(const Object& /*waiter*/, std::vector<Task<>> tasks)
{
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

Scheduler::~Scheduler()
{
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (entry.task) {
            entry.task->Cancel();
        }
    }
}

void Scheduler::Add(TaskState& task, Wait& wait)
{
    _entries.push_back({task.shared_from_this(), &wait, Clock::FrameCount()});
}

void Scheduler::Run()
{
    const std::int64_t frame = Clock::FrameCount();
    // By index, as a resumed task adds entries.
    for (std::size_t i = 0; i < _entries.size() && _entries[i].frame < frame; ++i) {
        if (_entries[i].task->IsOver() || _entries[i].wait->IsOver()) {
            std::exchange(_entries[i].task, nullptr)->Resume();
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.task; });
}

}  // namespace tuckaway
