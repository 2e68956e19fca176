/*
 * Follows the tutorial from the very first order to the booster lessons, checking the event log,
 * the camera locks and what a restart or an early exit keeps. `StartAfterOrders` builds a player
 * with a chosen number of completed orders, which decides the lesson that comes up, and
 * `AwaitLesson` then holds the test until it can be played.
 */
#include "game/UI/Tutorial/TutorialPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;

class LevelTutorialTest : public LevelTest {
protected:
    /// A player who has had no booster's lesson.
    void StartAfterOrders(int completedOrders)
    {
        // The first find and both town purchases are marked as done before the game starts, so
        // that only the boosters' lessons remain.
        Prepare([&](ModelPlayer& player) {
            player.Get<Tutorial>().CompleteFirstItemClicked();
            player.Get<Tutorial>().TownFirstBuildingBuy();
            player.Get<Tutorial>().TownSecondBuildingBuy();
            player.PlayOrders(completedOrders);
        });
        Start();
        EnterOrder();
    }

    void AwaitLesson()
    {
        // An open panel is not enough: the spawner must be unlocked too before a test goes on to
        // look for items.
        Await("the lesson", [this] { return View<TutorialPanel>().IsActive() && !Spawner().Locked(); });
    }

    // Either lock counts, so a false result means that both drag and scale are free.
    bool IsCameraLocked() { return Get<ICameraController>().IsLockDrag() || Get<ICameraController>().IsLockScale(); }
};

TEST_F(LevelTutorialTest, TheFirstOrderIsPlayedAcrossARestart)
{
    Start();
    ASSERT_EQ(Game().SceneName(), "Park");
    AwaitLesson();
    for (const char* button : {"Home", "Settings", "Hint"}) {
        EXPECT_FALSE(Game().FindButton(button)) << button;
    }
    for (int i = 0; i < 3; ++i) {
        FindItem();
    }
    EXPECT_FALSE(IsCameraLocked());

    // Starting again stands for a restart in the middle of the order. Three finds are behind the
    // player, and the three items left must be back on the field.
    Start();
    ASSERT_EQ(Game().SceneName(), "Park");
    EXPECT_EQ(Spawner().CollectableItems().size(), 3);
    // Read while the order is still the current one, since `FindAll` completes it.
    const int reward = Get<OrdersModel>().CurrentOrder()->Reward();
    FindAll();
    Game().Wait(2);

    // `missclick` is kept although none is expected, so a stray miss breaks the exact match below.
    // Tutorial events are listed by their step name, the others by their own.
    const std::set<std::string> story{"tutorial", "find_item", "missclick", "order_complete", "level_finish"};
    std::vector<std::string> events;
    for (const Value& event : TakeEvents()) {
        if (const std::string name = event["event"].AsText(); story.contains(name)) {
            events.push_back(name == "tutorial" ? event["parameters"]["step_name"].AsText() : name);
        }
    }
    // Six finds, three from each side of the restart, while each tutorial step appears once: the
    // restart must not replay a step.
    EXPECT_THAT(events, ElementsAre("step_1_initial", "step_3_first_item_click", "find_item", "find_item", "find_item",
                                    "find_item", "find_item", "find_item", "order_complete", "level_finish",
                                    "step_4_first_order_finished"));

    Start();
    EXPECT_EQ(Game().State(), StateMashineStateType::House);
    EXPECT_EQ(Get<OrdersModel>().CompletedCount(), 1);
    EXPECT_EQ(Player().Coins(), reward);
}

TEST_F(LevelTutorialTest, ALessonThatIsLeftFreesTheCameraAndComesBack)
{
    StartAfterOrders(1);
    AwaitLesson();
    ASSERT_TRUE(IsCameraLocked());
    GoHome();
    EXPECT_FALSE(IsCameraLocked());

    // Leaving must not mark the lesson as learnt, so it has to open again on the next visit.
    EnterOrder();
    AwaitLesson();
}

TEST_F(LevelTutorialTest, WithoutLessonsTheHintBlinksAfterTenSecondsWithNoFind)
{
    SetRemoteValues(R"({"show_hints_tutor": false})");
    StartAfterOrders(1);
    EXPECT_TRUE(Game().FindButton("Hint"));
    FindItem();
    // The two waits straddle the limit: nothing at 9.5 s after the find, a blink by 10.5 s.
    Game().Wait(9.5);
    EXPECT_FALSE(Get<Tutorial>().HintBlinked());
    Game().Wait(1);
    EXPECT_TRUE(Get<Tutorial>().HintBlinked());
    EXPECT_FALSE(View<TutorialPanel>().IsActive());
}

struct Lesson {
    int completedOrders;
    BoosterType booster;
    const char* button;
};

class BoosterLessonTest : public LevelTutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(BoosterLessonTest, EndsWithAFreeUse)
{
    const auto [completedOrders, booster, button] = GetParam();
    StartAfterOrders(completedOrders);
    AwaitLesson();
    // Counted once the lesson is open, so that the equal count after the press proves the use was
    // free.
    const int owned = Player().GetBoosterCount(booster);
    Press(button);
    Game().Wait(3);

    EXPECT_EQ(Player().GetBoosterCount(booster), owned);
    EXPECT_EQ(TakeEvents("use_hint").size(), 1);
    EXPECT_FALSE(View<TutorialPanel>().IsActive());
    EXPECT_FALSE(IsCameraLocked());
    // The magnet's lesson is the one that finishes the tutorial; after the hint's or the compass's
    // it must still be incomplete.
    EXPECT_EQ(Get<Tutorial>().IsComplete(), booster == BoosterType::Magnet);
    FindAll();
}

INSTANTIATE_TEST_SUITE_P(All, BoosterLessonTest,
                         testing::Values(Lesson{1, BoosterType::Hint, "Hint"},
                                         Lesson{3, BoosterType::Compas, "Compass"},
                                         Lesson{5, BoosterType::Magnet, "Magnet"}),
                         [](const auto& info) { return info.param.button; });

}  // namespace
}  // namespace tuckaway
