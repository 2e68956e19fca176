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

/// Plays frames of 20 ms on `time` until `isDone`; a minute of them without it is a fault.
inline void RunFramesUntil(Runtime& runtime, VirtualTime& time, const std::function<bool()>& isDone)
{
    for (const double deadline = time.Seconds() + 60; !isDone(); runtime.Step()) {
        time.Advance(0.02);
        if (time.Seconds() > deadline) {
            throw std::runtime_error("the game does not get there");
        }
    }
}

/// Loads the saved game into the models, as a start does once the configuration is in.
inline void LoadModels(Runtime& runtime, VirtualTime& time)
{
    const Task<> load = runtime.Services().Get<PreferencesSave>().LoadSave();
    RunFramesUntil(runtime, time, [&] { return !load.IsRunning(); });
    load.Result();
}

/// What a start of the game does for the models of `ComposeModels`: takes the configuration in, loads the save and
/// starts the saving and the models' clocks.
inline void StartModels(Runtime& runtime, VirtualTime& time)
{
    Container& services = runtime.Services();
    bool configured = false;
    const Object listener;
    services.Get<AnalyticsService>().Initialized.Subscribe(&listener, [&configured] { configured = true; });
    services.Get<AnalyticsService>().Initialize();
    RunFramesUntil(runtime, time, [&] { return configured; });

    LoadModels(runtime, time);
    services.Get<PreferencesSave>().Init();
    services.Get<DailyQuestModel>().Init();
    services.Get<OrdersModel>().Init();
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
    ComposeModels(runtime.Services(), options);
    StartModels(runtime, time);

    ModelPlayer player(runtime, time);
    play(player);
}

}  // namespace tuckaway
