/*
 * Builds the options of a run from several sources, each replacing what the one before it set: the
 * defaults, the locale, settings.json and last the command line. The command line is parsed first
 * all the same, since it can name the data folder in which settings.json lies. File and command
 * line gather their choices as raw text in the same structure and send it through the same
 * parsers, so a value is judged alike in both. A choice that does not parse ends in an
 * OptionsError that names its source.
 */
#include "platform/desktop/Options.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "engine/data/Yaml.h"
#include "platform/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>

namespace tuckaway {

namespace {

namespace fs = std::filesystem;

constexpr int DaytimePort = 13;
constexpr int HighestPort = 65535;
constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

/// The choices that both the command line and the settings file can make, as they were written.
struct Choices {
    std::optional<std::string> size;
    std::optional<std::string> language;
    std::optional<std::string> remoteConfig;
    std::optional<std::string> daytime;
    std::optional<bool> offline;
};

struct Settings {
    Choices choices;
    ServiceKeys keys;

    void Describe(Fields& fields)
    {
        fields.Optional("size", choices.size);
        fields.Optional("language", choices.language);
        fields.Optional("remote-config", choices.remoteConfig);
        fields.Optional("daytime", choices.daytime);
        fields.Optional("offline", choices.offline);
        fields.Optional("analytics-api-key", keys.analyticsApiKey);
        fields.Optional("attribution-dev-key", keys.attributionDevKey);
        fields.Optional("mediation-sdk-key", keys.mediationSdkKey);
        // The pairs hold pointers because an initializer list copies its elements, while the
        // values must land in keys itself. The names come out as android-banner-id, ios-banner-id
        // and so on.
        for (const auto& [system, ids] : {std::pair{"android", &keys.android}, std::pair{"ios", &keys.ios}}) {
            fields.Optional(fmt::format("{}-interstitial-id", system), ids->interstitial);
            fields.Optional(fmt::format("{}-rewarded-id", system), ids->rewarded);
            fields.Optional(fmt::format("{}-banner-id", system), ids->banner);
        }
    }
};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DefaultDataDir()
{
    // A relative or empty XDG_DATA_HOME is passed over, so the folder does not depend on where the
    // game was started.
    if (const fs::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "tuckaway";
    }
    if (const fs::path home = Environment("HOME"); !home.empty()) {
        return home / ".local/share/tuckaway";
    }
    throw OptionsError("there is no home folder; name a data folder with --data-dir");
}

/// "pt_BR.UTF-8" gives "pt-BR". Nothing for what names no language, as "C" does not.
std::optional<std::string> ParseLanguage(const std::string& locale)
{
    // Encoding and modifier are cut off first: "sr_RS@latin" becomes "sr-RS". "POSIX" has five
    // letters before any hyphen and gives nothing. The settings file and --language come through
    // here too, so both may also write pt_BR.
    const std::string code = ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    const std::size_t languageLength = Split(code, '-').front().size();
    const bool plain = std::ranges::all_of(code, [](unsigned char sign) { return std::isalnum(sign) || sign == '-'; });
    return plain && (languageLength == 2 || languageLength == 3) ? std::optional(code) : std::nullopt;
}

/// The first of the variables that is set decides, as for every other program.
std::optional<std::string> Locale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. With LC_ALL=C and LANG=de_DE.UTF-8 the answer is "C",
        // and the language stays English instead of turning German.
        if (std::string locale = Environment(variable); !locale.empty()) {
            return locale;
        }
    }
    return std::nullopt;
}

void ApplyLocale(Options& options)
{
    if (const std::optional<std::string> locale = Locale()) {
        options.language = ParseLanguage(*locale).value_or(options.language);
        const std::vector<std::string> parts = Split(options.language, '-');
        // The last part is the country: "pt-BR" gives "BR", "zh-Hant-TW" gives "TW" and "en" gives
        // none. It is taken before settings or options replace the language, so the locale de_DE
        // with --language fr still has the country DE.
        options.countryCode = parts.size() > 1 ? parts.back() : "";
    }
}

std::optional<int> ParseBetween(const std::string& text, int least, int most)
{
    const std::optional<int> number = ParseNumber<int>(text);
    // An empty optional compares as less than any number, so text that ParseNumber refuses fails
    // the first test and gives nothing. Both bounds belong to the range.
    return number >= least && number <= most ? number : std::nullopt;
}

std::optional<Options::WindowSize> ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    const auto width = ParseBetween(sides.front(), SmallestSide, LargestSide);
    const auto height = ParseBetween(sides.back(), SmallestSide, LargestSide);
    // Without an x, front and back are the same part, so "540" would pass as a square if the parts
    // were not counted. "540x960x2" fails on the count as well.
    return sides.size() == 2 && width && height ? std::optional(Options::WindowSize{*width, *height}) : std::nullopt;
}

std::optional<std::string> ParseAddress(const std::string& url)
{
    // A relative path is resolved against the working folder: for a game started in /tmp,
    // "file:values.json" leads to /tmp/values.json.
    if (url.starts_with("file:") && !url.starts_with("file:/")) {
        return "file://" + fs::absolute(url.substr(url.find(':') + 1)).string();
    }
    const bool known =
        url.empty() || url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file:");
    return known ? std::optional(url) : std::nullopt;
}

