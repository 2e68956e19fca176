/*
 * Drives the panel shown during a level: the row of wanted items, the totals, the clock, the
 * boosters, the energy counter and the lesson that darkens the screen. The tests start a real
 * order, and several then call Init again with requests of their own, so that the expected counts
 * are known in advance. Icons are looked up by item id, and their screen positions tell the order
 * in the row and whether the bar is in view. Many results come from animations, so the waits
 * between calls are part of what is tested.
 */
#include "game/UI/Popups/GamePanel/GamePanel.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Popups/GamePanel/EnergyCounterInvoker.h"
#include "game/UI/Tutorial/TutorialPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;

class GamePanelTest : public LevelTest {
protected:
    GamePanel& Panel() { return View<GamePanel>(); }
    Node& Part(std::string_view path) { return *Ref<Node>(Panel().GetNode().Find(path)); }

    /// Two of each of the farmer's first items, with that many found.
    static std::vector<ItemRequest> Requests(const std::vector<int>& found)
    {
        std::vector<ItemRequest> requests;
        for (const int count : found) {
            // The size is read before the push, so ids start at 1: {2, 0, 1, 0} makes item 1
            // complete with 2 of 2 and item 3 half done with 1 of 2.
            requests.push_back({static_cast<int>(requests.size()) + 1, CharacterId::Farmer, 2, count});
        }
        return requests;
    }

    void ShowOrder(const std::vector<int>& found, bool isTournament = false)
    {
        Panel().Init(Requests(found), 7, LevelType::Order, isTournament, static_cast<int>(CollectableItemType::Bee));
        Game().Step();
    }

    std::vector<int> LeftToRight(std::vector<int> itemIds)
    {
        // The ids are sorted by the x of their icons, so the result reads as the row does on
        // screen.
        std::ranges::sort(itemIds, {}, [this](int id) { return Panel().GetTaskPosition(id).x; });
        return itemIds;
    }

    Rect BoxOf(Node& node) { return node.Get<RectTransform>().ScreenRect(); }
};

TEST_F(GamePanelTest, AFindFliesToItsIconAndIsCountedWhenItLands)
{
    StartInOrder();
    const std::string before = Part("OrderTasks/Total/Count").Get<Text>().GetText();
    Ref<ICollectable> item;
    ASSERT_TRUE(Spawner().GetNearestItem(CameraPosition(), item));
    // The icon's place is read before the tap, because counting a find can reorder the row.
    const Vec2 icon = Panel().GetTaskPosition(item->GetItemId());
    const Ref<Camera> camera = Get<ICameraController>().CurrentCamera();

    // That very item: another of the same name may lie nearer the middle of the screen.
    const Node* target = &item->GetItem().GetTransform().GetInChildren<Collider>()->GetNode();
    // The predicate accepts only the spot whose node is this item's collider, so the find is sure
    // to belong to the icon read above.
    Await("a tap on that item",
          [&] { return Game().TapTarget([&](const Spot& spot) { return spot.node == target; }); });
    Await(
        "the item to come near", [&] { return Distance(camera->WorldToScreenPoint(item->GetPosition()), icon) < 250; },
        1);
    // Within 250 pixels of the icon the item is still in flight, so the old total must stand until
    // it lands.
    EXPECT_TRUE(Shows(before));
    Game().Wait(0.3);
    // Only the first character is replaced, so "0/8" becomes "1/8"; this relies on the order
    // starting with nothing found.
    EXPECT_TRUE(Shows("1" + before.substr(1)));
}

TEST_F(GamePanelTest, FinishedItemsGoLastAndTheTotalNeverFalls)
{
    StartInOrder();
    ShowOrder({2, 0, 1, 0});
    // Item 1 is complete and goes last, while the others keep their order; the total is 2 + 0 + 1
    // + 0 found out of 4 times 2.
    EXPECT_THAT(LeftToRight({1, 2, 3, 4}), ElementsAre(2, 3, 4, 1));
    EXPECT_TRUE(Shows("3/8"));

    const auto done = Requests({2, 2, 2, 2});
    Panel().UpdateTaskPanelCounters(&done[3], 7);
    // The totals arrive out of order, 7 and then 5, as when two finds land in the wrong sequence;
    // the label must stay at 7/8. Item 3 is now the only unfinished one and so leads the row.
    Panel().UpdateTaskPanelCounters(&done[1], 5);
    Game().Wait(1);
    EXPECT_THAT(LeftToRight({1, 2, 3, 4}), ElementsAre(3, 4, 1, 2));
    EXPECT_TRUE(Shows("7/8"));

    EXPECT_EQ(Panel().GetTaskPosition(9), Vec2{});
    // An id without an icon gives a zero vector and one logged error; the exchange takes that
    // expected error out of the log.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("CANT GET TASK ICON FOR 9")));
}

