/*
 * Plays drive quests through the panel's buttons in a running game: a drive, the wait between
 * attempts, the ways to shorten it and the reward. StartWithDrives prepares a save and opens the
 * panel, Drive enters the level, FindUntil taps items there and LeaveResult goes back to the House
 * scene. Cards and Quest read the panel afresh at each call, so after a restart or a reordering
 * they give the cards as they then stand.
 */
#include "game/Configs/QuestsConfig.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/UI/Popups/Quests/DriveQuestCard.h"
#include "game/UI/Popups/Quests/DriveQuestsPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

class DrivesPlayTest : public LevelTest {
protected:
    /// `remote` is JSON members, each followed by a comma. At level 6 there is one drive, and at 8 there are three.
    void StartWithDrives(const std::string& remote = {}, int level = 6)
    {
        SetRemoteValues("{" + remote + R"("tournament_min_level": 99})");
        Prepare([level](ModelPlayer& player) {
            player.SkipLessons();
            player.playsSideFeatures = false;
            player.ReachLevel(level);
            // Orders are played on until the quests are bought, so the tests do not rest on the
            // level alone for that.
            player.PlayUntil([&] { return player.Get<QuestsModel>().Bought(); });
            player.Get<PlayerInfo>().AddGems(50, "test", {}, false);
            player.Away(24);
        });
        OpenAfterStart();
    }

    void OpenAfterStart()
    {
        Start();
        Open();
    }

    void Open()
    {
        Game().Wait(2);
        Press("Drives");
        AwaitPanel();
    }

    void AwaitPanel()
    {
        Await("the panel", [this] { return View<DriveQuestsPanel>().IsActive(); });
    }

    /// From the top down.
    std::vector<DriveQuestCard*> Cards()
    {
        return View<DriveQuestsPanel>().GetNode().GetAllInChildren<DriveQuestCard>();
    }
    const CharacterQuestData& Quest() { return Cards().at(0)->Data(); }

    void Drive()
    {
        Press("Play");
        AwaitLevel();
    }

    /// Taps items as they come into view, until the quest has that many.
    void FindUntil(int collected)
    {
        Await(
            "the items",
            [&] {
                // One check makes at most one tap, and none while the spawner is locked.
                if (const auto targets = Game().Targets(); !targets.empty() && !Spawner().Locked()) {
                    Game().Tap(targets.front().point);
                }
                Game().Wait(0.2);
                return Quest().CollectedCount >= collected;
            },
            LongestDrive);
    }

    void LeaveResult()
    {
        // FindUntil may return in the middle of a drive, so its end is awaited before Continue is
        // pressed.
        Await("the result", [this] { return Level().Completed(); }, LongestDrive);
        Press("Continue");
        AwaitScene(StateMashineStateType::House);
    }

    static constexpr double LongestDrive = 300;
};

TEST_F(DrivesPlayTest, ADriveIsCompletedOverTwoAttemptsAndItsRewardClaimed)
{
    StartWithDrives();
    const CharacterId passenger = Quest().CharacterId;
    const int need = Quest().NeedCount;
    const float energy = Player().Energy();
    Drive();
    // The drive costs 5 energy; the tolerance leaves room for what time restores while the level
    // loads.
    EXPECT_NEAR(Player().Energy(), energy - 5, 0.5);
    FindUntil(3);
    LeaveResult();

    // The restart makes the 3 items come from the save and not from memory.
    OpenAfterStart();
    EXPECT_TRUE(Shows(fmt::format("3/{}", need)));
    EXPECT_FALSE(Game().FindButton("Play"));
    const int gems = Player().Gems();
    Press("SkipForGems");
    EXPECT_EQ(Player().Gems(), gems - 3);

    Drive();
    FindUntil(need);
    EXPECT_TRUE(Level().Completed());
    LeaveResult();
    AwaitPanel();

    OpenAfterStart();
    const QuestRewardConfig reward = *Get<QuestsConfig>().GetConfig(passenger, 1);
    ASSERT_EQ(reward.Reward, CurrencyDataType::Gems);
    Press("Claim");
    EXPECT_EQ(Player().Gems(), gems - 3 + reward.Count);
    EXPECT_FALSE(Game().FindButton("Claim"));

    // A claim that was not saved would offer the reward again here.
    OpenAfterStart();
    EXPECT_EQ(Player().Gems(), gems - 3 + reward.Count);
    EXPECT_FALSE(Game().FindButton("Claim"));
    EXPECT_NE(Quest().CharacterId, passenger);
}

