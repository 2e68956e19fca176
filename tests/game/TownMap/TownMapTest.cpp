/*
 * Plays the town map through the whole game: it prepares a saved player, starts the game, taps
 * buildings and buttons, and checks popups, camera, looks and coins. `Prepare` works on a model
 * player before `Start`, and what it leaves is what the game opens with. Progress carries over
 * from one start to the next within a test, which some tests rely on and others counter by setting
 * the coins afresh. Taps, popups and camera moves take time, so the checks follow a wait or an
 * `Await`.
 */
#include "game/TownMap/TownMap.h"

#include "engine/input/PointerRouter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/TownMap/TownMapBuildingA.h"
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"
#include "game/UI/Popups/HUD/HUD.h"
#include "game/UI/Popups/Orders/OrdersPanel.h"
#include "game/UI/Popups/Tournaments/TournamentsPanel.h"
#include "game/UI/Tutorial/TutorialPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Adds to the level fixture ways to reach the town in a known state, and short questions about
// what a building, the camera or the popup shows.
class TownMapTest : public LevelTest {
protected:
    /// Opens the town with every lesson seen and just these coins, once `prepare` has played.
    void StartInTown(int coins, const std::function<void(ModelPlayer&)>& prepare = {})
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.playsSideFeatures = false;
            player.spendsCoins = false;
            player.PlayOrders(1);
            auto& info = player.Get<PlayerInfo>();
            if (prepare) {
                prepare(player);
            }
            // The purse is emptied last, so coins earned in the first order or in `prepare` cannot
            // change what the test can afford.
            info.TakeCoins(info.Coins(), 0);
            info.AddCoins(coins, "test", {});
        });
        Start();
        Game().Wait(2);
    }

    /// Raises the level by XP alone, so that nothing gets built.
    static std::function<void(ModelPlayer&)> AtLevel(int level)
    {
        // The level is captured by value, since the function runs only after `AtLevel` has
        // returned.
        return [level](ModelPlayer& player) {
            auto& info = player.Get<PlayerInfo>();
            while (info.CurrentPlayerLevel() < level) {
                info.AddXP(10);
            }
        };
    }

    void Open(const std::string& building)
    {
        TapTarget(building);
        // Gives the popup time to come up; for a building that has none, the same wait lets a test
        // see that nothing opened.
        Game().Wait(0.6);
    }

    void AwaitFreedom()
    {
        // The town, the HUD and the camera each keep a lock of their own, and one left closed
        // would still block the player.
        Await("the locks to open",
              [this] { return !Town().Locked() && !View<HUD>().Lock() && !Camera().IsLockDrag(); });
    }

    /// Up to the moment when the town's lesson points at the farm.
    void AwaitLesson()
    {
        AwaitScene(StateMashineStateType::House);
        Await("the town's lesson", [this] { return View<TutorialPanel>().IsActive(); });
    }

    Node& Building(const std::string& name) { return *Town().GetNode().Find(name); }
    bool IsCovered(const std::string& name) { return Building(name).Find("Clouds")->IsActive(); }
    // A small distance is allowed, as the camera need not stop on the exact point.
    bool IsInTheMiddle(const std::string& name) { return Distance(CameraPosition(), Building(name).Position()) < 0.1f; }
    bool PopupIsOpen() { return View<BuildingPanel>().IsActive(); }

    std::string LookOf(const std::string& name)
    {
        const auto looks = Building(name).Find("Looks")->GetAllInChildren<SpriteRenderer>();
        // Just one look should show at a time. With none or several the result is a text such as
        // "2 looks", which makes a comparison fail and says why.
        return looks.size() == 1 ? looks[0]->GetSprite().Name() : fmt::format("{} looks", looks.size());
    }

    TownMap& Town() { return Get<Scene>().Root().Get<TownMap>(); }
    ICameraController& Camera() { return Get<ICameraController>(); }
};

