/*
 * Remote values reach four configuration assets from a JSON text, a local HTTP server or an
 * earlier launch, and these tests compare the assets with what they should then hold. Serve puts
 * up the server and writes its address to the options, so it has to come before the Launch that is
 * to fetch from it. After a launch the services are read from the running container. The remaining
 * tests cover fetches that fail, the report of a changed test group, and a back end whose platform
 * is unavailable.
 */
#include "engine/data/Fields.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/RemoteConfigObjectsMap.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "game/Infrastructure/Analytics/AnalyticsBackendService.h"
#include "platform/RemoteConfigService.h"
#include "platform/RemoteValues.h"
#include "platform/desktop/LoopbackServer.h"
#include "support/InfrastructureTest.h"
#include "support/ShippedConfigs.h"

#include <sys/socket.h>

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One value for each remote key whose default is a text. The first test looks keys up with at(),
// which throws, so a new text key in the map needs an entry here too.
const RemoteValues::Texts TextValues{
    {"ab_group_name", "groupA"},
    {"quest_skip_price", "30;5"},
    {"combo_bonuses", "5:lamp_1"},
    {"combo_cooldown_bonuses", "6:gem_2"},
    {"energy_price", "1;2;3"},
    {"rewarded_videos", "4;2.5"},
    {"allow_push_reward", "lamp_9"},
    {"locations_orders_mapping", "3;8"},
    {"quest_field_items", "5;7"},
    {"tournament_item_ids", "4;8"},
    {"tournament_rewards_chain", "lamp_1;magnet_2"},
    {"tournament_rewards_chain_premium", "compas_3;energy_4"},
    {"tournament_items_count_chain", "10;15"},
    {"buy_lamp_1", "11;21"},
    {"buy_lamp_2", "12;22"},
    {"buy_compass_1", "13;23"},
    {"buy_compass_2", "14;24"},
    {"buy_magnet_1", "15;25"},
    {"buy_magnet_2", "16;26"},
};

// References into one container, valid as long as it lives. The tests build a new one after each
// launch.
struct Assets {
    explicit Assets(Container& from)
        : game(from.Get<GameConfiguration>()), shop(from.Get<ShopConfig>()), tournaments(from.Get<TournamentsConfig>()),
          special(from.Get<SpecialOrderConfig>())
    {}

    // Puts the fields of all four assets in one text, so that a single comparison covers them and
    // a mismatch can be read.
    std::string AllFields() const
    {
        return WriteJson(
            Value::List({ToValue(game), ToValue(shop), ToValue(tournaments.GetConfig()), ToValue(special.GetConfig())}),
            true);
    }

    GameConfiguration& game;
    ShopConfig& shop;
    TournamentsConfig& tournaments;
    SpecialOrderConfig& special;
};

class RemoteConfigTest : public InfrastructureTest {
protected:
    /// With no response, it reads on until the client gives up.
    void Serve(std::optional<std::string> response)
    {
        // emplace destroys the earlier server first. The handler runs after Serve has returned, so
        // it holds its own copy of the response.
        server.emplace([response](int socket) {
            std::string request;
            // Reads single bytes up to the blank line that ends the request header, because
            // waiting for more would block on a client that is itself waiting. Without a response
            // the first condition stays true, and the loop ends when recv reports a closed or
            // failed connection.
            for (char byte = 0; !(response && request.ends_with("\r\n\r\n")) && recv(socket, &byte, 1, 0) == 1;) {
                request += byte;
            }
            LoopbackServer::Send(socket, response.value_or(""));
        });
        options.remoteConfig = fmt::format("http://{}:{}/values.json", LoopbackServer::Host, server->Port());
    }

    // There is no Content-Length, so in HTTP/1.0 the body ends where the connection closes.
    static std::string Ok(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }

    int Coins() { return Get<GameConfiguration>().InitialCoins(); }

    // Optional, so that a test can take the server away and have its address refuse connections.
    std::optional<LoopbackServer> server;
    Log::Capture log;
};

// The expected side is a second set of assets that gets the same values directly as texts, without
// a launch or any JSON.
TEST_F(RemoteConfigTest, EveryKeyReachesItsFieldFromAFileAndFromAServer)
{
    // Which field a key has is pinned where the assets are tested; here they must end up as if handed the values.
    ShippedConfigs reference;
    const Assets expected(reference.container);
    Value json = Value::Map();
    RemoteValues::Texts texts = TextValues;
    for (const auto& [key, value] :
         RemoteConfigObjectsMap(expected.game, expected.shop, expected.tournaments, expected.special).GetDefault()) {
        // A flag is turned round so that it differs from its default; the JSON carries a real
        // boolean, the direct side the word.
        if (const bool* flag = std::get_if<bool>(&value)) {
            json.Set(key, !*flag);
            texts[key] = *flag ? "false" : "true";
        } else if (std::holds_alternative<std::string>(value)) {
            json.Set(key, TextValues.at(key));
        } else {
            // Counting the keys set so far gives each number key its own value, so two keys that
            // were mixed up would show. The third key set, for example, is sent as 502.5 and
            // expected as 502, so the fraction must have no effect.
            const int number = 500 + static_cast<int>(json.Keys().size());
            json.Set(key, number + 0.5);
            texts[key] = std::to_string(number);
        }
    }
    RemoteValues values;
    values.SetActivated(texts);
    // Taken before the update below, since expected refers to the live reference assets and shows
    // the new values afterwards.
    const std::string shipped = expected.AllFields();
    for (RemoteAsset* asset :
         std::array<RemoteAsset*, 4>{&expected.game, &expected.shop, &expected.tournaments, &expected.special}) {
        asset->UpdateFromRemoteConfig(values);
    }

    Launch(WriteJson(json));
    EXPECT_EQ(Assets(runtime->Services()).AllFields(), expected.AllFields());
    // An empty object is a successful fetch without keys and brings the shipped values back. It
    // also keeps the server round from passing on values left by the first launch.
    Launch("{}");
    EXPECT_EQ(Assets(runtime->Services()).AllFields(), shipped);
    Serve(Ok(WriteJson(json)));
    Launch();
    EXPECT_EQ(Assets(runtime->Services()).AllFields(), expected.AllFields());
    EXPECT_THAT(log.errors, IsEmpty());
}