/// An IPv6 address stands in brackets.
std::optional<Options::Server> ParseServer(const std::string& text)
{
    const bool bracketed = text.starts_with('[') && text.find(']') != std::string::npos;
    // The search starts at the closing bracket, past the colons within the address: "[::1]:7013"
    // gives the host "[::1]", brackets kept, and the port 7013. Without a colon the whole text is
    // the host, and the port is 13.
    const std::size_t colon = text.find(':', bracketed ? text.find(']') : 0);
    const std::string host = text.substr(0, colon);
    const auto port = colon == std::string::npos ? DaytimePort : ParseBetween(text.substr(colon + 1), 1, HighestPort);
    const bool plain = !host.empty() && host.find_first_of(" /@?#") == std::string::npos;
    return plain && port ? std::optional(Options::Server{host, *port}) : std::nullopt;
}

/// The error does not quote the text, which may hold a key.
template <class Target, class Parser>
void Apply(Target& target, const std::optional<std::string>& text, Parser parse, const std::string& name,
           std::string_view expected)
{
    if (!text) {
        return;
    }
    const auto value = parse(*text);
    if (!value) {
        throw OptionsError(fmt::format("{}: expected {}", name, expected));
    }
    // NOLINTNEXTLINE(bugprone-optional-value-conversion): some targets are optional themselves, most are not.
    target = *value;
}

// The prefix leads a message back to its source: "--size: expected WxH" for the command line, the
// file's path before "size" for the settings.
void Apply(Options& options, const Choices& choices, const std::string& prefix)
{
    Apply(options.size, choices.size, ParseSize, prefix + "size",
          fmt::format("WxH, such as 540x960, with both from {} to {}", SmallestSide, LargestSide));
    Apply(options.language, choices.language, ParseLanguage, prefix + "language", "a code such as en or pt-BR");
    Apply(options.remoteConfig, choices.remoteConfig, ParseAddress, prefix + "remote-config",
          "an https:, http: or file: address");
    Apply(options.daytime, choices.daytime, ParseServer, prefix + "daytime", "HOST or HOST:PORT");
    options.offline = choices.offline.value_or(options.offline);
}

void ApplySettings(Options& options)
{
    const fs::path file = options.dataDir / "settings.json";
    if (std::error_code unreachable; !fs::exists(file, unreachable)) {
        return;
    }

    Value json;
    try {
        json = ParseJson(ReadFile(file));
    } catch (const DataError&) {
        // The parser's own message quotes the text where it stopped, which may be a key.
        throw OptionsError(fmt::format("{}: cannot be read as JSON", file.string()));
    }
    try {
        const auto settings = FromValue<Settings>(json);
        options.keys = settings.keys;
        Apply(options, settings.choices, file.string() + ": ");
    } catch (const DataError& error) {
        throw OptionsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::string Options::LocaleLanguage()
{
    // A fresh object has "en" as its language, which stays when the locale names none. Neither
    // arguments nor settings are looked at.
    Options options;
    ApplyLocale(options);
    return options.language;
}

std::optional<Options> Options::Parse(int argc, const char* const* argv, Program program)
{
    Options options;
    Choices choices;
    std::optional<std::string> dataDir;
    std::optional<std::string> seed;
    std::optional<std::string> now;
    bool offline = false;

    CLI::App app("Tuckaway, a hidden-object game.", program == Program::Game ? "tuckaway" : "tuckaway-drive");
    app.footer("settings.json in the data folder can hold the same choices; an option goes before it.");
    app.set_version_flag("--version", "Tuckaway " + ApplicationVersion());
    // This must come before the options are added, as each copies the defaults when it is created.
    // A repeated option then takes its last value instead of failing.
    app.option_defaults()->take_last();
    const auto add = [&app](const char* name, const char* form, std::optional<std::string>& text, const char* help) {
        app.add_option(name, text, help)->type_name(form);
    };
    add("--data-dir", "DIR", dataDir, "Where the saved game, the settings and the log lie [$XDG_DATA_HOME/tuckaway]");
    add("--size", "WxH", choices.size, "The window's size [540x960]");
    add("--language", "CODE", choices.language, "The language [the locale's]");
    add("--remote-config", "URL", choices.remoteConfig,
        "A JSON object of remote values: https:, http: or file: [none]");
    add("--daytime", "HOST[:PORT]", choices.daytime, "The daytime server [one inside the game]");
    const CLI::Option* offlineFlag = app.add_flag("--offline", offline, "Play as if there were no connection");
    if (program == Program::Driver) {
        add("--seed", "N", seed, "The seed of every random draw");
        add("--now", "TIME", now, "The device's date at the start, such as 2026-03-17T10:00:00Z");
        app.add_flag("--cheats", options.cheats, "Show the debug controls");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is caught ahead of ParseError because it derives from it. Here exit prints the
        // help or the version.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw OptionsError(fmt::format("{} (see --help)", error.what()));
    }
    // Only a flag that was given becomes a choice. Copying the plain false would undo an offline
    // set to true in the settings file.
    if (*offlineFlag) {
        choices.offline = offline;
    }

    options.dataDir = dataDir ? fs::path(*dataDir) : DefaultDataDir();
    ApplyLocale(options);
    ApplySettings(options);
    Apply(options, choices, "--");
    Apply(options.seed, seed, ParseNumber<std::uint64_t>, "--seed", "a whole number that is not negative");
    Apply(options.now, now, DateTime::Parse, "--now", "a time such as 2026-03-17T10:00:00Z");
    return options;
}

}  // namespace tuckaway
