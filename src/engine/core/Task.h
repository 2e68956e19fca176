#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace tuckaway {

/// One run of a coroutine, shared by its frame and the `Task`s that name it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Waiting, Finished, Cancelled };

    ~TaskState();

    Status GetStatus() const { return _status; }
    bool IsOver() const { return _status == Status::Finished || _status == Status::Cancelled; }

    void Start(std::coroutine_handle<> frame, const Object& owner);
    void Finish(std::exception_ptr failure);
    /// A running task ends at its next wait, a waiting one at once.
    void Cancel();

    /// Called by every wait as the task suspends. False when that ended the task, and with it the wait.
    bool Suspend();
    void Resume();
    /// Suspends this task until `other` is over. False when it can go on at once.
    bool Await(TaskState& other);
    void RethrowFailure();

    /// A task that was cancelled while it ran must not pass a wait, even one that is already over.
    bool IsDoomed() const { return _doomed; }

private:
    void LogFailure();

    std::coroutine_handle<> _frame;
    Status _status = Status::Running;
    bool _doomed = false;
    bool _failureSeen = false;
    std::exception_ptr _failure;
    std::vector<std::shared_ptr<TaskState>> _awaiters;
};

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

struct PromiseBase {
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->Finish(std::current_exception()); }

    std::shared_ptr<TaskState> state;
};

template <class T>
struct Returning : PromiseBase {
    void return_value(T value)
    {
        static_cast<TaskResult<T>&>(*state).value = std::move(value);
        state->Finish(nullptr);
    }
};

template <>
struct Returning<void> : PromiseBase {
    void return_void() { state->Finish(nullptr); }
};

}  // namespace detail

/// A coroutine that starts at once and belongs to the `Object` whose member function it is (or that a free
/// function takes first). It ends with that owner, and so does whoever awaits it. Neither awaiting nor holding a
/// `Task` owns it, so one may simply be dropped. An exception goes to the awaiter, or else to the log.
///
/// A coroutine takes its parameters by value, and nodes and components as `Ref`s. A lambda is never a coroutine.
/// The waits are in "engine/core/Waits.h".
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returning<T> {
        template <class... Parameters>
        explicit promise_type(const Object& owner, const Parameters&...)
        {
            this->state = std::make_shared<detail::TaskResult<T>>();
            this->state->Start(std::coroutine_handle<promise_type>::from_promise(*this), owner);
        }

        Task get_return_object() { return Task(this->state); }
    };

    /// No task: it is not running, and awaiting it goes on at once. Only a task without a result can be none, since
    /// there would be nothing to resume with.
    Task()
        requires std::is_void_v<T>
    = default;

    bool IsRunning() const { return _state && !_state->IsOver(); }

    /// Ends the task and whoever awaits it, but not what it awaits.
    void Cancel() const
    {
        if (_state) {
            _state->Cancel();
        }
    }

    /// Of a task that has finished; throws what it threw.
    T Result() const
    {
        if (_state) {
            _state->RethrowFailure();
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const detail::TaskResult<T>&>(*_state).value.value();
        }
    }

    const std::shared_ptr<TaskState>& State() const { return _state; }

    bool await_ready() const { return !_state; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiter) const
    {
        return awaiter.promise().state->Await(*_state);
    }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState> _state;
};

}  // namespace tuckaway
