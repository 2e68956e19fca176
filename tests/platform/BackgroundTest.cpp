#include "platform/desktop/Background.h"

#include "engine/Runtime.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace tuckaway {
namespace {

TEST(BackgroundTest, OnTheRealClockFramesGoOnWhileTheWorkDoes)
{
    const SystemTime time;
    const TemporaryFolder content;
    Runtime runtime(time, 1, content.Path());
    std::promise<int> release;

    const Task<int> task = RunInBackground(runtime, [&release] { return release.get_future().get(); });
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

}  // namespace
}  // namespace tuckaway
