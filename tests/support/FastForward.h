#pragma once

#include "engine/text/Localization.h"
#include "game/App/SaveSystem/PreferencesSave.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "game/Progression/InstallProgression.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Options.h"
#include "support/Folders.h"
#include "support/ModelPlayer.h"

namespace tuckaway {

/// The game's services without its scenes or screens: the desktop's platform, the configuration, the infrastructure,
/// the models and the save.
inline void ComposeModels(Container& services, const Options& options)
{
    InstallDesktopPlatform(services, options);
    ConfigsInstaller::InstallBindings(services);
    InstallInfrastructure(services);
    InstallProgression(services);
    services.Bind<PreferencesSave>();
    services.Compose();
}

/// Starts the game of `options.dataDir` with no screens, lets `play` have it, and quits, which saves. No other game may
/// be running meanwhile. The player waits for energy, so start the next game on the same `time`.
///
///     FastForward(options, time, [](ModelPlayer& player) {
///         player.SkipLessons();
///         player.ReachLevel(8);
///     });
inline void FastForward(const Options& options, VirtualTime& time, const std::function<void(ModelPlayer&)>& play)
{
    const Localization localization{ContentFolder{BakedContent()}};
    Runtime runtime(time, options.seed.value_or(1), BakedContent());
    Container& services = runtime.Services();
    ComposeModels(services, options);

    const auto runUntil = [&](const std::function<bool()>& isDone) {
        for (const double deadline = time.Seconds() + 60; !isDone(); runtime.Step()) {
            time.Advance(0.02);
            if (time.Seconds() > deadline) {
                throw std::runtime_error("the game does not start");
            }
        }
    };
    bool configured = false;
    const Object listener;
    services.Get<AnalyticsService>().Initialized.Subscribe(&listener, [&configured] { configured = true; });
    services.Get<AnalyticsService>().Initialize();
    runUntil([&] { return configured; });

    auto& save = services.Get<PreferencesSave>();
    const Task<> load = save.LoadSave();
    runUntil([&] { return !load.IsRunning(); });
    load.Result();
    save.Init();
    services.Get<DailyQuestModel>().Init();
    services.Get<OrdersModel>().Init();

    ModelPlayer player(runtime, time);
    play(player);
}

}  // namespace tuckaway