// Each failure starts from 11 coins and offers 22 where it can, so a wrongly accepted answer shows
// in the count.
TEST_F(RemoteConfigTest, AFailedFetchStartsTheGameOnWhatWasActivatedBefore)
{
    Launch(R"({"coins": 11})");
    const std::string newer = R"({"coins": 22})";
    const auto launchFailing = [this](const char* why) {
        Launch();
        EXPECT_EQ(Coins(), 11) << why;
    };

    Serve("HTTP/1.0 500 Sorry\r\n\r\n" + newer);
    launchFailing("an error status");
    Serve(Ok("{\"coins\": 2"));
    launchFailing("not JSON");
    Serve(Ok("[22]"));
    launchFailing("not an object");
    // Trailing spaces are valid JSON, so the length, 13 characters plus 1 MiB, is the one thing
    // wrong with this body.
    Serve(Ok(newer + std::string(std::size_t{1024} * 1024, ' ')));
    launchFailing("too long");
    // The file exists and holds 22 coins, so following the redirect would be noticed.
    Serve("HTTP/1.0 302 Found\r\nLocation: file://" + data.Write("local.json", newer).string() + "\r\n\r\n");
    launchFailing("a redirect to a local file");
    Serve(std::nullopt);
    launchFailing("silence");
    // The options still name the port of the server that is now gone.
    server.reset();
    launchFailing("a refusal");
    options.remoteConfig.clear();
    launchFailing("no address");
    // The server would answer properly here, so it is the offline flag that keeps the old value.
    // The launch after the flag is cleared proves it by reaching 22.
    Serve(Ok(newer));
    options.offline = true;
    launchFailing("offline");

    options.offline = false;
    Launch();
    EXPECT_EQ(Coins(), 22);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteConfigTest, OnlyAChangeOfTheTestGroupIsReported)
{
    // Every call starts a new game, yet the group last reported is remembered between them, so the
    // three expectations below depend on their order.
    const auto reportAfter = [this](const std::string& values) {
        StartNewGame(values);
        Get<AnalyticsService>().CheckAnalyticsAfterSaveLoad();
        return TakeEventTexts();
    };
    const std::string groupA = R"({"ab_group_name": "groupA"})";

    EXPECT_THAT(reportAfter(groupA), ElementsAre(R"(ab_group {"action":"add","ab_group_name":"groupA"})"));
    EXPECT_THAT(reportAfter(groupA), IsEmpty());
    // Losing the group is reported as a removal under the name "default", not under "groupA".
    EXPECT_THAT(reportAfter("{}"), ElementsAre(R"(ab_group {"action":"remove","ab_group_name":"default"})"));
}

TEST_F(RemoteConfigTest, WithoutItsDependenciesTheBackEndNeverStarts)
{
    // Reports its dependencies as unavailable and fails the test if an event still gets through to
    // LogEvent. It is an Object so that it can also be the subscriber below.
    struct BrokenPlatform final : Object, IAppPlatform {
        std::string Name() const override { return "broken"; }
        Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Unavailable; }
        void SetUncaughtExceptionsFatal(bool) override {}
        void SetAnalyticsCollectionEnabled(bool) override {}
        void SetConsent(const AnalyticsConsent&) override {}
        void LogEvent(const std::string&, const AnalyticsParameters&) override { ADD_FAILURE(); }
    } platform;
    Launch();
    const Assets assets(runtime->Services());
    // Built by hand from the launched game's services, with the platform alone replaced.
    AnalyticsBackendService backend(assets.game, assets.shop, assets.tournaments, assets.special, platform,
                                    Get<IRemoteConfig>());
    backend.Initialized.Subscribe(&platform, [] { ADD_FAILURE(); });

    Await(backend.Init());
    // Init has to finish even though it failed, and an event sent after that has to be dropped
    // quietly: the one error expected below comes from Init.
    backend.SendBackendAnalytics("level1", {});

    EXPECT_THAT(log.errors, ElementsAre("Could not resolve all broken dependencies: Unavailable"));
}

}  // namespace
}  // namespace tuckaway
