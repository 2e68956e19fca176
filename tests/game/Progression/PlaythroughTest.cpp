/*
 * Plays whole games on the progression models, with a ModelPlayer making the moves, to show that
 * the tables can be played to the end. Start() builds a fresh game from the seed and initialises
 * the daily quests and the orders before the player gets it. The tests then play a number of
 * orders, play until a condition holds, or finish the town. They check limits rather than exact
 * paths, since the course of a game depends on the seed.
 */
#include "engine/core/Log.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Progression/InstallProgression.h"
#include "support/InfrastructureTest.h"
#include "support/ModelPlayer.h"

namespace tuckaway {
namespace {

/// The shipped tables, played with the seed that is the parameter.
class Playthrough : public InfrastructureTest, public testing::WithParamInterface<int> {
protected:
    void Install(Container& services) override { InstallProgression(services); }

    ModelPlayer& Start(const std::string& remoteValues = {})
    {
        // The seed must be in the options before the game is created. The returned reference ends
        // with the next Start(), which replaces the player.
        options.seed = GetParam();
        StartNewGame(remoteValues);
        Get<DailyQuestModel>().Init();
        Orders().Init();
        return _player.emplace(*runtime, time);
    }

    OrdersModel& Orders() { return Get<OrdersModel>(); }

    void ExpectFinishedTown()
    {
        EXPECT_EQ(Player().CurrentPlayerLevel(), 30);
        EXPECT_EQ(Get<TownMapModel>().GetBuildingDatas().size(), 16u);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    // Captures from the construction of the fixture on, so errors logged during set-up fail
    // ExpectFinishedTown() too.
    Log::Capture log;

private:
    std::optional<ModelPlayer> _player;
};

TEST_P(Playthrough, TheOpeningBringsEveryFeatureWithoutAnEarlyWait)
{
    ModelPlayer& player = Start();
    ASSERT_EQ(Orders().ActiveOrdersCount(), 1);
    EXPECT_EQ(Orders().CurrentOrder()->CharacterId(), CharacterId::Farmer);
    EXPECT_EQ(Orders().CurrentOrder()->LevelId(), LevelId::Park);
    for (const BoosterType booster : MembersOf<BoosterType>()) {
        EXPECT_GT(Player().GetBoosterCount(booster), 0);
    }

    player.PlayOrders(1);
    EXPECT_TRUE(Get<TownMapModel>().HasBuildedCharacter(CharacterId::Farmer));
    EXPECT_EQ(Player().CurrentPlayerLevel(), 1);
    EXPECT_TRUE(Orders().GetAvailableCharacters().contains(CharacterId::OldWomen));

    player.PlayOrders(9);
    // The first ten orders, one above and nine here, must be affordable without a pause.
    EXPECT_EQ(player.WaitsForEnergy(), 0);

    player.PlayUntil([&] {
        return Get<SpecialOrderModel>().Available() && Get<DailyQuestModel>().Bought() && Get<QuestsModel>().Bought() &&
               Get<TournamentsModel>().IsActive();
    });
    EXPECT_LE(Orders().CompletedCount(), 26);
}

TEST_P(Playthrough, ANewPlayerFillsEveryBuildingAndStillHasOrders)
{
    ModelPlayer& player = Start();
    const Object listener;
    // A multiset keeps repeated ids, so count() tells how often an order was completed.
    std::multiset<int> completed;
    std::set<CharacterId> clients;
    Orders().OrderCompleted.Subscribe(&listener, [&](int orderId, CharacterId client) {
        completed.insert(orderId);
        clients.insert(client);
    });

    player.FinishTown();
    RecordProperty("orders", Orders().CompletedCount());
    RecordProperty("waits", player.WaitsForEnergy());
    // With the town finished, thirty more orders show that the supply does not dry up.
    player.PlayOrders(30);

    ExpectFinishedTown();
    EXPECT_EQ(clients.size(), 16u);
    // A newcomer's first order may overtake unique orders for good, but none comes twice.
    for (const OrderConfig& order : Get<OrdersConfig>().Orders()) {
        if (order.Unique) {
            EXPECT_LE(completed.count(order.Id), 1u) << "unique order " << order.Id;
        }
    }
    // The side features are left on in this test, and these counts prove that they were really
    // played along the way.
    EXPECT_GT(Get<SpecialOrderModel>().Data().CompleteCount, 5);
    EXPECT_GT(Get<AnalyticsService>().GetSaveData().DailyCompleteCount, 0);
    EXPECT_GT(Get<QuestsModel>().GetSaveData().CharactersDatas.front()->Level, 1);
    EXPECT_GT(Get<TournamentsModel>().GetSaveData().CurrentTournamentId, 0);
}

TEST_P(Playthrough, OrdersAloneAreEnoughEvenAfterHoardingCoins)
{
    ModelPlayer& player = Start();
    player.playsSideFeatures = false;
    // Forty orders are played without buying anything, so the town falls far behind the orders
    // before the spending begins.
    player.spendsCoins = false;
    player.PlayOrders(40);
    player.spendsCoins = true;
    player.FinishTown();
    ExpectFinishedTown();
}

TEST_P(Playthrough, CharactersComingByOrderCountDoNotStallTheTown)
{
    ModelPlayer& player = Start(R"({"locations_independency": true})");
    player.playsSideFeatures = false;
    player.FinishTown();
    ExpectFinishedTown();
}

// Each of the four tests runs once per seed, twelve games in all.
INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tuckaway
