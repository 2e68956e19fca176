/*
 * Checks promises that the shipped tables make to one another: that levels can be paid for, that
 * orders ask for what is open, and that residents, locations, kinds and names have their rows. The
 * fixture loads the shipped configs once for each test, and the tests walk one table while looking
 * up its ids in the others. Player levels count from 0, so the last one is LevelsCount() - 1. A
 * failure here points to the data, or to an enum that has grown without its rows.
 */
#include "engine/data/Yaml.h"
#include "engine/render/Screen.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/ICameraConfig.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/QuestsConfig.h"
#include "support/ShippedConfigs.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

/// What one table has to promise another, which the importer cannot see in a single row.
class ShippedTablesTest : public testing::Test {
protected:
    ShippedConfigs configs;
    OrdersConfig& orders = configs.Get<OrdersConfig>();
    const PlayerConfigTown& levels = configs.Get<PlayerConfigTown>();
    const BuildingsConfig& buildings = configs.Get<BuildingsConfig>();
    const GameConfiguration& game = configs.Get<GameConfiguration>();
};

// Keeps a running total of the building parts unlocked so far, less what the levels have used up.
// If newcomers bring parts worth 100 and the next level takes 60, 40 is carried over. A negative
// total would mean that nothing is left to buy while the next level is still not reached.
TEST_F(ShippedTablesTest, TheBuildingsOpenAtEachLevelPayForTheNext)
{
    int onOffer = 0;
    // Stops one level early, because the last level has no next one to pay for.
    for (int level = 0; level + 1 < levels.LevelsCount(); ++level) {
        // An id of 0 means that the level brings nobody, and then the total only shrinks.
        if (const int newcomer = levels.GetAvailableCharacterId(level)) {
            const BuildingConfig* building = buildings.GetConfig(static_cast<CharacterId>(newcomer));
            ASSERT_TRUE(building) << level;
            for (const BuildingPart& part : building->Parts) {
                onOffer += part.Cost;
            }
        }
        onOffer -= levels.GetPlayerXpLevel(level + 1)->Spend;
        EXPECT_GE(onOffer, 0) << "stuck at level " << level;
    }
}

TEST_F(ShippedTablesTest, EveryLevelHasOrdersToRepeatAndBringsItsNewcomersFirstOrder)
{
    for (int level = 0; level < levels.LevelsCount(); ++level) {
        SCOPED_TRACE(level);
        const auto repeatable = orders.GetNotUniqueOrderConfigsByLevel(level);
        ASSERT_FALSE(repeatable.empty());
        // The first repeatable order must belong to this very level, so a list that starts with an
        // order of an earlier level does not pass.
        EXPECT_EQ(repeatable.front()->LevelRequired, level);

        const auto newcomer = static_cast<CharacterId>(levels.GetAvailableCharacterId(level));
        ASSERT_EQ(orders.GetUnlockPromoteCharacterId(level), newcomer);
        // A level whose newcomer is Hero has no first order to look up.
        if (newcomer != CharacterId::Hero) {
            EXPECT_TRUE(orders.GetOrderConfig(orders.GetOrderIdByLevelAndCharacter(level, newcomer), 1)->Unique);
        }
    }
}

TEST_F(ShippedTablesTest, OrdersAreOfAFairSizeAndAskOnlyForWhatIsOpen)
{
    // Starting from the first order lets the comparisons below run without a special case, since
    // an order is never below itself.
    const OrderConfig* lastUnique = &orders.Orders().front();
    for (const OrderConfig& order : orders.Orders()) {
        SCOPED_TRACE(order.Id);
        int items = 0;
        for (const OrderRequestConfig& request : order.Requests) {
            items += request.Count;
        }
        EXPECT_GE(items, 6);
        // A repeated order is measured at its greatest growth, in whole numbers. With a maximum of
        // 25, 24 items give 24 * 125 / 100 = 30 and pass, while 26 give 32 and fail.
        EXPECT_LE(items * (order.Unique ? 100 : 100 + game.NotUniqueItemsChanseMax()) / 100, 30);
        EXPECT_LE(levels.GetCharacterlevel(order.CharacterId), order.LevelRequired);
        // An order without a location has no place that could still be closed.
        if (const auto location = static_cast<LevelId>(order.LocationId); location != LevelId::None) {
            EXPECT_THAT(levels.GetLevelIdsByPLayerLevel(order.LevelRequired), testing::Contains(location));
            EXPECT_LE(order.SubLocationId, levels.GetSubLocationByLocationLevelId(location, order.LevelRequired));
        }
        // The queue never goes back to a lower id, so a unique order out of line would hide others.
        if (order.Unique) {
            EXPECT_GE(order.Id, lastUnique->Id);
            EXPECT_GE(order.LevelRequired, lastUnique->LevelRequired);
            lastUnique = &order;
        }
    }
}