TEST_F(GamePanelTest, OnEveryScreenTheRowKeepsClearOfItsNeighboursAndShowsTheIconThatIsFlownTo)
{
    StartInOrder();
    // At a width of 540 these heights give the shapes 4:3, 16:9 and 21:9, from squat to tall.
    for (const int height : {720, 960, 1260}) {
        Game().GetEngine().Services().Get<Screen>().SetWindowSize(540, height);
        Game().Wait(0.1);
        // Six items together with the tournament badge crowd the row from both sides.
        ShowOrder({0, 0, 0, 0, 0, 0}, true);
        const Rect row = BoxOf(Part("OrderTasks/Row"));
        EXPECT_GE(row.min.x, BoxOf(Part("OrderTasks/Tournament")).max.x) << height;
        EXPECT_LE(row.max.x, BoxOf(Part("OrderTasks/Combo")).min.x) << height;
        for (const int itemId : {6, 3, 1}) {
            // Asking for the transform must also bring the icon into view. Going to 6 and then
            // back to 3 and 1 needs the row to move in both directions, and the wait lets it
            // settle.
            Node& icon = Panel().GetTaskTransform(itemId);
            Game().Wait(0.6);
            EXPECT_TRUE(row.Contains(BoxOf(icon).min) && row.Contains(BoxOf(icon).max)) << height << " " << itemId;
        }
    }
}

TEST_F(GamePanelTest, TheTopButtonsWaitTwoSecondsAndObeyTheLock)
{
    StartInOrder();
    int presses = 0;
    // The level's own handlers are dropped first, so a press is counted without opening the
    // settings over the panel.
    Panel().OnSettingsButtonPressed.UnsubscribeAll();
    Panel().OnSettingsButtonPressed.Subscribe(&Panel(), [&] { ++presses; });

    ShowOrder({0});
    Game().Wait(1);
    // The second Init restarts the wait: the press 1.3 seconds later is ignored, although more
    // than two seconds have passed since the first Init.
    ShowOrder({0});
    Game().Wait(1.3);
    Press("Settings");
    EXPECT_EQ(presses, 0);
    Game().Wait(0.5);
    Press("Settings");
    EXPECT_EQ(presses, 1);
    // The lock is named after the home button, but it holds back Settings as well.
    Panel().SetLockedHomeButton(true);
    Press("Settings");
    EXPECT_EQ(presses, 1);
}

TEST_F(GamePanelTest, TheBarSlidesAwayWithTheClockAndANewLevelBringsBothBack)
{
    StartInOrder();
    const auto showDaily = [this] {
        // The request sets no item id, and its icon is found under id 0 further down.
        Panel().Init({{.NeedCount = 9, .ItemType = CollectableItemType::Frog}}, -1, LevelType::Daily, false, 0);
        // 65 of 130 seconds fills half the image, while the text reads one second more, 01:06.
        Panel().UpdateGamePanelTime(65, 130);
        Game().Wait(0.5);
    };
    showDaily();
    EXPECT_TRUE(Shows("01:06"));
    EXPECT_FLOAT_EQ(Part("TimeLeft").Get<Image>().FillAmount(), 0.5f);

    Press("HideTasks");
    Game().Wait(0.2);
    // A negative y puts the icon beyond the screen edge.
    EXPECT_LT(Panel().GetTaskPosition(0).y, 0);
    EXPECT_FALSE(Part("Clock").IsActive());

    // An order's Init must bring the hidden bar back by itself, since an order has no HideTasks
    // button to do it with; the daily Init after it must do the same for the clock.
    Panel().Init(Requests({0}), 1, LevelType::Order, false, 0);
    Game().Wait(0.5);
    EXPECT_GT(Panel().GetTaskPosition(1).y, 0);
    EXPECT_FALSE(Game().FindButton("HideTasks"));
    showDaily();
    EXPECT_TRUE(Shows("01:06"));
}

