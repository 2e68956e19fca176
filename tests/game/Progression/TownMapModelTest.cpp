/*
 * Checks how coins turn into building parts, features and XP, and how saved towns are brought into
 * line with the current tables. Purchases go through the town model, which takes the coins, raises
 * the player's XP and reports the result. The save tests load their data after the new game begins
 * and, where missing buildings or old rooms matter, call Orders().Init() before looking at the
 * town.
 */
#include "game/Progression/TownMapModel/TownMapModel.h"

#include "game/Progression/RoomsModel/RoomModel.h"
#include "game/Progression/SmallTownTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum BuildingState;
using enum BuildingUpgradeResultState;

class TownMapModelTest : public SmallTownTest {
protected:
    TownMapModel& Town() { return Get<TownMapModel>(); }
    void Earn(int coins) { Player().AddCoins(coins, {}, {}); }
};

TEST_F(TownMapModelTest, CoinsBuyPartsAndBecomeXP)
{
    Start();
    Earn(99);
    // The fields are the character, the last part bought, the share of the price at hand, the
    // state and the price. 99 coins of 100 give 0.99, and a locked building shows 1 with no price.
    EXPECT_THAT(Town().GetBuildingDatas(),
                ElementsAre(FieldsAre(Farmer, 0, 0.99f, NeedMoney, 100), FieldsAre(OldWomen, 0, 1, Locked, 0),
                            FieldsAre(Kid, 0, 1, Locked, 0)));
    EXPECT_THAT(Town().UpgradeBuilding(Farmer), FieldsAre(NoMoney, 0, 0, false));

    // 99 + 121 coins pay for exactly both parts, 100 + 120.
    Earn(121);
    // The last field tells of a level gained. The 100 XP are used up by level 1, so the next 120
    // are what XP() shows at the end.
    EXPECT_THAT(Town().UpgradeBuilding(Farmer), FieldsAre(Complete, 1, 100, true));
    EXPECT_THAT(Town().GetBuildingDatas()[0], FieldsAre(Farmer, 1, 1, CanUpgrade, 120));
    EXPECT_THAT(Town().UpgradeBuilding(Farmer), FieldsAre(Complete, 3, 120, false));
    EXPECT_THAT(Town().GetBuildingDatas()[0], FieldsAre(Farmer, 3, 1, Full, 0));
    EXPECT_EQ(Town().UpgradeBuilding(Farmer).UpgradeResultState, Error);

    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(Player().XP(), 120);
    EXPECT_EQ(TakeEventTexts("buy_building").back(),
              R"(buy_building {"building_id":"Farmer","value":120,"building_level":3})");
}

TEST_F(TownMapModelTest, AFeatureIsBoughtOnceAfterItsLevel)
{
    Start(R"({"quest_start_level": 1, "quest_feature_price": 200, "daily_feature_price": 0})");
    Earn(100);
    EXPECT_EQ(Town().GetFeatureDatas()[1].State, Locked);
    Player().AddXP(100);
    // Quests opens at level 1 and has 100 of its 200 coins. Daily stays locked in spite of its
    // price of 0, because its level is higher.
    EXPECT_THAT(Town().GetFeatureDatas(), ElementsAre(FieldsAre(FeatureType::Daily, 1, Locked, 0, testing::Gt(1)),
                                                      FieldsAre(FeatureType::Quests, 0.5f, NeedMoney, 200, 1),
                                                      FieldsAre(FeatureType::Tournaments, 1, Locked, 0, 0)));
    EXPECT_THAT(Town().UpgradeFeatureBuilding(FeatureType::Quests), FieldsAre(NoMoney, 0, 200, false));

    Earn(400);
    EXPECT_THAT(Town().UpgradeFeatureBuilding(FeatureType::Quests), FieldsAre(Complete, 0, 200, true));
    // A second purchase answers NoMoney although 300 coins are left, and it takes none of them.
    EXPECT_THAT(Town().UpgradeFeatureBuilding(FeatureType::Quests), FieldsAre(NoMoney, 0, 200, false));
    EXPECT_THROW(Town().UpgradeFeatureBuilding(FeatureType::Tournaments), std::out_of_range);
    EXPECT_EQ(Town().GetFeatureDatas()[1].State, Full);
    EXPECT_EQ(Player().Coins(), 300);
}