TEST_F(TownMapTest, ANewPlayerIsLedThroughTheFirstPurchaseAndADoubledLevelUpToTheNextOrder)
{
    // Lets the doubled reward be offered from the very first level, and has to be set before the
    // game starts.
    SetRemoteValues(R"({"show_level_double_reward_from": 1})");
    Start();
    Game().Wait(3);
    FindAll();
    Press("Collect");
    Press("Home");
    AwaitLesson();
    EXPECT_TRUE(IsInTheMiddle("Farmer"));
    EXPECT_TRUE(View<HUD>().Lock() && Camera().IsLockDrag() && Camera().IsLockScale());
    EXPECT_EQ(LookOf("Farmer"), "buildings/farmer/plot");

    Open("Farmer");
    // The same tap beside the popup closes it in ordinary play, but the lesson must hold the
    // player at it.
    Game().Tap({540, 60});
    EXPECT_TRUE(PopupIsOpen()) << "a tap beside the popup left the lesson";
    // Read before the purchase, so that the reward can be told from what the player already had.
    const int gems = Player().Gems();
    Press("Buy");
    Press("Double");
    WatchAdvert();
    Press("GotIt");
    EXPECT_EQ(Player().CurrentPlayerLevel(), 1);
    // The advert doubles the level's crystals, hence twice the table's value on top of the earlier
    // count.
    EXPECT_EQ(Player().Gems(), gems + 2 * Get<PlayerConfigTown>().GetPlayerXpLevel(1)->Crystals);
    EXPECT_EQ(LookOf("Farmer"), "buildings/farmer/stage-1");

    Await("the newcomer", [this] { return Game().FindButton("Ok").has_value(); });
    // The camera has moved to the newcomer, but the clouds stay and the town remains locked until
    // the message is answered.
    EXPECT_TRUE(IsInTheMiddle("OldWomen") && IsCovered("OldWomen") && Town().Locked());
    Press("Ok");
    AwaitFreedom();
    EXPECT_FALSE(IsCovered("OldWomen") || Camera().IsLockScale());
    // Only the newcomer's plot is uncovered; the Kid's has to wait.
    EXPECT_TRUE(IsCovered("Kid"));

    Press("Orders");
    Press("Play");
    AwaitScene(StateMashineStateType::Level);
}

TEST_F(TownMapTest, ALessonPurchaseThatGainsNoLevelStillOpensTheLocks)
{
    Prepare([](ModelPlayer& player) {
        player.spendsCoins = false;
        player.PlayOrders(1);
    });
    Start();
    AwaitLesson();
    // Level 1 now costs 1000, more than the farm's first part can bring. The table is exchanged
    // once the lesson is up, so the start itself still runs with the usual one.
    Get<PlayerConfigTown>() = PlayerConfigTown({{.Level = 0}, {.Level = 1, .Spend = 1000}});

    Open("Farmer");
    Press("Buy");
    // No level means no reward window to close, so the locks have to open without a press on
    // GotIt.
    AwaitFreedom();
    EXPECT_EQ(Player().CurrentPlayerLevel(), 0);
    EXPECT_TRUE(Get<Tutorial>().TownTutorialComplete());
    EXPECT_FALSE(View<TutorialPanel>().IsActive() || Camera().IsLockScale());
}

