/*
 * Parses command lines against a settings file in a temporary data home and checks the resulting
 * options or the error text. Values come from the command line first, then from the settings file,
 * then from the defaults and the locale. Parse and ErrorOf put the program's name in front, so the
 * tests list only the arguments themselves.
 */
#include "platform/desktop/Options.h"

#include "support/Folders.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tuckaway {
namespace {

using testing::HasSubstr;
using testing::Not;

class OptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the tests away from the settings of whoever runs them. Both variables belong to
        // the whole process and are never restored, so they are set afresh here: one test changes
        // LC_ALL.
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
    }

    static Options Parse(std::vector<const char*> arguments, Options::Program program = Options::Program::Game)
    {
        arguments.insert(arguments.begin(), "tuckaway");
        return Options::Parse(static_cast<int>(arguments.size()), arguments.data(), program).value();
    }

    static std::string ErrorOf(const std::vector<const char*>& arguments)
    {
        try {
            Parse(arguments);
        } catch (const OptionsError& error) {
            return error.what();
        }
        // Names neither an option nor the settings file, so input that is wrongly accepted fails
        // the callers' matchers.
        return "no error";
    }

    TemporaryFolder home;
};

TEST_F(OptionsTest, ByDefaultNothingLeavesTheMachineAndTheLocaleDecides)
{
    const Options plain = Parse({});
    EXPECT_EQ(plain.dataDir, home.Path() / "tuckaway");
    EXPECT_EQ(plain.language, "en");
    EXPECT_EQ(plain.countryCode, "");
    EXPECT_EQ(plain.remoteConfig, "");
    EXPECT_FALSE(plain.daytime);

    // The encoding and the modifier are dropped and the underscore becomes a hyphen. The country
    // still comes from the locale when --language overrides the language.
    setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    EXPECT_EQ(Parse({}).language, "de-AT");
    EXPECT_EQ(Parse({"--language", "pt-BR"}).language, "pt-BR");
    EXPECT_EQ(Parse({"--language", "pt-BR"}).countryCode, "AT");
}

TEST_F(OptionsTest, AnOptionGoesBeforeTheSettingsFile)
{
    home.Write("tuckaway/settings.json", R"({"size": "600x800", "daytime": "time.example", "offline": true,
        "mediation-sdk-key": "key", "ios-banner-id": "banner"})");

    const Options saved = Parse({});
    EXPECT_EQ(saved.size->height, 800);
    // The settings give a host alone, so the port is the daytime protocol's standard 13.
    EXPECT_EQ(saved.daytime->port, 13);
    EXPECT_TRUE(saved.offline);
    EXPECT_EQ(saved.keys.mediationSdkKey, "key");
    EXPECT_EQ(saved.keys.ios.banner, "banner");

    // The brackets keep the colons of an IPv6 host apart from the one before the port. `=false`
    // can switch off what the file switched on, and a relative file is resolved against the
    // current folder. The size is not given here, so the file's 600 stays.
    const Options given = Parse({"--daytime", "[::1]:1313", "--offline=false", "--remote-config", "file:values.json"});
    EXPECT_EQ(given.size->width, 600);
    EXPECT_EQ(given.daytime->host, "[::1]");
    EXPECT_EQ(given.daytime->port, 1313);
    EXPECT_FALSE(given.offline);
    EXPECT_EQ(given.remoteConfig, "file://" + (std::filesystem::current_path() / "values.json").string());
}

TEST_F(OptionsTest, ABadOptionGivesOneLineThatNamesIt)
{
    // Among these are a zero width, a port above 65535, an empty host and an option without its
    // value. The last two are options that the Driver program accepts and the game does not.
    const std::vector<const char*> cases[] = {
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--language", "../en"},
        {"--daytime", "host:70000"},
        {"--daytime", ":13"},
        {"--remote-config", "ftp://host/values"},
        {"--data-dir"},
        {"--cheats"},
        {"--seed", "1"},
    };
    for (const auto& arguments : cases) {
        EXPECT_THAT(ErrorOf(arguments), testing::AllOf(HasSubstr(arguments.front()), Not(HasSubstr("\n"))));
    }
}

TEST_F(OptionsTest, BadSettingsNameTheFileAndNeverQuoteAKey)
{
    // In turn: JSON that breaks off, a value of the wrong type, an unknown name, an address that
    // is not one, and a root that is not an object. Each holds the word that the error must not
    // repeat.
    for (const char* settings : {R"({"mediation-sdk-key": "secret)", R"({"offline": "secret"})",
                                 R"({"mediation-key": "secret"})", R"({"remote-config": "secret"})", R"("secret")"}) {
        home.Write("tuckaway/settings.json", settings);
        EXPECT_THAT(ErrorOf({}), testing::AllOf(HasSubstr("settings.json"), Not(HasSubstr("secret"))));
    }
}

TEST_F(OptionsTest, TheDriverTakesItsOwnThree)
{
    const Options options =
        Parse({"--seed", "7", "--now", "2026-03-17T10:00:00Z", "--cheats"}, Options::Program::Driver);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.now, DateTime(2026, 3, 17, 10));
    EXPECT_TRUE(options.cheats);
    EXPECT_THROW(Parse({"--now", "noon"}, Options::Program::Driver), OptionsError);
}

}  // namespace
}  // namespace tuckaway