TEST_F(TownMapModelTest, TheFarmerLosesPartTwoOnlyWhenHisBuildingHasNone)
{
    for (const auto [secondPart, stady] : {std::pair{3, 1}, {2, 2}}) {
        // The table is changed before StartNewGame, so that the new game is built on it. With
        // parts 1 and 3 a saved 2 drops to 1; with parts 1 and 2 it stays.
        buildingRows[0].Parts[1].Id = secondPart;
        StartNewGame();
        Town().SetFromSave({{{OldWomen, 2}, {Farmer, 2}}});
        EXPECT_THAT(Town().GetSaveData().Datas, ElementsAre(FieldsAre(OldWomen, 2), FieldsAre(Farmer, stady)));
    }
}

TEST_F(TownMapModelTest, EntriesThatMatchNothingAreKeptButNotShown)
{
    StartNewGame();
    // The Spy has no building here and the Farmer has no part 9. Init adds the missing OldWomen
    // and Kid, which makes four entries, of which two are shown.
    Town().SetFromSave({{{Spy, 1}, {Farmer, 9}}});
    Orders().Init();
    // Plenty of coins, so the errors below can't come from a lack of money.
    Earn(1000);
    EXPECT_EQ(Town().GetSaveData().Datas.size(), 4u);
    EXPECT_EQ(Town().GetBuildingDatas().size(), 2u);
    EXPECT_EQ(Town().UpgradeBuilding(Farmer).UpgradeResultState, Error);
    EXPECT_EQ(Town().UpgradeBuilding(Spy).UpgradeResultState, Error);
}

TEST_F(TownMapModelTest, AnOldSavesRoomsBecomeTheCheapestPartsAndALevel)
{
    // The bought rooms are worth 150, 100 and 50 for ids 3, 7 and 9, and the unknown 99 adds
    // nothing. The cheapest parts are handed out until they cover that sum: 250 gives the parts
    // for 100, 100 and 120. XP also counts the features that the old level had opened, so the last
    // row has 250 + 30 + 70 = 350, which is level 2 with 50 over.
    const struct {
        int oldLevel;
        OrderedSet<int> bought;
        int level, xp;
        std::vector<TownMapCharacterData> town;
    } cases[] = {
        {1, {9}, 1, 50, {{Farmer, 1}, {OldWomen, 0}, {Kid, 0}}},
        {1, {3, 7}, 1, 150, {{Farmer, 3}, {OldWomen, 1}, {Kid, 0}}},
        {1, {3, 7, 9, 99}, 1, 200, {{Farmer, 3}, {OldWomen, 1}, {Kid, 0}}},
        {2, {3, 9}, 1, 130, {{Farmer, 1}, {OldWomen, 1}, {Kid, 0}}},
        {3, {3, 7}, 2, 50, {{Farmer, 3}, {OldWomen, 1}, {Kid, 0}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        StartNewGame(R"({"daily_feature_price": 30, "quest_feature_price": 70})");
        Player().Migrate(row.oldLevel, 0);
        Get<RoomModel>().SetFromSave({row.bought});
        // This entry has to disappear: the parts worked out from the rooms replace it, and each
        // row expects the Kid at 0.
        Town().SetFromSave({{{Kid, 1}}});
        Orders().Init();

        EXPECT_EQ(Player().CurrentPlayerLevel(), row.level);
        EXPECT_EQ(Player().XP(), row.xp);
        EXPECT_EQ(Town().GetSaveData().Datas, row.town);
        EXPECT_EQ(Town().GetFeatureDatas()[0].State == Full, row.oldLevel > 1);
        EXPECT_EQ(Town().GetFeatureDatas()[1].State == Full, row.oldLevel > 2);
        // The Kid arrives with level 3 and stays available to an old level 3 player, even though
        // the new level is 2.
        EXPECT_EQ(Orders().GetAvailableCharacters().contains(Kid), row.oldLevel > 2);
    }
}

}  // namespace
}  // namespace tuckaway
