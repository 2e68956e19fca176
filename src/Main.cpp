/*
 * Starts the game in a window and runs it until the host stops. An exception thrown inside the try
 * block is reported to the player and ends the program with exit code 1.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/host/WindowHost.h"
#include "game/App/Game.h"
#include "game/App/StartFailure.h"
#include "platform/desktop/Options.h"

int main(int argc, char** argv)
{
    using namespace tuckaway;
    // Set before the try block so that the handler has a language even when parsing itself throws.
    std::string language = Options::LocaleLanguage();
    try {
        if (const auto options = Options::Parse(argc, argv)) {
            language = options->language;
            const auto content = FindContent();
            const SystemTime time;
            Game game(time, *options, content);
            WindowHost host(game.GetEngine(), "Tuckaway", "ui/boot/app-icon");
            game.Services().Get<AudioDevice>().Open(content / "sounds");
            host.Run();
        }
        return 0;
    } catch (const std::exception& error) {
        ReportStartFailure(language, error.what());
        return 1;
    }
}
