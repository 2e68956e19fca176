/*
 * Sets up a small town with known numbers, so progression tests can work out their expected
 * results by hand. The fixture keeps its order, level and building tables as members, and Install
 * writes them into the config services before the progression models are installed. A change to a
 * table therefore has to come before the new game begins. Start begins the game and then
 * initialises the orders; a test that loads a save does those two steps itself and puts the save
 * between them.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/TasksConfig.h"
#include "game/Progression/InstallProgression.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {

template <class Record>
Record FromJson(std::string_view text)
{
    return FromValue<Record>(ParseJson(text), Stored);
}

/// The models on tables of three characters and five levels, which a test may change before it starts.
class SmallTownTest : public InfrastructureTest {
protected:
    using enum CharacterId;

    /// Three of item 1 and two of item 2.
    static OrderConfig Row(int id, int level, bool unique, CharacterId character, int location = 1)
    {
        return {id, level, unique, character, 100, location, 1, {{character, 1, 3}, {character, 2, 2}}};
    }

    static PlayerXPLevelTown Level(int level, int spend, int queueLength, CharacterId newcomer, LevelId opens, int sub)
    {
        return {.Level = level,
                .Spend = spend,
                .OrdersQueueLength = queueLength,
                .CharacterId = static_cast<int>(newcomer),
                .OpenLocation = static_cast<int>(opens),
                .OpenSubLocation = sub};
    }

    void Install(Container& services) override
    {
        // The configs are filled before InstallProgression, so the models are installed over these
        // tables.
        services.Get<OrdersConfig>() = OrdersConfig(orderRows);
        services.Get<PlayerConfigTown>() = PlayerConfigTown(levelRows);
        services.Get<BuildingsConfig>() = BuildingsConfig(buildingRows);
        services.Get<TasksConfig>() = TasksConfig({{3, 1, 150, {}, 1}, {7, 1, 100, {}, 1}, {9, 1, 50, {}, 1}});
        InstallProgression(services);
    }

    void Start(const std::string& remoteValues = {})
    {
        StartNewGame(remoteValues);
        Orders().Init();
    }

    OrdersModel& Orders() { return Get<OrdersModel>(); }
    // Completes whichever order stands first, so at least one order must be active.
    void CompleteAnOrder() { Orders().CompleteOrder(Orders().ActiveOrders().at(0)->GetId()); }

    std::vector<int> Queue()
    {
        std::vector<int> ids;
        for (const auto& order : Orders().ActiveOrders()) {
            ids.push_back(order->GetId());
        }
        return ids;
    }

    std::vector<OrderConfig> orderRows{
        Row(1, 0, true, Farmer),      Row(2, 0, true, Farmer),    Row(3, 0, false, Farmer, 0),
        Row(4, 1, true, OldWomen),    Row(5, 1, true, OldWomen),  Row(6, 1, true, Farmer),
        Row(7, 1, false, Farmer, 0),  Row(8, 1, false, OldWomen), Row(9, 3, true, Kid, 2),
        Row(10, 3, false, Farmer, 0),
    };
    // Spend is the XP that a level takes on top of the one before it: 600 XP is 100 + 200 + 300
    // and reaches level 3, which opens the second part of the Park.
    std::vector<PlayerXPLevelTown> levelRows{
        Level(0, 0, 1, Farmer, LevelId::Park, 1), Level(1, 100, 3, OldWomen, LevelId::Town, 1),
        Level(2, 200, 3, Hero, LevelId::Snow, 1), Level(3, 300, 3, Kid, LevelId::Park, 2),
        Level(4, 900, 3, Hero, LevelId::Park, 3),
    };
    // Each part is an id, a price and a name. The Farmer's ids jump from 1 to 3, so the next part
    // can't be found by adding one.
    std::vector<BuildingConfig> buildingRows{
        {Farmer, {{1, 100, "House"}, {3, 120, "Barn"}}},
        {OldWomen, {{1, 100, "Cottage"}, {2, 400, "Porch"}}},
        {Kid, {{1, 500, "Slide"}}},
    };
    Object listener;
    Log::Capture log;
};

}  // namespace tuckaway
