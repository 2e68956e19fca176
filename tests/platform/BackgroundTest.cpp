/*
 * Runs work on another thread beside a Runtime and checks how its outcome reaches the frames. The
 * first test holds the work back with a promise on the real clock; the second lets it overrun its
 * limit on a virtual clock.
 */
#include "platform/desktop/Background.h"

#include "engine/Runtime.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <thread>

namespace tuckaway {
namespace {

TEST(BackgroundTest, OnTheRealClockFramesGoOnWhileTheWorkDoes)
{
    const SystemTime time;
    const TemporaryFolder content;
    Runtime runtime(time, 1, content.Path());
    std::promise<int> release;

    // The work blocks until `release` is given a value, so the task cannot finish during the five
    // frames below.
    const Task<int> task =
        RunInBackground(runtime, std::chrono::seconds(60), [&release] { return release.get_future().get(); });
    for (int frame = 0; frame < 5; ++frame) {
        runtime.Step();
    }
    EXPECT_TRUE(task.IsRunning());

    release.set_value(7);
    while (task.IsRunning()) {
        runtime.Step();
    }
    EXPECT_EQ(task.Result(), 7);
}

TEST(BackgroundTest, WorkThatOverrunsItsLimitIsLeftBehindASecondAfterIt)
{
    const VirtualTime time;
    const TemporaryFolder content;
    Runtime runtime(time, 1, content.Path());
    const auto start = std::chrono::steady_clock::now();

    // The lambda captures nothing, since it may still be asleep when the test's locals are gone.
    const Task<int> task = RunInBackground(runtime, std::chrono::milliseconds(100), [] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        return 7;
    });
    runtime.Step();

    EXPECT_FALSE(task.IsRunning()) << "on a virtual clock the outcome comes on the next frame";
    EXPECT_THROW(task.Result(), Network::Error);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    // The limit of 0.1 s and the further second make about 1.1 s of real time, well short of the 4
    // s the work takes.
    EXPECT_GE(waited.count(), 1);
    EXPECT_LT(waited.count(), 2);
}

}  // namespace
}  // namespace tuckaway
