/*
 * Checks the player's stocks, levels, prices and saving, largely by recording the events they
 * raise as short texts. SetUp starts a game from Tuning, swaps in a small level table and only
 * then subscribes, so events of the start itself are not recorded. A text is the event's name
 * followed by its arguments, and Raised hands over the list and empties it, so an expectation
 * covers what happened since the previous call. Moving the clock through Run and Away drives
 * energy and prices.
 */
#include "engine/data/Fields.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/NumberRanges.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One unit of energy returns in 300 seconds, that is 12 an hour, up to 30.
constexpr const char* Tuning = R"({"coins": 100, "crystals": 20, "energy": 30, "energy_restore": 300,
    "hint_start_lamp": 1, "hint_start_compas": 0, "hint_start_magnet": 0, "energy_price": "10;20;40",
    "locations_independency": true, "locations_orders_mapping": "3;8;15"})";

class PlayerInfoTest : public InfrastructureTest {
protected:
    void SetUp() override
    {
        StartNewGame(Tuning);
        // An Energy of -1 is not a loss: reaching level 1 pays 30.
        Get<PlayerConfigTown>() = PlayerConfigTown({
            {.Level = 0},
            {.Level = 1, .Spend = 50, .Energy = -1, .Crystals = 5},
            {.Level = 2, .Spend = 100, .Lamp = 1, .Magnet = 2},
        });

        Record("Changed", Player().Changed);
        Record("Coins", Player().CoinsChanged);
        Record("Gems", Player().GemsChanged);
        Record("Energy", Player().EnergyChanged);
        Record("Booster", Player().BoosterCountChanged);
        Record("Xp", Player().PlayerXpChanged);
        Record("Level", Player().PlayerLevelChanged);
        Record("Spend", Player().Spend);
        Record("Added", Player().Added);
        Record("Hint", Player().HintAdded);
    }

    template <class... Args>
    void Record(std::string name, Event<Args...>& event)
    {
        event.Subscribe(&listener, [this, name](const Args&... arguments) {
            events.push_back((name + ... + fmt::format(" {}", arguments)));
        });
    }

    std::vector<std::string> Raised() { return std::exchange(events, {}); }

    Object listener;
    std::vector<std::string> events;
};

