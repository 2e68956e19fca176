#pragma once

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Localization.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "platform/Analytics.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/Options.h"
#include "support/AnalyticsLines.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tuckaway {

/// The shipped configuration, the infrastructure and the desktop platform, on a virtual clock and a temporary data
/// folder, with no screens. A test sets `options` and `time` as it likes, and then calls `StartNewGame`.
class InfrastructureTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;

    /// The place to bind the models under test.
    virtual void Install(Container&) {}

    /// Starts the services, or starts them again on the same folder, up to where the save would be loaded.
    /// `remoteValues` changes the configuration as a server would: R"({"energy": 30})".
    void Launch(const std::string& remoteValues = {})
    {
        Quit();
        options.dataDir = data.Path();
        if (!remoteValues.empty()) {
            options.remoteConfig = "file://" + data.Write("remote-values.json", remoteValues).string();
        }
        Container& services = runtime.emplace(time, options.seed.value_or(1), BakedContent()).Services();
        InstallDesktopPlatform(services, options);
        ConfigsInstaller::InstallBindings(services);
        InstallInfrastructure(services);
        Install(services);
        services.Compose();

        bool started = false;
        const Object listener;
        Get<AnalyticsService>().Initialized.Subscribe(&listener, [&started] { started = true; });
        Get<AnalyticsService>().Initialize();
        RunUntil([&started] { return started; });
    }

    /// The same, and then what the load of an empty save does.
    void StartNewGame(const std::string& remoteValues = {})
    {
        Launch(remoteValues);
        Await(Player().Initialize());
        Player().InitializeSettings({});
        Get<ISoundManager>().Init({});
    }

    void Quit() { runtime.reset(); }
    void TearDown() override { Quit(); }

    template <class T>
    T& Get()
    {
        return runtime.value().Services().Get<T>();
    }

    PlayerInfo& Player() { return Get<PlayerInfo>(); }

    void Step()
    {
        time.Advance(FrameTime);
        runtime.value().Step();
    }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            Step();
        }
    }

    /// Throws when it has not come true within a minute.
    void RunUntil(const std::function<bool()>& condition)
    {
        for (const double deadline = time.Seconds() + 60; !condition(); Step()) {
            if (time.Seconds() > deadline) {
                throw std::runtime_error("what the test waits for does not happen");
            }
        }
    }

    template <class T>
    T Await(Task<T> task)
    {
        RunUntil([&task] { return !task.IsRunning(); });
        return task.Result();
    }

    /// Loses the focus, lets the hours pass with no frames, and regains it.
    void Away(double hours)
    {
        Get<Application>().SetFocus(false);
        time.Advance(hours * 3600);
        Get<Application>().SetFocus(true);
    }

    /// Closes the advert that was just asked for, after its countdown or as early as it allows.
    void WatchAdvert(bool toItsEnd = true)
    {
        auto& ads = Get<HouseAds>();
        RunUntil([&] { return ads.IsShowing() && (toItsEnd ? ads.SecondsLeft() <= 0 : ads.CanClose()); });
        ads.Close();
        Run(3 * FrameTime);
    }

    /// The analytics lines written since the last call, each {"sink", "event", "parameters"}. With a name, only the
    /// events of that name.
    std::vector<Value> TakeEvents(std::string_view name = {})
    {
        if (runtime) {
            Get<IMobileAnalytics>().SendEventsBuffer();
        }
        return TakeAnalyticsLines(data, name);
    }

    /// The same as short texts without the global parameters: `level_up {"level":2}`.
    std::vector<std::string> TakeEventTexts(std::string_view name = {}) { return EventTexts(TakeEvents(name)); }

    TemporaryFolder data;
    Options options;
    VirtualTime time;
    Localization localization{ContentFolder{BakedContent()}};
    std::optional<Runtime> runtime;
};

}  // namespace tuckaway