TEST_F(GamePanelTest, ABoosterShowsItsCountOrHowToGetMore)
{
    StartInOrder();
    const auto badgesOf = [this](const std::string& booster) {
        std::vector<std::string> badges{"Owned", "Advert", "Plus"};
        // Inactive badges are removed from the full list, so a single name in the result also
        // proves that the other two are hidden.
        std::erase_if(badges,
                      [&](const std::string& badge) { return !Part("Boosters/" + booster + "/" + badge).IsActive(); });
        return badges;
    };
    Panel().UpdateBoostersCount(BoosterType::Hint, 0);
    Panel().UpdateBoostersCount(BoosterType::Compas, 0);
    Panel().UpdateBoostersCount(BoosterType::Magnet, 0);
    // The panel was last told that there are no magnets, so the Owned badge shows that it follows
    // the player's stock without another update call.
    Player().AddBooster(BoosterType::Magnet, 3, "test");
    EXPECT_THAT(badgesOf("Hint"), ElementsAre("Advert"));
    EXPECT_THAT(badgesOf("Compass"), ElementsAre("Plus"));
    EXPECT_THAT(badgesOf("Magnet"), ElementsAre("Owned"));
    EXPECT_THROW(Panel().BlinkBoostersIcon(static_cast<BoosterType>(3)), std::out_of_range);

    Panel().BlinkBoostersIcon(BoosterType::Hint);
    Game().Wait(0.15);
    // The second blink begins while the first is still running; the scale must still end at
    // exactly 1 and not build on a half-grown icon.
    Panel().BlinkBoostersIcon(BoosterType::Hint);
    Game().Wait(2);
    EXPECT_EQ(Part("Boosters/Hint").LocalScale(), (Vec2{1, 1}));
}

TEST_F(GamePanelTest, TheEnergyCounterStaysOnlyWhileThePlayerIsOut)
{
    StartInOrder();
    const auto& invoker = Part("EnergyInvoker").Get<EnergyCounterInvoker>();
    // At 1.5 energy the counter leaves again within three seconds, while at 0.2 it stays; the low
    // case comes last because the steps after the loop need the counter still out.
    for (const auto& [energy, stays] : {std::pair{1.5f, false}, {0.2f, true}}) {
        SetEnergy(energy);
        Panel().PlayEnergyInvoker();
        EXPECT_TRUE(invoker.Shown());
        Game().Wait(3);
        EXPECT_EQ(invoker.Shown(), stays);
    }
    // The new energy makes the counter start to leave, and the call 0.1 seconds later interrupts
    // that slide. The counter must stay out for a full showing and then go, as there is energy
    // again.
    Player().AddEnergy(5, "test", {}, true);
    Game().Wait(0.1);
    Panel().PlayEnergyInvoker();
    Game().Wait(0.5);
    EXPECT_TRUE(invoker.Shown()) << "the slide out that the miss interrupted must not hide it";
    Game().Wait(2);
    EXPECT_FALSE(invoker.Shown());
}

TEST_F(GamePanelTest, ALessonLetsTapsThroughItsHoleAloneEvenAfterAResize)
{
    StartInOrder();
    auto& lesson = View<TutorialPanel>();
    lesson.ShowHintBooster(Panel().GetBoosterPosition(BoosterType::Hint), BoosterType::Hint);
    // The hole was placed for the old window size and must move with the booster: Hint stays
    // within reach and Magnet stays covered.
    Game().GetEngine().Services().Get<Screen>().SetWindowSize(540, 1260);
    Game().Wait(0.1);
    EXPECT_TRUE(Game().FindButton("Hint"));
    EXPECT_FALSE(Game().FindButton("Magnet"));

    lesson.HideDarkness();
    lesson.ShowFirstItemsIcons(Panel().GetTutorialPoint().Position());
    Game().Wait(0.1);
    EXPECT_TRUE(lesson.IsActive());
    // This lesson step keeps the panel active and still lets the Home button through.
    EXPECT_TRUE(Game().FindButton("Home"));

    std::vector<BoosterType> closed;
    lesson.BoosterPopupHided.Subscribe(&lesson, [&](BoosterType type) { closed.push_back(type); });
    lesson.ShowFirstCompassBoosterPopup();
    // Showing the popup twice must not double its handlers: one press on GotIt reports one
    // closing.
    lesson.ShowFirstCompassBoosterPopup();
    Press("GotIt");
    EXPECT_THAT(closed, ElementsAre(BoosterType::Compas));
}

}  // namespace
}  // namespace tuckaway
