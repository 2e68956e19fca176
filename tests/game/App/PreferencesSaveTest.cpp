/*
 * Checks how the blocks of the save, one JSON text for each key in save.db, are loaded, written
 * back and recovered from a copy. Put stores blocks while the game is shut, Load starts the game
 * and reads them, and StartGame also prepares the models that play needs. WatchWrites has the
 * database note the keys that the game writes, and TakeWrites hands the notes over and clears
 * them. The log is captured for the whole test, so a test that judges one start clears it first.
 * Falling back on the copy takes an earlier load of good blocks, which fills it.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Core/NumberRanges.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Progression/RoomsModel/RoomModel.h"
#include "support/FastForward.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Blocks = std::map<std::string, std::string>;

/// A player at level 7, saved at the moment the tests' clock starts. Every field is in its place and its format.
const Blocks HandWritten{
    {"Ads",
     R"({"AdsCounter":2,"InterstitialTime":"2026-03-17T09:30:00.1234567Z","RewardedTime":"2026-03-17T09:00:00Z"})"},
    {"SoundSettings", R"({"MusicOn":false,"SoundsOn":true,"VibroOn":true})"},
    {"UserData", R"({
      "$type": "Some.PlayerData, Elsewhere", "PlayerLevel": 7, "LevelId": 2, "SubLevel": 1, "LevelType": 0,
      "Coins": 420, "Gems": 75, "Energy": 140.5, "XP": 30, "MoneySpend": 3020,
      "Boosters": {"$type": "Some.BoostersData, Elsewhere", "HintCount": 4, "CompasCount": 2, "MagnetCount": 1},
      "SaveTime": "2026-03-17T10:00:00Z", "StartTime": "2026-03-10T08:00:00Z", "PriceStartTime": null,
      "Retired": {"$type": "List", "$values": [1, 2]}})"},
    {"SettingsData", R"({"PushNotificatorPopupShown":true})"},
    {"OrdersData",
     R"({"LastStartedOrderId":12,"CurrentOrderId":11,"Orders":[{"OrderId":11,"Items":[{"ItemId":1,"CollectCount":2,)"
     R"("NeedCount":3,"CharacterId":1},{"ItemId":4,"CollectCount":0,"NeedCount":4,"CharacterId":1}],"Started":true,)"
     R"("Reward":110,"LocationId":2,"Sublevel":1,"CompleteTime":41,"CharacterId":1,"LastItemId":1,)"
     R"("OrderName":"level_25","OrderEventItemsCount":3,"OrderComboCount":2,"OrderComboNextCount":6,)"
     R"("NewInPanel":false}],"NotUniqueOrdersComplete":[14,13],"CompletedLevelsCount":22,"StartedLevelsCount":23,)"
     R"("TeaserOrderId":0,"CompletedLevelsCountOnCurrentLevel":1,"ThroughOrderId":25,"ForceUpgradeStart":0,)"
     R"("MigratedToNewMeta":true,"MigratedQuestsUnlocked":false,"MigratedDailyUnlocked":true,)"
     R"("AvailableCharacters":[7,5,1,17]})"},
    {"TutorialData",
     R"({"FirstItemClicked":true,"HouseDoorShowed":false,"HintBlinked":true,"HintLevelComplete":true,)"
     R"("CompassLevelComplete":true,"MagnetLevelComplete":false,"HintLevelId":2,"CompassLevelId":4,"MagnetLevelId":7,)"
     R"("OrderCardClicked":true,"OrderCardShowed":true,"InteriorBought":true,"DiaryShowed":true,"DailyShowed":false,)"
     R"("QuestsShowed":false,"TownFirstBuildingBought":false,"TownSecondBuildingBought":false,"Finished":false})"},
    {"RoomsData", R"({"BuyedElements":[3,1]})"},
    {"DiaryData", R"({"Datas":[{"CharacterId":7,"IsNew":false,"CompleteOrdersCount":4,)"
                  R"("LastTakenRewardsForOrdersCount":2,"NextTakenRewardsForOrdersCount":5}]})"},
    {"DailyQuestData",
     R"({"StartedCount":1,"StartDateTime":"2026-03-01T00:00:00Z","UserStartDateTimeSpan":"-03:30:00",)"
     R"("DaysComplete":null,"TasksShuffle":[{"Id":1,"Complete":true,"ConfigDayId":3,"Time":90,"TryCount":2,)"
     R"("AdsUnlocked":true,"LevelId":1,"EventItemsCount":0}],"DayRewardTaken":[1],"CheatDaysCount":0,)"
     R"("TransferedToNewCallendar":true,"Bought":true})"},
    {"AnalyticsData", R"({"PlaySeconds":812.5,"DailyCompleteCount":1,"OrdersCompleteCount":22,"LevelsStarted":26})"},
    {"TournamentsData",
     R"({"CurrentTournamentId":1,"StartTime":"2026-03-16T20:00:00Z","EndTime":"0001-01-01T00:00:00","Active":true,)"
     R"("FirstOpened":true,"NotFinished":false,"CollectedRewardChainId":1,"CollectedVipRewardChainId":0,)"
     R"("ItemIndex":0,"ItemsCollect":4,"ActivateTime":"2026-03-16T20:00:00Z","TournamentsActivated":true})"},
    {"SpecialOrderData",
     R"({"Active":true,"Started":true,"StartTime":"2026-03-17T08:00:00Z","CompleteTime":"2026-03-15T08:00:00Z",)"
     R"("CollectCount":4,"NeedCollect":15,"Reward":333,"LevelId":2,"Sublevel":1,"LastCompleteOrdersCount":12,)"
     R"("AvailableLevelIds":[5,1],"CompleteCount":1,"EventItemCount":2,"ComboCount":3,"ComboNextCount":6,)"
     R"("NewInPanel":false})"},
    {"QuestsData",
     R"({"CharactersDatas":[{"CharacterId":7,"Level":2,"Active":true,"LevelId":1,"CollectedCount":5,"NeedCount":20,)"
     R"("InDelay":false,"DelayStartTime":"2026-03-16T08:00:00Z","InWaitNextTry":true,)"
     R"("DelayStartNextTry":"2026-03-17T09:59:00Z","LevelTryCount":1}],"LastStartedPlace":1,"UsedPlaces":[1],)"
     R"("TeaserCharacterId":4,"Shown":true,"Bought":true})"},
    {"TownMapData", R"({"Datas":[{"CharacterId":7,"Stady":3},{"CharacterId":5,"Stady":2}]})"},
};

class PreferencesSaveTest : public InfrastructureTest {
protected:
    void Install(Container& services) override
    {
        InstallProgression(services);
        services.Bind<PreferencesSave>().As<ISaveSystem>();
    }

    // A second call in one test is a restart, so the focus subscription and the load are made anew
    // each time.
    void Load()
    {
        Launch();
        // What the entry point does.
        Get<Application>().FocusChanged.Subscribe(
            &Player(), [this](bool hasFocus) { hasFocus ? Player().RestoreEnergy() : Player().NeedSave(); });
        Await(Save().LoadSave());
        Save().Init();
    }

    // Load alone leaves these two models without their Init, which suits the tests that look at
    // the loaded blocks themselves.
    void StartGame()
    {
        Load();
        Get<DailyQuestModel>().Init();
        Get<OrdersModel>().Init();
    }

    ISaveSystem& Save() { return Get<ISaveSystem>(); }
    std::optional<std::string> StoredText(const std::string& key) { return Get<PreferenceStore>().GetString(key); }

    // Keys that are not in `blocks` keep their stored text, which lets a test damage one block and
    // leave the others.
    void Put(const Blocks& blocks)
    {
        // The game saves as it ends, so it has to be gone before the blocks are put.
        Quit();
        // Declared first so that it is released after the store has closed.
        const FolderLock lock(data.Path());
        PreferenceStore store(lock);
        for (const auto& [key, text] : blocks) {
            store.SetString(key, text);
        }
    }

    // Opens a connection of its own for a single statement; tables and triggers made this way stay
    // in the file and act on the game's writes too.
    std::vector<Database::Row> Sql(const char* statement) { return Database(data.Path() / "save.db").Run(statement); }

    // The trigger notes each insert, even of a text that has not changed. Its row belongs to the
    // same transaction as the insert, so a write that is rolled back leaves no note.
    void WatchWrites()
    {
        Sql("CREATE TABLE writes(key TEXT)");
        Sql("CREATE TRIGGER watch AFTER INSERT ON preferences BEGIN INSERT INTO writes VALUES(NEW.key); END");
    }

    std::vector<std::string> TakeWrites()
    {
        std::vector<std::string> keys;
        for (const Database::Row& row : Sql("SELECT key FROM writes ORDER BY rowid")) {
            keys.push_back(row[0]);
        }
        Sql("DELETE FROM writes");
        return keys;
    }

    Log::Capture log;
};

TEST(UserName, HasALetterForEveryFourCodeUnits)
{
    // A begun group of four counts: three units give one letter and five give two. In UTF-16 the
    // emoji takes two units, so the last text has five and gets two letters, where its four
    // characters would give one.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"abc", "I"}, {"abcde", "EX"}, {"abc😀", "lW"}};
    for (const auto& [deviceId, name] : cases) {
        EXPECT_EQ(PreferencesSave::GenerateUserName(deviceId), name);
    }
}

TEST_F(PreferencesSaveTest, AFreshInstallIsEmptyAndKeepsItsUserId)
{
    StartGame();
    EXPECT_TRUE(Save().IsEmpty());
    EXPECT_TRUE(Player().Initialized() && Player().SettingsInitialized() && Get<ISoundManager>().Settings());
    EXPECT_THAT(Save().GetUserId(), testing::Not(IsEmpty()));
    EXPECT_EQ(StoredText("User_Name_Prefs"), Save().GetUserId());

    Put({{"User_Name_Prefs", "Ann"}});
    StartGame();
    EXPECT_FALSE(Save().IsEmpty());
    EXPECT_EQ(Save().GetUserId(), "Ann");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PreferencesSaveTest, HandWrittenBlocksAreWrittenBackAsTheyWere)
{
    Put(HandWritten);
    Load();
    WatchWrites();
    // Each of the 14 blocks has an event, two here and twelve in the loop. Raising them marks the
    // blocks as changed while their values stay as loaded.
    Get<IAdsSystem>().Changed.Raise();
    Get<Tutorial>().Changed.Raise();
    for (Event<bool>* changed :
         {&Get<ISoundManager>().Changed, &Player().Changed, &Player().SettingsChanged, &Get<OrdersModel>().Changed,
          &Get<RoomModel>().Changed, &Get<DiaryModel>().Changed, &Get<DailyQuestModel>().Changed,
          &Get<AnalyticsService>().Changed, &Get<TournamentsModel>().Changed, &Get<SpecialOrderModel>().Changed,
          &Get<QuestsModel>().Changed, &Get<TownMapModel>().Changed}) {
        // True asks for a save; an event raised with false leaves its block unwritten, as a test
        // below shows with the diary.
        changed->Raise(true);
    }
    Away(0);

    EXPECT_EQ(TakeWrites().size(), HandWritten.size());
    for (const auto& [key, text] : HandWritten) {
        // This block was put with spaces, type names and a retired field, so its text is not
        // expected back letter for letter. Its values are checked after the restart instead.
        if (key != "UserData") {
            EXPECT_EQ(StoredText(key), text);
        }
    }

    StartGame();
    EXPECT_TRUE(Save().AdsSaveExists() && Save().SoundSettingsSaved());
    EXPECT_EQ(Player().CurrentPlayerLevel(), 7);
    EXPECT_EQ(Player().Energy(), 140.5f);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Compas), 2);
    // One of the first item is left, 3 - 2, and four of the second, 4 - 0.
    EXPECT_EQ(Get<OrdersModel>().CurrentOrder()->LastCount(), 5);
    ModelPlayer(*runtime, time).PlayOrders(5);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PreferencesSaveTest, AnOldRoomsSaveIsConvertedOnce)
{
    // The null item and the null list of characters must be passed over without an error. The
    // order names no character and is expected to get Kid.
    Put({{"UserData", R"({"PlayerLevel": 3, "Coins": 12, "Energy": 50})"},
         {"RoomsData", R"({"BuyedElements": [1, 2, 3, 4]})"},
         {"TutorialData", R"({"InteriorBought": true})"},
         {"OrdersData", R"({"LastStartedOrderId": 7, "CompletedLevelsCount": 9, "AvailableCharacters": null,
             "Orders": [{"OrderId": 7, "Reward": 90, "Items": [null, {"ItemId": 2, "NeedCount": 4}]}]})"}});
    // The second start finds the converted save: the same checks then show that the experience is
    // not granted twice.
    for (int start = 0; start < 2; ++start) {
        StartGame();
        EXPECT_EQ(Get<OrdersModel>().GetMigrationBuildingsParts().has_value(), start == 0);
        // 330 coins in rooms and 450 for the two features pass the levels of 50, 130, 200 and 330 XP.
        EXPECT_EQ(Player().CurrentPlayerLevel(), 4);
        // The four levels take 710 of the 780 XP and leave 70.
        EXPECT_EQ(Player().XP(), 70);
        EXPECT_EQ(Player().Coins(), 12);
        EXPECT_TRUE(Get<DailyQuestModel>().Bought() && Get<QuestsModel>().Bought());
        EXPECT_TRUE(Get<Tutorial>().TownTutorialComplete());
        EXPECT_EQ(Get<TownMapModel>().GetBuildingDatas().at(0).StadyId, 3);
        EXPECT_EQ(Get<OrdersModel>().FindOrder(7)->CharacterId(), CharacterId::Kid);
    }
    ModelPlayer(*runtime, time).FinishTown();
    EXPECT_EQ(Player().CurrentPlayerLevel(), 30);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PreferencesSaveTest, WritesEachChangedBlockOnceASecondInTheOrderOfChange)
{
    Load();
    WatchWrites();
    Get<OrdersModel>().NeedSave();
    Get<DiaryModel>().Changed.Raise(false);
    Player().NeedSave();
    // A block marked twice is written once and keeps the place of its first change, so OrdersData
    // stays ahead of UserData.
    Get<OrdersModel>().NeedSave();
    Run(0.9);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    // 0.9 and 0.2 make 1.1 seconds, just past the second between two passes.
    Run(0.2);
    EXPECT_THAT(TakeWrites(), ElementsAre("OrdersData", "UserData"));

    Get<Tutorial>().DiaryShowed();
    Run(0.8);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    Run(0.2);
    EXPECT_THAT(TakeWrites(), ElementsAre("TutorialData"));
}

TEST_F(PreferencesSaveTest, WritesAtTheLossOfFocusAndAtTheEndButNotInBetween)
{
    Load();
    WatchWrites();
    Player().TakeEnergy(50, "test", {});
    Away(0);
    EXPECT_THAT(TakeWrites(), ElementsAre("UserData"));
    // The player has spent nothing since, but the subscriber in Load marks it at each loss of
    // focus, so UserData is written again.
    Get<Application>().SetFocus(false);
    EXPECT_THAT(TakeWrites(), ElementsAre("UserData"));

    // Without focus the coins stay unwritten; the end of the game saves them, as Load restarts it
    // below.
    Player().AddCoins(7, {}, {});
    Run(2);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    // Only the clock moves here and no frame is run, so the energy earned in this time has to be
    // counted as the game ends.
    time.Advance(10 * Get<GameConfiguration>().EnergyIncrease());

    Load();
    EXPECT_EQ(Player().Coins(), 7);
    EXPECT_NEAR(Player().Energy(), 60, 0.1) << "the energy earned before the window was closed";
}

TEST_F(PreferencesSaveTest, APurchaseIsSavedWholeOrTriedAgain)
{
    StartGame();
    Get<OrdersModel>().CompleteOrder();
    // Writes out what the order changed, so that the notes begin with the purchase.
    Run(1.1);
    WatchWrites();
    // Just one of the purchase's blocks fails. The empty notes then show that the others were
    // rolled back with it: a stored payment without its building would cost the player the
    // upgrade.
    Sql("CREATE TRIGGER fail BEFORE INSERT ON preferences WHEN NEW.key = 'TownMapData' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Get<TownMapModel>().UpgradeBuilding(CharacterId::Farmer);
    Run(1.1);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("disk full")));

    // No new change is made: the failed blocks are still marked and go out in the next pass.
    Sql("DROP TRIGGER fail");
    Run(1.1);
    EXPECT_THAT(TakeWrites(), testing::IsSupersetOf({"UserData", "OrdersData", "TownMapData"}));
}

TEST_F(PreferencesSaveTest, ThePlayerIsToldOnceOfLostProgressAndOfSavesThatKeepFailing)
{
    Put({{"UserData", R"({"Coins":)"}});
    StartGame();
    EXPECT_EQ(Save().TakeNotice(), SaveNotice::ProgressLost);
    EXPECT_EQ(Save().TakeNotice(), std::nullopt);

    int raised = 0;
    const Object listener;
    Save().NoticeWaiting.Subscribe(&listener, [&raised] { ++raised; });
    Sql("CREATE TRIGGER fail BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    for (int pass = 0; pass < 2; ++pass) {
        Player().AddCoins(1, {}, {});
        Run(1.1);
    }
    EXPECT_EQ(Save().TakeNotice(), std::nullopt) << "two failures may mend by themselves";
    // Two failures give no notice and seven give one, so the limit lies somewhere from the third
    // to the seventh, and the event is raised once however long the failures last.
    for (int pass = 0; pass < 5; ++pass) {
        Player().AddCoins(1, {}, {});
        Run(1.1);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Save().TakeNotice(), SaveNotice::SavingFails);
    EXPECT_EQ(Save().TakeNotice(), std::nullopt);
}

TEST_F(PreferencesSaveTest, ADamagedBlockComesFromTheCopy)
{
    // Damage is a broken text, a value of the wrong kind or a record that makes no sense, and also
    // a level past 30. Some whole numbers out of range are read into it instead: Gems of -5.5
    // brings back the copy here, while a later test reads -5 as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"Ads", R"({"AdsCounter":"-1"})"},
        {"SoundSettings", R"({"MusicOn":"loud"})"},
        {"UserData", R"({"Coins":)"},
        {"UserData", "null"},
        {"UserData", R"({"Gems":-5.5})"},
        {"UserData", R"({"PlayerLevel":31})"},
        {"UserData", R"({"SaveTime":"yesterday"})"},
        {"SettingsData", ""},
        {"OrdersData", R"({"CompletedLevelsCount":"22"})"},
        {"OrdersData", R"({"AvailableCharacters":[99]})"},
        {"OrdersData", R"({"Orders":[{"OrderId":1,"Items":[{"ItemId":1,"NeedCount":0}]}]})"},
        {"TutorialData", "[]"},
        {"DiaryData", R"({"Datas":[{"CharacterId":7,"CompleteOrdersCount":"many"}]})"},
        {"DailyQuestData", R"({"StartedCount":1.5})"},
        {"AnalyticsData", R"({"LevelsStarted":true})"},
        {"TournamentsData", R"({"CollectedRewardChainId":[3]})"},
        {"SpecialOrderData", R"({"Active":true,"NeedCollect":5})"},
        {"QuestsData", R"({"CharactersDatas":[{"CharacterId":7,"Level":true}]})"},
        {"TownMapData", R"({"Datas":[{"CharacterId":7,"Stady":1},{"CharacterId":7,"Stady":3}]})"},
    };
    Blocks good = HandWritten;
    good.erase("RoomsData");
    Put(good);
    // Loading whole blocks fills the copy that each case falls back on.
    Load();

    int damagedStores = 0;
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        Put({{key, text}});
        // Cleared after Put, so the one error expected is from the start that meets the damage.
        log.errors.clear();
        Load();

        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(key)));
        // The copy's text is also put back into the store, so the next case starts from whole
        // blocks.
        EXPECT_EQ(StoredText(key), good.at(key));
        EXPECT_EQ(Player().Coins(), 420);
        EXPECT_EQ(Get<OrdersModel>().ActiveOrdersCount(), 1);
        // Each damaged store is set aside under the next number with the bad text still in it: the
        // first case makes save.damaged-1.db, the second save.damaged-2.db.
        Database aside(data.Path() / fmt::format("save.damaged-{}.db", ++damagedStores));
        EXPECT_EQ(aside.Run("SELECT value FROM preferences WHERE key = ?", {key}).at(0).at(0), text);
    }
}

TEST_F(PreferencesSaveTest, ASavedNumberOutOfItsRangeIsReadIntoItWithAWarning)
{
    // `field` is the text to find in the block and `value` is what takes its place; `read` asks
    // the started game for the number.
    const struct {
        const char* key;
        const char* field;
        const char* value;
        std::function<double()> read;
        double expected;
    } cases[] = {
        {"UserData", R"("Energy": 140.5)", R"("Energy": 3.4e38)", [this] { return Player().Energy(); }, 1'000'000},
        {"UserData", R"("Coins": 420)", R"("Coins": -100000)", [this] { return Player().Coins(); }, 0},
        {"UserData", R"("Coins": 420)", R"("Coins": 3e9)", [this] { return Player().Coins(); }, LargestSavedCount},
        {"UserData", R"("Gems": 75)", R"("Gems": -5)", [this] { return Player().Gems(); }, 0},
        {"OrdersData", R"("CompletedLevelsCount":22)", R"("CompletedLevelsCount":2147483647)",
         [this] { return Get<OrdersModel>().CompletedCount(); }, LargestSavedCount},
        {"OrdersData", R"("NeedCount":3)", R"("NeedCount":2000000000)",
         [this] { return Get<OrdersModel>().GetSaveData().Orders.at(0).Items.at(0).NeedCount; }, MostItemsInLevel},
        {"Ads", R"("AdsCounter":2)", R"("AdsCounter":-1)", [this] { return Get<IAdsSystem>().Model().AdsCounter; }, 0},
        {"AnalyticsData", R"("LevelsStarted":26)", R"("LevelsStarted":2147483647)",
         [this] { return Get<AnalyticsService>().GetSaveData().LevelsStarted; }, LargestSavedCount},
    };
    for (const auto& [key, field, value, read, expected] : cases) {
        SCOPED_TRACE(value);
        Blocks blocks = HandWritten;
        // The match is by letter: UserData has a space after its colons and the other blocks used
        // here have none, so `field` must copy that or nothing is replaced.
        blocks.at(key) = ReplaceAll(blocks.at(key), field, value);
        Put(blocks);
        log.lines.clear();
        StartGame();

        EXPECT_EQ(read(), expected);
        // The name stands between the first two quotes: "Energy": 3.4e38 is split into an empty
        // part, Energy and the rest, and part 1 is taken.
        EXPECT_THAT(log.lines, Contains(HasSubstr(fmt::format("Saved value {} = ", Split(value, '"').at(1)))));
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "save.damaged-1.db"));
    }
}

TEST_F(PreferencesSaveTest, ACountAtItsLimitGrowsNoFurtherAndWhatIsWrittenLoadsAgain)
{
    Blocks blocks = HandWritten;
    for (const auto& [key, field] : {std::pair{"UserData", R"("Coins": 420)"},
                                     {"UserData", R"("MoneySpend": 3020)"},
                                     {"OrdersData", R"("CompletedLevelsCount":22)"},
                                     {"OrdersData", R"("StartedLevelsCount":23)"},
                                     {"OrdersData", R"("ThroughOrderId":25)"},
                                     {"AnalyticsData", R"("OrdersCompleteCount":22)"},
                                     {"AnalyticsData", R"("LevelsStarted":26)"}}) {
        const std::string name = Split(field, ':')[0];
        blocks.at(key) = ReplaceAll(blocks.at(key), field, fmt::format("{}: {}", name, LargestSavedCount));
    }
    Put(blocks);
    StartGame();
    // Played through the model, as the player that tests use stops at a far lower count.
    auto& orders = Get<OrdersModel>();
    for (int played = 0; played < 2; ++played) {
        const std::shared_ptr<Order> order = orders.ActiveOrders().at(0);
        orders.SetCurrentOrder(order->GetId());
        orders.StartOrder(order->GetId(), 1);
        for (const ItemRequest& request : order->Requests()) {
            // Worked out once before the loop, as AddCounter may change the request. The first
            // saved order has 2 of 3 and 0 of 4, so it takes one call and then four.
            for (int left = request.NeedCount - request.CollectCount; left > 0; --left) {
                order->AddCounter(request.ItemId);
            }
        }
        orders.CompleteOrder();
        Run(2);
    }
    EXPECT_EQ(Get<OrdersModel>().CompletedCount(), LargestSavedCount);

    // From here the log speaks of the new start: a count written beyond the limit would bring an
    // "out of range" line.
    log.lines.clear();
    StartGame();
    EXPECT_EQ(Get<OrdersModel>().CompletedCount(), LargestSavedCount);
    EXPECT_EQ(Get<OrdersModel>().GetSaveData().StartedLevelsCount, LargestSavedCount);
    EXPECT_EQ(Player().Coins(), LargestSavedCount);
    EXPECT_EQ(Get<AnalyticsService>().GetSaveData().OrdersCompleteCount, LargestSavedCount);
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("out of range"))));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PreferencesSaveTest, ABlockMissingAmongTheOthersComesFromTheCopy)
{
    Blocks good = HandWritten;
    good.erase("RoomsData");
    Put(good);
    Load();
    const std::string userId = Save().GetUserId();
    // The game is ended first, as its last save could put the deleted blocks back.
    const auto remove = [&](const std::vector<std::string>& keys) {
        Quit();
        Database store(data.Path() / "save.db");
        for (const std::string& key : keys) {
            store.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    };
    const auto expectGame = [&] {
        EXPECT_FALSE(Save().IsEmpty());
        EXPECT_EQ(Player().CurrentPlayerLevel(), 7);
        EXPECT_EQ(Player().Coins(), 420);
        EXPECT_EQ(Get<OrdersModel>().CompletedCount(), 22);
        EXPECT_EQ(Get<TownMapModel>().GetSaveData().Datas.at(0).Stady, 3);
    };
    // Each start puts the missing block back, so the next key is removed from a whole store.
    for (const char* key : {"UserData", "OrdersData", "TownMapData"}) {
        SCOPED_TRACE(key);
        remove({key});
        log.errors.clear();
        StartGame();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(key)));
        EXPECT_EQ(StoredText(key), good.at(key));
        expectGame();
    }

    // Not even a store that lost every block, and the user id, is a new game while the copy holds one.
    std::vector<std::string> keys = {"User_Name_Prefs"};
    for (const auto& [key, text] : good) {
        keys.push_back(key);
    }
    remove(keys);
    log.errors.clear();
    StartGame();
    expectGame();
    EXPECT_EQ(Save().GetUserId(), userId);
    // A lost store is reported once, not once for each of its keys.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("save.copy.db takes its place")));
    Quit();
    // The copy must still hold the old game and not an empty one written over it.
    EXPECT_EQ(PreferenceStore(FolderLock(data.Path())).GetCopiedString("UserData"), good.at("UserData"));
}

TEST_F(PreferencesSaveTest, ARecordThatTheTablesNoLongerAllowIsDroppedAlone)
{
    // Level 40 is more than the tables allow for this quest, while the record of character 5 is
    // good.
    Blocks blocks = HandWritten;
    blocks.erase("RoomsData");
    blocks["QuestsData"] =
        R"({"CharactersDatas":[{"CharacterId":7,"Level":40,"Active":true,"LevelId":1,"NeedCount":20},)"
        R"({"CharacterId":5,"Level":2}],"UsedPlaces":[1],"Shown":true,"Bought":true})";
    blocks["SpecialOrderData"] =
        R"({"Active":true,"NeedCollect":5,"LevelId":1,"Sublevel":4,"CompleteCount":3,"LastCompleteOrdersCount":12})";
    Put(blocks);
    // The copy holds the same records, as it does after a change of the tables.
    Load();
    Load();

    // Two messages from each of the two loads: the records are met again at the second start and
    // dropped anew.
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("special order"), HasSubstr("drive quest of character Farmer at level 40"),
                            HasSubstr("special order"), HasSubstr("drive quest")));
    EXPECT_TRUE(Get<QuestsModel>().Bought());
    const QuestsData& quests = Get<QuestsModel>().GetSaveData();
    ASSERT_EQ(quests.CharactersDatas.size(), 2u);
    // The quest stops being active but keeps its level, as the offer below keeps its count of
    // completions.
    EXPECT_EQ(quests.CharactersDatas[0]->Level, 40);
    EXPECT_FALSE(quests.CharactersDatas[0]->Active);
    EXPECT_EQ(quests.CharactersDatas[1]->Level, 2);
    const SpecialOrderData& offer = Get<SpecialOrderModel>().GetSaveData();
    EXPECT_FALSE(offer.Active);
    EXPECT_EQ(offer.CompleteCount, 3);
    EXPECT_EQ(Player().Coins(), 420);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "save.damaged-1.db"));
}

TEST_F(PreferencesSaveTest, WithoutACopyDamagedBlocksCountAsMissingAndAreReportedOnce)
{
    Blocks damaged = HandWritten;
    for (auto& [key, text] : damaged) {
        // Half a block has no closing brace, so none of them can be read.
        text.resize(text.size() / 2);
    }
    Put(damaged);
    StartGame();
    // One error for each block, and no copy is made of a store with nothing good in it.
    EXPECT_EQ(log.errors.size(), damaged.size());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "save.copy.db"));
    ModelPlayer(*runtime, time).PlayOrders(3);

    // The damaged texts must not be reported again, and the three orders played since must load.
    log.errors.clear();
    StartGame();
    EXPECT_EQ(Get<OrdersModel>().CompletedCount(), 3);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PreferencesSaveTest, AnUnreadableFileIsReplacedByTheCopy)
{
    Put(HandWritten);
    Load();
    Quit();
    // A run of 5000 letters is no SQLite file, so here the store as a whole fails and not a single
    // block.
    data.Write("save.db", std::string(5000, 'x'));
    StartGame();
    EXPECT_EQ(Player().Coins(), 420);
    EXPECT_EQ(Get<OrdersModel>().CompletedCount(), 22);
}

TEST_F(PreferencesSaveTest, AGameRestartedAtEveryLevelLosesNothing)
{
    // One text of what must survive a restart. Energy is left out, since it grows with time.
    const auto stateOf = [](ModelPlayer& player) {
        OrdersSaveData orders = player.Get<OrdersModel>().GetSaveData();
        // These two are made anew at every start.
        orders.TeaserOrderId = 0;
        // `orders` is a copy, so clearing the names does not touch the game.
        for (OrderSaveData& order : orders.Orders) {
            order.OrderName.clear();
        }
        const PlayerInfo& info = player.Get<PlayerInfo>();
        return WriteJson(Value::List({ToValue(orders), ToValue(player.Get<TownMapModel>().GetSaveData()),
                                      ToValue(player.Get<DiaryModel>().GetSaveData()), info.Coins(), info.Gems(),
                                      info.CurrentPlayerLevel(), info.XP()}));
    };
    // FastForward is given the fixture's own folder, so the thirty passes go on from one save.
    options.dataDir = data.Path();
    std::string atQuit;
    for (int level = 1; level <= 30; ++level) {
        FastForward(options, time, [&](ModelPlayer& player) {
            if (level > 1) {
                EXPECT_EQ(stateOf(player), atQuit);
            }
            player.SkipLessons();
            player.ReachLevel(level);
            // Taken last, so that it holds the state in which the game is ended.
            atQuit = stateOf(player);
        });
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace tuckaway
