#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>

namespace tuckaway {

/// Something a task waits for, asked once a frame from the next frame on.
class [[nodiscard]] Wait {
public:
    /// With `askAtOnce`, a wait that is already over does not cost a frame.
    Wait(std::function<bool()> isOver, bool askAtOnce) : _isOver(std::move(isOver)), _askAtOnce(askAtOnce) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task)
    {
        return Begin(*task.promise().state);
    }
    void await_resume() const;

private:
    friend class Scheduler;

    bool Begin(TaskState& task);
    bool IsOver();

    std::function<bool()> _isOver;
    bool _askAtOnce;
    std::exception_ptr _failure;
};

Wait NextFrame();
/// In game time, which stands still while the game is paused. It takes a frame at least.
Wait Delay(float seconds);
Wait DelayRealTime(float seconds);
/// Goes on at once when the condition already holds.
Wait Until(std::function<bool()> condition);
/// Until none of the tasks runs any more; throws what the first failed one threw. As with a single task, the
/// waiter ends when one of them was ended by its owner.
Task<> WhenAll(const Object& waiter, std::vector<Task<>> tasks);

/// Resumes the tasks whose wait is over, in the order they began to wait.
class Scheduler final : public Ambient<Scheduler> {
public:
    ~Scheduler();

    void Add(TaskState& task, Wait& wait);
    void Run();

private:
    struct Entry {
        std::shared_ptr<TaskState> task;
        Wait* wait;  // Lives in the task's frame.
        std::int64_t frame;
    };

    std::vector<Entry> _entries;
};

}  // namespace tuckaway
