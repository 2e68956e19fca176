/*
 * Builds the game by filling the engine's service container step by step, then composing it and
 * loading the boot scene. It also turns the command options into engine options and locates the
 * content folder.
 */
#include "game/App/Game.h"

#include "engine/text/Localization.h"
#include "game/App/Installers/BootstrapInstaller.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/Constants.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Options.h"

#include <random>

namespace tuckaway {
namespace {

EngineOptions EngineOptionsFor(const Options& options, const std::filesystem::path& content)
{
    // A given seed is used as it is; otherwise `random_device` draws one.
    EngineOptions engine{.content = content, .seed = options.seed ? *options.seed : std::random_device()()};
    if (options.size) {
        engine.width = options.size->width;
        engine.height = options.size->height;
    }
    return engine;
}

}  // namespace

Game::Game(const ITimeSource& time, const Options& options, const std::filesystem::path& content)
    : _engine(time, EngineOptionsFor(options, content))
{
    Container& services = Services();
    auto& localization = services.Get<Localization>();
    localization.SetLanguage(localization.LanguageFor(options.language));

    InstallDesktopPlatform(services, options);
    ConfigsInstaller::InstallBindings(services);
    if (options.cheats) {
        services.Get<GameConfiguration>().SetCheatModeEnabled(true);
    }
    BootstrapInstaller::InstallBindings(services);
    // Composing comes after all the installers, and the boot scene loads only after that.
    services.Compose();
    _engine.Scenes().Load(Constants::BootScene);
}

std::filesystem::path FindContent()
{
    // On Linux this link names the running program. For /usr/bin/game the installed folder is
    // /usr/share/tuckaway; if that does not exist, the result is /usr/bin/content.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = folder.parent_path() / "share" / "tuckaway";
    return std::filesystem::exists(installed) ? installed : folder / "content";
}

}  // namespace tuckaway