// The checks form a chain: the starting coins plus the reward of either order cover the first
// part, and the price of that part covers what level 1 takes. A new player can therefore reach
// level 1 after a single order.
TEST_F(ShippedTablesTest, EitherFirstOrderPaysForTheFarmersFirstPartAndLevelOne)
{
    const auto& parts = buildings.GetConfig(CharacterId::Farmer)->Parts;
    for (const int id : {1, 2}) {
        const OrderConfig& order = *orders.GetOrderConfig(id, 1);
        EXPECT_EQ(order.CharacterId, CharacterId::Farmer);
        EXPECT_EQ(order.LevelRequired, 0);
        EXPECT_EQ(order.LocationId, static_cast<int>(LevelId::Park));
        EXPECT_GE(game.InitialCoins() + order.RewardsCoins, parts.front().Cost);
    }
    EXPECT_GE(parts.front().Cost, levels.GetPlayerXpLevel(1)->Spend);
    EXPECT_EQ(levels.GetNextCharacterAndLevel(0), std::pair(CharacterId::OldWomen, 1));
    EXPECT_FALSE(FindFirst(parts, &BuildingPart::Id, 2)) << "old saves use this id for a part that is gone";

    EXPECT_GE(game.InitialEnergy(), 10 * game.EnergySpend());
    // The smallest of the three counts is above 0, so the player starts with at least one of each
    // booster.
    EXPECT_GT(
        std::min({game.InitialBoosterHintCount(), game.InitialBoosterCompasCount(), game.InitialBoosterMagnetCount()}),
        0);
}

TEST_F(ShippedTablesTest, EveryResidentLocationAndKindHasItsRows)
{
    const auto& diary = configs.Get<DiaryConfig>();
    // Two members of CharacterId have no level of their own. A character added to the enum but not
    // to the levels table breaks this count.
    EXPECT_EQ(levels.GetCharactersLevels().size(), MembersOf<CharacterId>().size() - 2);
    for (const auto& [resident, level] : levels.GetCharactersLevels()) {
        SCOPED_TRACE(ToString(resident));
        EXPECT_EQ(configs.Get<CharactersConfig>().GetCharacterItemsCount(resident), 6);
        EXPECT_EQ(buildings.GetConfig(resident)->Parts.size(), 4u);
        EXPECT_TRUE(configs.Get<QuestsConfig>().HasConfig(resident, 10));
        EXPECT_GT(diary.NextRewardForPersonage(resident, 0), 0);
    }
    EXPECT_GT(diary.NextRewardForPersonage(CharacterId::Mayor, 0), 0);

    // LevelsCount() is one past the last level, so every location that opens at some level is in
    // the list. The count below leaves out LevelId::None.
    const auto locations = levels.GetLevelIdsByPLayerLevel(levels.LevelsCount());
    EXPECT_EQ(locations.size(), MembersOf<LevelId>().size() - 1);
    for (const LevelId location : locations) {
        // Sublevels run from -1 up to and including the maximum, and each needs a row.
        for (int subLevel = -1; subLevel <= levels.GetSubLocationMaxByLocationLevelId(location); ++subLevel) {
            EXPECT_TRUE(configs.Get<LevelsConfig>().GetLevelConfig(location, subLevel));
        }
    }

    for (const CollectableItemType kind : MembersOf<CollectableItemType>()) {
        if (const int id = static_cast<int>(kind); HasLookOfItsOwn(id)) {
            EXPECT_TRUE(configs.Get<CollectableItemsConfig>().GetItem(kind));
            EXPECT_TRUE(FindFirst(configs.Get<DailyQuestConfig>().Tasks(), &DailyTask::ItemId, id)) << ToString(kind);
        }
    }
}

TEST_F(ShippedTablesTest, EveryNameHasItsText)
{
    const Value texts = LoadYaml(BakedContent() / "texts/en/names.yaml");
    const NamedContent named = ConfigsInstaller::ListNamedContent(configs.container);
    // Without this check an empty list of keys would let the loop below pass without looking at a
    // single text.
    EXPECT_THAT(named.textKeys, testing::IsSupersetOf({"Custom/Character_Farmer", "UI/Tournament_Bee_Name"}));
    for (const std::string& key : named.textKeys) {
        EXPECT_TRUE(texts.Find(key)) << key;
    }
}

TEST_F(ShippedTablesTest, TheCameraOpensWithinItsLimits)
{
    Screen screen;
    configs.container.BindInstance(screen);
    const auto& camera = configs.Get<ICameraConfig>();
    // The comparisons are strict, so both cameras can zoom in either direction from where they
    // open.
    EXPECT_LT(camera.MinZoom(), camera.InitialCameraZoom());
    EXPECT_GT(camera.MaxZoom(), camera.InitialCameraZoom());
    EXPECT_LT(camera.TownCameraMinZoom(), camera.TownCameraZoom());
    EXPECT_GT(camera.TownCameraMaxZoom(), camera.TownCameraZoom());
}

}  // namespace
}  // namespace tuckaway
