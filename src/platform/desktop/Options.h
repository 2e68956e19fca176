#pragma once

#include "engine/core/DateTime.h"
#include "platform/ServiceKeys.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tuckaway {

/// A bad option or setting. The message is one line, fit for the player.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the game was asked to run: by the command line, and behind that by `settings.json` in the data folder.
struct Options {
    struct WindowSize {
        int width = 0;
        int height = 0;
    };

    struct Server {
        std::string host;
        int port = 0;
    };

    /// The driver has three options more than the game.
    enum class Program { Game, Driver };

    /// Nothing when it has answered --help or --version. Throws `OptionsError`.
    static std::optional<Options> Parse(int argc, const char* const* argv, Program program = Program::Game);
    /// The language that the locale names, such as "pt-BR", or English. It is what a start that fails before its
    /// options are read speaks.
    static std::string LocaleLanguage();

    std::filesystem::path dataDir;
    /// Nothing leaves it to the display.
    std::optional<WindowSize> size;
    /// Such as "de" or "pt-BR".
    std::string language = "en";
    /// The locale's, whatever the language: two capitals, or empty.
    std::string countryCode;
    /// Empty for none.
    std::string remoteConfig;
    /// Nothing for the server inside the game.
    std::optional<Server> daytime;
    bool offline = false;
    ServiceKeys keys;

    std::optional<std::uint64_t> seed;
    std::optional<DateTime> now;
    bool cheats = false;
};

}  // namespace tuckaway