TEST_F(DrivesPlayTest, APopupHoldsTheDriveUntilItIsClosed)
{
    StartWithDrives();
    Drive();
    // The second round shows that a drive can be held again after it was let go.
    for (int round = 0; round < 2; ++round) {
        Press("Settings");
        const Vec2 held = CameraPosition();
        Game().Wait(5);
        EXPECT_EQ(CameraPosition(), held);
        Press("Close");
        Game().Wait(3);
        EXPECT_GT(Distance(CameraPosition(), held), 0.5f);
    }
}

TEST_F(DrivesPlayTest, AWaitCountsDownIsShortenedByAnAdvertAndEndsByItself)
{
    StartWithDrives(R"("quest_retry_delay": 140, "quest_skip_price": "30;2",)");
    Drive();
    // Leaving the drive unfinished starts the wait of 140 minutes, shown as 2h 20m.
    GoHome();
    Open();
    // The prices fit "30;2" as two gems for each whole 30 minutes left, with two as the least: 140
    // minutes hold four such parts and cost 8, 80 hold two and cost 4, and 5 minutes still cost 2.
    EXPECT_THAT(Game().Texts(), testing::IsSupersetOf({"2h 20m", "8"}));

    Press("SkipForAdvert");
    WatchAdvert();
    EXPECT_THAT(Game().Texts(), testing::IsSupersetOf({"1h 20m", "4"}));

    // Away counts in hours: 80 minutes less 75 leave 5, and the 0.1 further on is 6 minutes,
    // enough to end the wait.
    Game().Away(1.25);
    Game().Wait(2);
    EXPECT_THAT(Game().Texts(), testing::IsSupersetOf({"0h 5m", "2"}));
    Game().Away(0.1);
    Await("the end of the wait", [this] { return Game().FindButton("Play").has_value(); });
}

TEST_F(DrivesPlayTest, NeitherWaitOffersAnAdvertWhenThatIsSwitchedOff)
{
    StartWithDrives(R"("quest_skip_rewarded": false,)");
    for (const bool beforeNewQuest : {false, true}) {
        CharacterQuestData& quest = *Get<QuestsModel>().GetActiveCharacterQuestDatas().front();
        quest.InDelay = beforeNewQuest;
        quest.InWaitNextTry = !beforeNewQuest;
        // Both starts are set to now, so the flags alone decide which wait shows: 1h 30m before a
        // new quest, 0h 5m before a next try.
        quest.DelayStartTime = quest.DelayStartNextTry = Get<TimeService>().UtcNow();
        // The fields were written past the model, so its event is raised by hand.
        Get<QuestsModel>().ImportantChanged.Raise();
        Game().Wait(0.1);
        EXPECT_TRUE(Shows(beforeNewQuest ? "1h 30m" : "0h 5m"));
        EXPECT_TRUE(Game().FindButton("SkipForGems"));
        EXPECT_FALSE(Game().FindButton("SkipForAdvert"));
    }
}

TEST_F(DrivesPlayTest, ADriveThatCannotBePaidDoesNotStartAndTwoTapsPayOnce)
{
    StartWithDrives();
    SetEnergy(4);
    Press("Play");
    EXPECT_FALSE(Get<QuestsModel>().IsCurrentQuest());
    EXPECT_EQ(TakeEvents("quest_out_of_energy").size(), 1u);
    Press("Close");

    Player().AddEnergy(20, "test", {}, true);
    if (!View<DriveQuestsPanel>().IsActive()) {
        Open();
    }
    const float energy = Player().Energy();
    // No game time runs between the two clicks, so the energy can be compared exactly.
    Cards().front()->PlayClick();
    Cards().front()->PlayClick();
    EXPECT_EQ(Player().Energy(), energy - 5);
}

TEST_F(DrivesPlayTest, AMarkBringsItsCardToTheTopAndSoDoesAFinishedQuest)
{
    StartWithDrives({}, 8);
    const auto cards = Cards();
    ASSERT_GE(cards.size(), 2u);
    Press("Mark");  // The frontmost is the last card's.
    EXPECT_EQ(Cards().front(), cards.back());

    Press("Close");
    // This card was first until the mark displaced it, so the order that the mark left cannot pass
    // the check.
    const CharacterId finished = cards.front()->Data().CharacterId;
    for (const auto& quest : Get<QuestsModel>().GetActiveCharacterQuestDatas()) {
        quest->CollectedCount = quest->CharacterId == finished ? quest->NeedCount : 0;
    }
    Open();
    EXPECT_EQ(Quest().CharacterId, finished);
}

}  // namespace
}  // namespace tuckaway
