/*
 * Starts a new game under remote values at the limits of an int and other odd ones, plays two
 * orders, then starts again on the save that it wrote and plays one more. Both starts share the
 * folder, the options and the virtual clock, so the second goes on where the first ended.
 */
#include "engine/core/Log.h"
#include "game/Configs/GameConfiguration.h"
#include "support/FastForward.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using testing::IsEmpty;

TEST(NumbersFromOutside, RemoteValuesAtTheLimitsLeaveANewGamePlayableAndItsSaveLoads)
{
    const char* answers[] = {
        R"({"energy": 2147483647})",
        R"({"energy_spend": -2147483648, "quest_energy_spend": -2147483648})",
        R"({"coins": -100000})",
        R"({"energy": 1})",
        R"({"energy": 1, "energy_spend": 2147483647})",
        R"({"objects_size": 2147483647, "max_items_on_field": 2147483647})",
        R"({"crystals": -2147483648, "hint_start_lamp": -1, "energy_restore": -5, "energy_rewarded": 2147483647})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // A new folder for each answer, so no save carries over from the one before.
        const TemporaryFolder folder;
        Options options;
        options.dataDir = folder.Path() / "data";
        options.remoteConfig = "file://" + folder.Write("values.json", answer).string();
        VirtualTime time;
        const Log::Capture log;

        FastForward(options, time, [](ModelPlayer& player) {
            const auto& game = player.Get<GameConfiguration>();
            // With an energy of 1 and a dear order, the first order could otherwise not be paid
            // for.
            EXPECT_GE(game.InitialEnergy(), static_cast<float>(game.EnergySpend()));
            player.PlayOrders(2);
            const auto& info = player.Get<PlayerInfo>();
            EXPECT_TRUE(info.Coins() >= 0 && info.Gems() >= 0 && info.Energy() >= 0);
        });
        // The next start takes what this one wrote, and goes on from it.
        FastForward(options, time, [](ModelPlayer& player) {
            EXPECT_EQ(player.Get<OrdersModel>().CompletedCount(), 2);
            player.PlayOrders(1);
        });
        EXPECT_THAT(log.errors, IsEmpty());
        // A save found damaged at the second start would have been set aside under this name.
        EXPECT_FALSE(std::filesystem::exists(options.dataDir / "save.damaged-1.db"));
    }
}

}  // namespace
}  // namespace tuckaway