TEST_F(PlayerInfoTest, CurrenciesRaiseTheirEventsInOrder)
{
    Player().AddCoins(5, "order_done", "7");
    EXPECT_THAT(Raised(), ElementsAre("Coins 105", "Changed true", "Added coins order_done 7 5"));
    Player().AddCoins(5, "", "");
    EXPECT_THAT(Raised(), ElementsAre("Coins 110", "Changed true"));
    // Spending raises Changed before the stock's own event, while AddCoins raises it after.
    EXPECT_TRUE(Player().TakeCoins(110, -2));
    EXPECT_THAT(Raised(), ElementsAre("Changed true", "Coins 0", "Spend coins buyItem -2 110"));

    // The last argument suppresses the Gems event but not the credit, so 23 can be spent next.
    Player().AddGems(3, "item", "why", false);
    EXPECT_THAT(Raised(), ElementsAre("Changed true", "Added gems why item 3"));
    EXPECT_TRUE(Player().TakeGems(23, "item", "why"));
    EXPECT_THAT(Raised(), ElementsAre("Changed true", "Gems 0", "Spend gems why item 23"));

    EXPECT_TRUE(Player().TakeEnergy(30, "daily", "4"));
    EXPECT_THAT(Raised(), ElementsAre("Changed true", "Spend energy daily 4 30"));
    EXPECT_TRUE(Player().UseBooster(BoosterType::Hint));
    EXPECT_THAT(Raised(), ElementsAre("Hint hint Hint use_on_level -1", "Changed true"));

    // All four run, since || goes on after a false, and a refused payment must raise nothing.
    EXPECT_FALSE(Player().TakeCoins(1, 1) || Player().TakeGems(1, "", "") || Player().TakeEnergy(1, "", "") ||
                 Player().UseBooster(BoosterType::Hint));
    EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(PlayerInfoTest, PaysEveryKindOfRewardAndRejectsOthers)
{
    for (const CurrencyDataType kind : MembersOf<CurrencyDataType>()) {
        EXPECT_TRUE(Player().AddReward(kind, 2, "quest", "prize"));
    }
    std::erase(events, "Changed true");
    EXPECT_THAT(Raised(),
                ElementsAre("Gems 22", "Added gems quest quest 2", "Energy true", "Added energy prize quest 2",
                            "Hint hint Hint quest 2", "Booster Hint", "Hint hint Compas quest 2", "Booster Compas",
                            "Hint hint Magnet quest 2", "Booster Magnet"));

    const Log::Capture log;
    EXPECT_FALSE(Player().AddReward(static_cast<CurrencyDataType>(9), 1, "", ""));
    EXPECT_THAT(log.errors, ElementsAre("REWARD TYPE 9 NOT VALID"));
    EXPECT_THROW(Player().GetBoosterCount(static_cast<BoosterType>(3)), std::out_of_range);
}

TEST_F(PlayerInfoTest, AStockStopsAtItsLimit)
{
    // The limit is the one that the save accepts, so that the next start reads back what this one wrote.
    Player().AddCoins(std::numeric_limits<int>::max(), "", "");
    // One more on a full stock must neither wrap round nor pass the limit.
    Player().AddCoins(1, "", "");
    EXPECT_EQ(Player().Coins(), LargestSavedCount);
    Player().AddGems(std::numeric_limits<int>::min(), "", "", false);
    Player().AddEnergy(-1e30f, "", "", false);
    EXPECT_EQ(std::pair(Player().Gems(), Player().Energy()), std::pair(0, 0.f));
}

TEST_F(PlayerInfoTest, EnergyRegeneratesSilentlyUpToTheCap)
{
    Player().TakeEnergy(1, "", "");
    Raised();
    // The time is in hours until the cap: one missing unit needs 300 of 3600 seconds.
    EXPECT_NEAR(Player().GetLastRestoreTime(), 300.0 / 3600, 1e-5);

    Run(150);
    EXPECT_NEAR(Player().Energy(), 29.5, 0.02);
    Run(200);
    EXPECT_NEAR(Player().Energy(), 30, 0.004);
    // Here -1 stands for a full stock with nothing to wait for.
    EXPECT_EQ(Player().GetLastRestoreTime(), -1);
    EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(PlayerInfoTest, TimeAwayIsPaidOnceAndNeverAboveTheCap)
{
    Player().TakeEnergy(30, "", "");
    Away(2);
    Player().RestoreEnergy();
    // Two hours are 7200 seconds, or 24 units; the second call finds them already paid.
    Player().RestoreEnergy();
    EXPECT_NEAR(Player().Energy(), 24, 0.001);

    Away(2);
    Player().RestoreEnergy();
    EXPECT_EQ(Player().Energy(), 30);

    Player().AddEnergy(50, "", "", true);
    Away(2);
    Player().RestoreEnergy();
    // Stock above the cap is neither topped up nor cut back to 30.
    EXPECT_EQ(Player().Energy(), 80);
}

TEST_F(PlayerInfoTest, RefillsGetDearerUntilTheNextDay)
{
    for (const int price : {10, 20, 40, 40}) {
        EXPECT_EQ(Player().GetEnergyPrice(), price);
        Player().UpdateEnergyPrice();
    }
    Away(13);
    EXPECT_EQ(Player().GetEnergyPrice(), 40);
    // Only 14.1 hours have passed in all, so the reset follows the change of day, not a full 24
    // hours.
    Away(1.1);
    EXPECT_EQ(Player().GetEnergyPrice(), 10);
}

TEST_F(PlayerInfoTest, EachLevelIsPaidAndAnnouncedBeforeTheNext)
{
    EXPECT_FALSE(Player().AddXP(40));
    EXPECT_FLOAT_EQ(Player().GetXPProgress(), 0.8f);
    Raised();

    // With the 40 before, this makes 150: 50 for level 1 and 100 for level 2, leaving nothing
    // over. Each level's rewards come before its Level event, and Xp is raised once at the end.
    EXPECT_TRUE(Player().AddXP(110));
    std::erase(events, "Changed true");
    EXPECT_THAT(Raised(), ElementsAre("Energy true", "Added energy level_reward level_up 30",
                                      "Added gems level_1 level_up 5", "Level", "Hint hint Hint level_up 1",
                                      "Booster Hint", "Hint hint Magnet level_up 2", "Booster Magnet", "Level", "Xp"));
    EXPECT_EQ(Player().XP(), 0);

    EXPECT_FALSE(Player().AddXP(999)) << "the table ends here";
    EXPECT_EQ(Player().CurrentPlayerLevel(), 2);
    // The sum is 40 + 110 + 999: spending is still counted after the last level.
    EXPECT_EQ(Player().MoneySpend(), 1149);
    EXPECT_EQ(Player().GetXPProgress(), 1);
}

TEST_F(PlayerInfoTest, TheOrderCountLevelAnswersOnlyAChange)
{
    // The thresholds are 3, 8 and 15. 14 passes two of them and gives 2, and asking again with 3
    // gives 0 because nothing changed.
    for (const auto& [orders, level] : {std::pair{2, 0}, {3, 1}, {3, 0}, {14, 2}, {20, 3}}) {
        EXPECT_EQ(Player().CheckIndependencyPlayerLevel(orders, false), level) << orders;
    }

    StartNewGame(R"({"locations_independency": false})");
    EXPECT_EQ(Player().CheckIndependencyPlayerLevel(200, false), 0);
}

TEST_F(PlayerInfoTest, ASavedPlayerComesBackWithTheEnergyEarnedMeanwhile)
{
    // The save holds 30 - 20 = 10 units. An hour away adds 12, while a clock set back five hours
    // must take nothing.
    for (const auto& [hoursClosed, energy] : {std::pair{1.0, 22.0}, {-5.0, 10.0}}) {
        StartNewGame(Tuning);
        Player().TakeEnergy(20, "", "");
        Player().SetCurrentGameLevel(LevelId::Snow, -1, LevelType::Quest);
        const std::string text = Player().GetSerializedPlayerData();
        const Value json = ParseJson(text);
        // The type marker has to be the first key, here and in the nested object.
        EXPECT_EQ(json.Keys().front(), "$type");
        EXPECT_EQ(json["Boosters"].Keys().front(), "$type");

        time.SetUtcNow(time.UtcNow().AddHours(hoursClosed));
        Launch();
        Await(Player().Initialize(FromValue<PlayerData>(json, Stored)));

        EXPECT_NEAR(Player().Energy(), energy, 0.01);
        EXPECT_EQ(Player().CurrentLevelId(), LevelId::Snow);
        EXPECT_EQ(Player().GetBoosterCount(BoosterType::Hint), 1);
    }
}

}  // namespace
}  // namespace tuckaway
