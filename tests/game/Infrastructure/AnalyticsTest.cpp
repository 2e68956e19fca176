/*
 * Plays a started game and reads back what the analytics service wrote to the desktop event file.
 * The start values in SetUp feed the balances that the service adds to its events. Reading through
 * TakeEvents or TakeEventTexts also empties the record, so a test drains it before the part it
 * wants to judge, while data.Read leaves the raw file as it is. Save requests, by contrast, are
 * observed through the Changed event.
 */
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/PlayerConfigTown.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopConsent.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public InfrastructureTest {
protected:
    void SetUp() override
    {
        StartNewGame(R"({"coins": 7, "crystals": 8, "energy": 30, "hint_start_lamp": 1, "hint_start_compas": 2,
                         "hint_start_magnet": 3})");
    }

    AnalyticsService& Analytics() { return Get<AnalyticsService>(); }

    // Sends one event down each of four routes and collects the sinks that wrote it. The set sorts
    // and merges the names, so callers list them in alphabetical order.
    std::set<std::string> SinksThatWrite()
    {
        Analytics().SendMobileEvent("event");
        Analytics().SendBackendAnalytics("event");
        Analytics().SendAttributionAdAnalytics({{"value", "1"}});
        Get<ISocialNetwork>().LogPurchase(1, "USD", {});
        std::set<std::string> sinks;
        for (const Value& event : TakeEvents()) {
            sinks.insert(event["sink"].AsText());
        }
        return sinks;
    }
};

TEST_F(AnalyticsTest, GlobalParametersFollowTheCallersOrTakeTheirPlace)
{
    Analytics().SetFromSave({.PlaySeconds = 12.1f, .DailyCompleteCount = 4, .OrdersCompleteCount = 5});
    // Leaves 29.5 energy, which the event must report as 29: the fraction is cut off, not rounded.
    Player().TakeEnergy(0.5f, "", "");
    TakeEvents();

    // The caller's exp of 99 becomes the global 0 but keeps its first place, while name survives
    // and the remaining globals follow.
    Analytics().SendMobileEvent("a \"test\"", {{"exp", 99}, {"name", "x"}}, true, true);

    EXPECT_EQ(data.Read("analytics.jsonl"),
              R"({"sink":"mobile","event":"a \"test\"","parameters":{"exp":0,"name":"x","global_level":0,)"
              R"("payer":false,"hard_balance":8,"soft_balance":7,"energy_balance":29,"hint_show_balance":1,)"
              R"("compass_show_balance":2,"magnet_show_balance":3,"playtime":12.1,"daily_count":4,"level_count":5,)"
              R"("hint_magnet_balance":3,"hint_compas_balance":2}})"
              "\n");
}

TEST_F(AnalyticsTest, ReportsThePlayersFlowsAndMilestones)
{
    // Both levels cost 1, so the single AddXP(2) below climbs from 5 through 6 to 7 and must
    // report both.
    Get<PlayerConfigTown>() = PlayerConfigTown({{.Level = 6, .Spend = 1}, {.Level = 7, .Spend = 1}});
    Player().Migrate(5, 0);

    Player().AddGems(5, "item", "quest", true);
    Player().TakeCoins(5, 3);
    Player().UseBooster(BoosterType::Magnet);
    Player().AddXP(2);

    EXPECT_THAT(TakeEventTexts(),
                ElementsAre(R"(hard_currency {"category":"quest","item_id":"item","value":5})",
                            R"(soft_currency {"category":"buyItem","item_id":"3","value":-5})",
                            R"(hint_currency {"category":"use_on_level","hint_name":"Magnet","value":-1})",
                            R"(level_up {"level":6})", R"(level_up {"level":7})", "level7 {}"));
}

TEST_F(AnalyticsTest, CheatModeSilencesOnlyTheGamesOwnEvents)
{
    Get<GameConfiguration>().SetCheatModeEnabled(true);
    Analytics().OnLevelStartEvent({});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Analytics().SendTechDataEvent();
    EXPECT_EQ(TakeEvents("tech_data").size(), 1u);

    Get<GameConfiguration>().SetCheatModeEnabled(false);
    // Neither call passes a level_number, yet both events carry 2, so the service supplies it.
    Analytics().OnLevelStartEvent({{"level_name", "level_2"}});
    Analytics().OnLevelFinishEvent({});
    EXPECT_THAT(TakeEventTexts(), ElementsAre(R"(level_start {"level_name":"level_2","level_number":2})",
                                              R"(level_finish {"level_number":2})"));
}

TEST_F(AnalyticsTest, CountersAskForASaveOnceASecondAndPlayTimeNever)
{
    const Object listener;
    int saves = 0;
    Analytics().Changed.Subscribe(&listener, [&] { ++saves; });
    Run(3);
    EXPECT_EQ(saves, 0);

    Analytics().AddCounter(AnalyticsSaveDataType::OrdersCompleteCount);
    Step();
    EXPECT_EQ(saves, 1);
    // This count and the one half a second later fall within a second of the last request, so they
    // share one save.
    Analytics().AddCounter(AnalyticsSaveDataType::OrdersCompleteCount);
    Run(0.5);
    Analytics().AddCounter(AnalyticsSaveDataType::DailyCompleteCount);
    EXPECT_EQ(saves, 1);
    Run(3);
    EXPECT_EQ(saves, 2);
}

TEST_F(AnalyticsTest, PlayTimeStillCountsAfterAHundredHours)
{
    // A 32-bit float near 360,000 moves in steps of 1/32 second, so short frame times added
    // directly to one would be rounded badly.
    Analytics().SetFromSave({.PlaySeconds = 360'000});
    Run(10);
    EXPECT_NEAR(Analytics().GetSaveData().PlaySeconds, 360'010, 0.1);
}

TEST_F(AnalyticsTest, EventsWaitForAFocusLossOrTheEnd)
{
    Analytics().SendMobileEvent("first");
    EXPECT_EQ(data.Read("analytics.jsonl"), "");
    Get<Application>().SetFocus(false);
    EXPECT_THAT(data.Read("analytics.jsonl"), testing::HasSubstr("first"));

    Analytics().SendMobileEvent("second");
    Quit();
    EXPECT_THAT(TakeEventTexts(), ElementsAre("first {}", "second {}"));
}

TEST_F(AnalyticsTest, TheFileIsBounded)
{
    const std::string padding(100'000, 'x');
    // Three times the limit forces at least one changeover, so both files must exist; file_size
    // throws for a missing one.
    for (std::size_t written = 0; written < 3 * AnalyticsFile::FileLimit; written += padding.size()) {
        Analytics().SendMobileEvent("long", {{"padding", padding}});
    }
    for (const char* file : {"analytics.jsonl", "analytics.1.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(data.Path() / file), AnalyticsFile::FileLimit);
    }
}

TEST_F(AnalyticsTest, ARefusalIsHonouredInLaterRunsToo)
{
    EXPECT_THAT(SinksThatWrite(), ElementsAre("attribution", "backend", "mobile", "social"));
    Get<DesktopConsent>().Answer({.statistics = true});
    EXPECT_THAT(SinksThatWrite(), ElementsAre("backend", "mobile"));
    Get<DesktopConsent>().Answer({.advertising = true});
    // The new run has to read the last answer from storage, which allowed advertising alone.
    StartNewGame();
    EXPECT_THAT(SinksThatWrite(), ElementsAre("attribution", "social"));
}

}  // namespace
}  // namespace tuckaway
