/*
 * Runs coroutines that belong to Worker objects and checks when they go on, what ends them and
 * where their results and exceptions go. A task starts when its method is called and runs on even
 * if the returned Task is dropped. It ends with its owner, and whatever awaits it ends too. The
 * workers write to a shared trace, and the tests move the clock with Run and Step and compare it.
 */
#include "engine/core/Log.h"
#include "support/RuntimeTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Worker : public Object {
public:
    explicit Worker(Trace& trace) : _trace(trace) {}

    Task<int> Answer(float seconds)
    {
        // NOLINTNEXTLINE(bugprone-unused-local-non-trivial-variable): the leak checker watches it across the wait.
        const std::string heldAcrossTheWait(100, 'x');
        // When the task ends here, its frame must still destroy the string; 100 characters are too
        // many for the usual small buffer, so a forgotten one would leak.
        co_await Delay(seconds);
        _trace.push_back("answered");
        co_return 42;
    }

    Task<> Ask(Worker* other) { _trace.push_back(std::to_string(co_await other->Answer(1))); }

    Task<> Rest(float seconds) { co_await Delay(seconds); }

    Task<> Fail(bool atOnce)
    {
        if (!atOnce) {
            co_await NextFrame();
        }
        throw std::runtime_error("broken");
    }

    Task<> Catch(bool atOnce)
    {
        try {
            co_await Fail(atOnce);
        } catch (const std::runtime_error& error) {
            _trace.push_back(error.what());
        }
    }

    // Takes the pointer that owns this worker, so that it can destroy the worker from inside the
    // worker's own task.
    Task<> Vanish(std::unique_ptr<Worker>* self)
    {
        // Kept in the coroutine's frame because _trace is gone once the worker is. Even a wait
        // whose condition already holds must not return to a task without an owner, so the last
        // line is not reached.
        Trace& trace = _trace;
        co_await NextFrame();
        self->reset();
        co_await Until([] { return true; });
        trace.push_back("ran on");
    }

    Task<> After(Task<> task)
    {
        co_await task;
        _trace.push_back("after");
    }

    Task<> Sleep()
    {
        co_await DelayRealTime(1);
        _trace.push_back("woke");
    }

private:
    Trace& _trace;
};

// "No task" goes on at once when awaited, which only a task without a result can do.
static_assert(std::is_default_constructible_v<Task<>>);
static_assert(!std::is_default_constructible_v<Task<int>>);

class TaskTest : public RuntimeTest {
protected:
    // Declared before the workers, which hold a reference to it, so it outlasts them.
    Trace trace;
    std::unique_ptr<Worker> first = std::make_unique<Worker>(trace);
    std::unique_ptr<Worker> second = std::make_unique<Worker>(trace);
};

TEST_F(TaskTest, ResultReachesTheAwaiterInTheFrameTheDelayEnds)
{
    first->Ask(second.get());
    Run(0.98);
    // 0.98 s is one step short of the delay. The next step must bring both the answer and its use
    // by the awaiter, with no frame in between.
    EXPECT_THAT(trace, ElementsAre());
    Step();
    EXPECT_THAT(trace, ElementsAre("answered", "42"));
}

TEST_F(TaskTest, EndsWithItsOwnerAndSoDoesItsAwaiter)
{
    const Task<> asking = first->Ask(second.get());
    second.reset();
    // first is still alive, but its task waits for an answer that can no longer come.
    EXPECT_FALSE(asking.IsRunning());
    Run(2);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(TaskTest, OutlivesItsAwaiter)
{
    first->Ask(second.get());
    first.reset();
    Run(2);
    // Only the awaiter's line is missing: the answer belongs to second and runs to its end.
    EXPECT_THAT(trace, ElementsAre("answered"));
}

TEST_F(TaskTest, OwnerDestroyedWhileItRunsEndsItAtTheNextWait)
{
    const Task<> awaiter = second->After(first->Vanish(&first));
    Run(1);
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_FALSE(awaiter.IsRunning());
}

TEST_F(TaskTest, ExceptionGoesToTheAwaiterOrElseToTheLog)
{
    for (const bool atOnce : {true, false}) {
        // A new capture for each round, so the errors of the first cannot be counted in the
        // second.
        const Log::Capture log;
        trace.clear();
        first->Catch(atOnce);
        Step();
        EXPECT_THAT(trace, ElementsAre("broken"));
        EXPECT_THAT(log.errors, ElementsAre());

        first->Fail(atOnce);
        Step();
        EXPECT_THAT(log.errors, ElementsAre("broken"));
    }
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowest)
{
    first->After(WhenAll(*first, {first->Rest(1), second->Rest(2), second->Rest(0.5f)}));
    Run(1.9);
    EXPECT_THAT(trace, ElementsAre());
    Run(0.1);
    EXPECT_THAT(trace, ElementsAre("after"));
}

TEST_F(TaskTest, ALongFrameCountsAThirdOfASecondOfGameTimeButAllOfRealTime)
{
    first->Answer(1);
    first->Sleep();
    time.Advance(3600);
    runtime.Step();
    EXPECT_THAT(trace, ElementsAre("woke"));
    // The hour counts as a third of a second for Delay, so Answer is still waiting, while
    // DelayRealTime has seen all of it.
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 1.0f / 3);
}

}  // namespace
}  // namespace tuckaway
