#include "platform/desktop/DesktopRemoteConfig.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Options.h"
#include "support/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace tuckaway {
namespace {

using Seconds = std::chrono::duration<double>;

/// A remote configuration that is a FIFO nothing writes to. A fetch that waits for a writer is let go after a while,
/// so that a fault shows as a slow test rather than one that never ends.
class DesktopRemoteConfigTest : public testing::Test {
protected:
    DesktopRemoteConfigTest()
    {
        const std::filesystem::path fifo = folder.Path() / "values.json";
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        options.dataDir = folder.Path();
        options.remoteConfig = "file://" + fifo.string();
        letGo = std::thread([fifo, finished = finished.get_future()] {
            if (finished.wait_for(std::chrono::seconds(8)) == std::future_status::timeout) {
                // Opened for writing too, so it does not wait for a reader; closed at once, so a reader ends.
                close(open(fifo.c_str(), O_RDWR | O_NONBLOCK));
            }
        });
    }

    ~DesktopRemoteConfigTest() override
    {
        finished.set_value();
        letGo.join();
    }

    static Seconds Since(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::steady_clock::now() - start;
    }

    TemporaryFolder folder;
    Options options;
    std::promise<void> finished;
    std::thread letGo;
};

TEST_F(DesktopRemoteConfigTest, ASourceThatNeverEndsIsGivenUpAfterThreeSeconds)
{
    const VirtualTime time;
    Runtime runtime(time, 1, folder.Path());
    DesktopDevice device(options, Lazy<Screen>(runtime.Services()));
    DesktopRemoteConfig config(options, device);
    const Log::Capture log;

    const auto start = std::chrono::steady_clock::now();
    const Task<> fetch = config.Fetch();
    while (fetch.IsRunning()) {
        runtime.Step();
    }

    EXPECT_GE(Since(start).count(), 2.9);
    EXPECT_LT(Since(start).count(), 5);
    EXPECT_FALSE(config.SuccessfulFetchTime());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("The remote configuration was not fetched")));
}

TEST_F(DesktopRemoteConfigTest, AGameThatQuitsMidFetchDoesNotWaitForIt)
{
    const SystemTime time;
    Runtime runtime(time, 1, folder.Path());
    DesktopDevice device(options, Lazy<Screen>(runtime.Services()));
    auto config = std::make_unique<DesktopRemoteConfig>(options, device);
    std::optional<Task<>> fetch = config->Fetch();
    for (int frame = 0; frame < 5; ++frame) {
        runtime.Step();
    }
    ASSERT_TRUE(fetch->IsRunning());

    const auto start = std::chrono::steady_clock::now();
    config.reset();
    runtime.Step();
    fetch.reset();

    EXPECT_LT(Since(start).count(), 0.5);
}

}  // namespace
}  // namespace tuckaway