TEST_F(TownMapTest, TheLessonsPlateLeavesThePopupsTitleTheArrowAndTheButtonInSight)
{
    const auto box = [](const Node& node) { return node.Get<RectTransform>().ScreenRectWithParts(); };
    Prepare([](ModelPlayer& player) {
        player.spendsCoins = false;
        player.PlayOrders(1);
    });
    // The lesson comes again at each start until the farm is built.
    for (const auto size : {Options::WindowSize{540, 960}, Options::WindowSize{540, 1170}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        // The window's size is read at the start, so each round sets it first and starts the game
        // anew.
        options.size = size;
        Start();
        AwaitLesson();
        Open("Farmer");
        // The boxes are measured only after a further pause, when popup and plate have had time to
        // settle.
        Game().Wait(0.5);

        const Node& lesson = View<TutorialPanel>().GetNode();
        const Rect plate = box(*lesson.Find("Plate"));
        for (const Node* covered : {View<BuildingPanel>().GetNode().Find("Ribbon"), lesson.Find("Arrow"),
                                    View<BuildingPanel>().GetNode().Find("Buy")}) {
            EXPECT_FALSE(plate.Overlaps(box(*covered))) << covered->Name();
        }
        EXPECT_GE(plate.min.y, 0);
        // Nor may the arrow cover the popup's words, wherever it is in its bob.
        const Rect arrow = View<TutorialPanel>().ArrowBox();
        EXPECT_FALSE(arrow.Overlaps(box(*View<BuildingPanel>().GetNode().Find("Description"))));
    }
}

TEST_F(TownMapTest, ASecondPressOnBuyIsIgnored)
{
    // One is a feature and the other a character's building, and each is given exactly its price.
    for (const auto& [building, cost] : {std::pair("Daily", 150), std::pair("Kid", 80)}) {
        SCOPED_TRACE(building);
        StartInTown(cost, AtLevel(4));
        Open(building);
        // The point is kept, so that the second tap lands on the same spot even if the button can
        // no longer be found.
        const Vec2 buy = Game().FindButton("Buy").value().point;
        Game().Tap(buy);
        Game().Wait(0.2);
        Game().Tap(buy);
        Game().Wait(0.1);
        // The popup is still open 0.3 seconds after the first press, which proves that the second
        // tap fell on it and not on the map behind.
        EXPECT_TRUE(PopupIsOpen()) << Game().Describe();
        AwaitFreedom();

        EXPECT_EQ(Player().Coins(), 0);
    }
    // Checked after both rounds: Daily must still stand after the next start, and the Kid's
    // building must have gained one stage, not two.
    EXPECT_EQ(LookOf("Daily"), "buildings/features/daily");
    EXPECT_EQ(LookOf("Kid"), "buildings/kid/stage-1");
}

TEST_F(TownMapTest, ALevelThatOpensAFeatureClearsItsCloudsWithNoPopup)
{
    StartInTown(50, [](ModelPlayer& player) {
        AtLevel(3)(player);
        // Brings the player so close to level 4 that the farm's next part is enough to reach it.
        player.Get<PlayerInfo>().AddXP(300);
    });
    // Below that level the tap finds a covered plot and opens nothing.
    Open("Daily");
    EXPECT_FALSE(PopupIsOpen());

    Open("Farmer");
    Press("Buy");
    Press("GotIt");
    // Only the reward window was closed by hand. If the feature brought a message of its own, the
    // locks would stay shut and this wait would fail.
    AwaitFreedom();
    EXPECT_TRUE(IsInTheMiddle("Daily"));
    EXPECT_FALSE(IsCovered("Daily"));
    Open("Daily");
    EXPECT_TRUE(PopupIsOpen());
}

TEST_F(TownMapTest, ThePopupTellsHowFarABuildingIsAndSendsThePoorToTheOrders)
{
    const std::map<CharacterId, int> built{{CharacterId::Farmer, 4}, {CharacterId::OldWomen, 3}, {CharacterId::Kid, 1}};
    StartInTown(130, [&](ModelPlayer& player) {
        AtLevel(3)(player);
        // Whatever the upgrades leave of these coins is gone again when `StartInTown` sets the
        // purse to 130.
        player.Get<PlayerInfo>().AddCoins(5000, "test", {});
        for (const auto& [character, parts] : built) {
            for (int part = 0; part < parts; ++part) {
                player.Get<TownMapModel>().UpgradeBuilding(character);
            }
        }
    });
    // An empty button means that no Buy button may be there at all. The 130 coins are enough for
    // the police station, but not for the next parts of the other two.
    const struct {
        std::string building, caption, description, button;
    } cases[] = {
        {"Farmer", "Barley's Farm", "All done", ""},
        {"Policemen", "Police Station", "Start building", "Build"},
        {"OldWomen", "Stage 3 of 4", "One last part", "Take an order"},
        {"Kid", "Stage 1 of 4", "Build on", "Take an order"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.building);
        Open(row.building);
        EXPECT_THAT(Game().Texts(), Contains(HasSubstr(row.caption)));
        EXPECT_THAT(Game().Texts(), Contains(HasSubstr(row.description)));
        EXPECT_TRUE(row.button.empty() ? !Game().FindButton("Buy") : Shows(row.button));
        // Closes the popup, since it would otherwise lie over the next building to be tapped.
        Game().Tap({540, 60});
        Game().Wait(0.4);
        EXPECT_FALSE(PopupIsOpen());
    }

    Open("Kid");
    // The button keeps the name Buy even where it reads "Take an order"; pressing it leads to the
    // orders and costs nothing.
    Press("Buy");
    EXPECT_TRUE(View<OrdersPanel>().IsActive());
    EXPECT_EQ(Player().Coins(), 130);
}

TEST_F(TownMapTest, TheCameraGreetsWithTheDearestAffordableThingAndAFeatureFirst)
{
    // The farm is affordable in all four cases, yet dearer things win: the Kid's building costs
    // 80, and Daily 150. At 149 Daily is one coin out of reach, so the police station comes first.
    const std::pair<int, const char*> cases[] = {{55, "Farmer"}, {100, "Kid"}, {149, "Policemen"}, {150, "Daily"}};
    for (const auto& [coins, building] : cases) {
        StartInTown(coins, AtLevel(4));
        EXPECT_TRUE(IsInTheMiddle(building)) << building;
    }
}

TEST_F(TownMapTest, TheCameraComesBackToWhereTheTownWasLeft)
{
    StartInTown(0);
    // This point is far beyond the town, so the camera stops at the edge. The place it really
    // reached is read back and serves as the measure.
    Camera().SetCurrentCameraPosition({-100, 100});
    const Vec2 corner = CameraPosition();
    EnterOrder();
    GoHome();
    EXPECT_LT(Distance(CameraPosition(), corner), 0.01f);

    // Zooming changes how near the edge the camera may go. After the return it must stand at the
    // first corner again and not where the zoomed view had let it go.
    Game().Wheel(10);
    Camera().SetCurrentCameraPosition({-100, 100});
    EnterOrder();
    GoHome();
    EXPECT_LT(Distance(CameraPosition(), corner), 0.01f) << "the wider view reaches over the edge";
}

TEST_F(TownMapTest, ADragAZoomOrAnInterruptedPressIsNoTapAndSwallowsNone)
{
    StartInTown(50);
    // With 50 coins the camera greets with the farm, so the middle of the screen lies on it.
    const Vec2 farm = Game().ScreenBounds().Center();
    Game().Drag(farm, farm + Vec2{40, 0});

    auto& pointers = Get<PointerRouter>();
    // The pointer goes down and up on the same spot, and only the wheel turned in between keeps
    // this from being a tap.
    pointers.Press(PointerRouter::LeftMouseId, farm);
    Game().Wheel(1);
    pointers.Release(PointerRouter::LeftMouseId, farm);
    pointers.Press(PointerRouter::LeftMouseId, farm);
    // The game is left while the button is down, and the release never comes.
    Game().Away(0);
    Game().Wait(0.6);
    // One check serves all three attempts, as any of them taken for a tap would have opened the
    // popup by now.
    EXPECT_FALSE(PopupIsOpen());

    // The wheel turned before a press must not count against it, nor may the press that was cut
    // short above.
    Game().Wheel(1);
    Game().Tap(farm);
    Game().Wait(0.6);
    EXPECT_TRUE(PopupIsOpen());
}

TEST_F(TownMapTest, EveryPartInTheTableHasItsLookAndItsPictureInThePopup)
{
    StartInTown(0);
    for (const BuildingConfig& config : Get<BuildingsConfig>().GetConfigs()) {
        const std::string name = ToString(config.CharacterId);
        auto& building = Building(name).Get<TownMapBuildingA>();
        EXPECT_EQ(building.GetCharacterId(), config.CharacterId);
        int last = 0;
        int stage = 0;
        for (const BuildingPart& part : config.Parts) {
            // The popup is given the last part built, 0 for none, and previews the one that
            // follows. It is shown before the update, so that its picture can be compared with the
            // look the building then takes on.
            View<BuildingPanel>().Show(BuildingData{.CharacterId = config.CharacterId, .StadyId = last},
                                       "Custom/Building_" + name);
            building.UpdateStage(last = part.Id);
            // Stages are counted by their position in the table, from 1, and not by the part's id.
            EXPECT_THAT(LookOf(name), testing::EndsWith(fmt::format("/stage-{}", ++stage)));
            EXPECT_EQ(View<BuildingPanel>().GetNode().Find("Preview")->Get<Image>().GetSprite().Name(), LookOf(name));
        }
    }
}

TEST_F(TownMapTest, TheNotificationsQuestionComesOnceAfterEnoughOrders)
{
    const auto asksAfter = [this](int orders) {
        Prepare([orders](ModelPlayer& player) {
            // Marks the first purchase as made, so that the town's lesson does not come up in
            // place of the question.
            player.Get<Tutorial>().TownFirstBuildingBuy();
            player.spendsCoins = false;
            player.PlayOrders(orders);
        });
        Start();
        Game().Wait(1);
        return Game().FindButton("Allow").has_value();
    };
    // The orders add up over the three starts: 12 are too few, the 13th brings the question, and
    // after the 14th it has already been asked.
    EXPECT_FALSE(asksAfter(12));
    EXPECT_TRUE(asksAfter(1));
    EXPECT_FALSE(asksAfter(1));
}

TEST_F(TownMapTest, TheTournamentGreetsOnceAndItsGroundsTakeTapsOnlyWhileItRuns)
{
    StartInTown(0);
    Open("Tournaments");
    EXPECT_FALSE(PopupIsOpen() || View<TournamentsPanel>().IsActive());

    StartInTown(0, [](ModelPlayer& player) {
        AtLevel(7)(player);
        // Lets time go by after the level is reached, so that a tournament is running at the next
        // start.
        player.Away(48);
    });
    EXPECT_TRUE(View<TournamentsPanel>().IsActive());
    // The same save is started again: the tournament still runs but has already greeted, so it
    // opens only by a tap.
    StartInTown(0);
    EXPECT_FALSE(View<TournamentsPanel>().IsActive());
    Open("Tournaments");
    EXPECT_TRUE(View<TournamentsPanel>().IsActive());
}

TEST_F(TownMapTest, AnOldRoomsSaveOpensAsABuiltUpTown)
{
    {
        // The braces end the lock before `Start`, so the game can take hold of the folder itself.
        const FolderLock lock(data.Path());
        PreferenceStore store(lock);
        store.SetString("UserData", R"({"PlayerLevel": 3, "Coins": 12, "Energy": 50})");
        // Only bought room elements are stored, with no town buildings; the game has to derive the
        // town from them.
        store.SetString("RoomsData", R"({"BuyedElements": [1, 2, 3, 4]})");
        store.SetString("TutorialData", R"({"InteriorBought": true})");
        store.SetString("OrdersData", R"({"LastStartedOrderId": 7, "CompletedLevelsCount": 9,
            "Orders": [{"OrderId": 7, "Reward": 90, "Items": [{"ItemId": 2, "NeedCount": 4}]}]})");
    }
    Start();
    AwaitScene(StateMashineStateType::House);
    AwaitFreedom();

    // The four elements become two stages of the farm and a finished Daily, among others, while
    // the Baker stays under clouds.
    EXPECT_EQ(LookOf("Farmer"), "buildings/farmer/stage-2");
    EXPECT_EQ(LookOf("Daily"), "buildings/features/daily");
    EXPECT_FALSE(IsCovered("Farmer") || IsCovered("Policemen") || IsCovered("Daily"));
    EXPECT_TRUE(IsCovered("Baker"));
    // The old save has its interior lesson behind it, so the town's lesson must not start either.
    EXPECT_FALSE(View<TutorialPanel>().IsActive());
}

}  // namespace
}  // namespace tuckaway
