/*
 * Plays a tournament through the running game and compares what it offers and pays with a known
 * ladder. Remote values and a level 3 player are set up first, then the game is launched, items
 * are found, and the rewards panel is opened. Buttons are pressed by their path, and the effect is
 * read back from the texts shown, the rewards on offer and the player's gems. Restarting with the
 * clock moved on carries a test past the tournament's end.
 */
#include "engine/ui/Slider.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Popups/Tournaments/TournamentsPanel.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelRewardCard.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

/// Three steps of 2, 4 and 4 items. Their gems are powers of two, so a sum tells which were paid.
constexpr const char* ShortLadder = R"(
    "tournament_items_count_chain": "2;4;4",
    "tournament_rewards_chain": "gems_1;gems_2;gems_4",
    "tournament_rewards_chain_premium": "gems_8;gems_16;gems_32",)";

class TournamentPlayTest : public LevelTest {
protected:
    /// Up to the start page. `remote` is JSON members, each followed by a comma.
    void StartTournament(const std::string& remote = ShortLadder)
    {
        // The caller's members are spliced in ahead of the shared ones, hence the comma after
        // each. Minimum and maximum are both 4, so a level holds exactly four event items, the
        // number the first test counts.
        SetRemoteValues("{" + remote + R"(
            "tournament_min_level": 3, "tournament_start_hours": 1, "tournament_length_hours": 50,
            "tournament_items_on_order_min": 4, "tournament_items_on_order_max": 4})");
        Prepare([](ModelPlayer& player) {
            player.SkipLessons();
            player.playsSideFeatures = false;
            // Just the tournament_min_level set above.
            player.ReachLevel(3);
            player.Away(24);
        });
        Start();
        Await("the start page", [this] { return Game().FindButton("StartPage/Play").has_value(); });
    }

    /// Past the start page, with that many items found.
    void OpenRewards(int items, const std::string& remote = ShortLadder)
    {
        StartTournament(remote);
        // The items go straight to the model, with no level played, and the second Start then runs
        // with them counted.
        Tournaments().CollectItem(items, {});
        Start();
        Open();
    }

    void Open()
    {
        Game().Wait(2);
        Press("Tournaments");
    }

    void Restart(double hoursLater)
    {
        Quit();
        // The clock moves between Quit and Start, so the hours pass while the game is closed.
        // Passing 0 gives a plain restart.
        time.Advance(hoursLater * 3600);
        Start();
    }

    std::vector<TournamentsPanelRewardCard*> Cards()
    {
        return View<TournamentsPanel>().GetNode().GetAllInChildren<TournamentsPanelRewardCard>();
    }

    /// Of the rewards within reach: "Normal 1".
    std::vector<std::string> Offered()
    {
        std::vector<std::string> offered;
        for (const Spot& button : Game().Buttons()) {
            // Buttons with no reward card above them are skipped. The row name is read two parents
            // above the button, so a change to that nesting changes the strings the tests compare.
            if (const auto* card = button.node->GetInParents<TournamentsPanelRewardCard>()) {
                offered.push_back(fmt::format("{} {}", button.node->Parent()->Parent()->Name(), card->GetId()));
            }
        }
        return offered;
    }

    TournamentsModel& Tournaments() { return Get<TournamentsModel>(); }
};

using testing::ElementsAre;

TEST_F(TournamentPlayTest, ATournamentIsPlayedFromItsStartPageToItsFinishAcrossRestarts)
{
    StartTournament();
    EXPECT_TRUE(Shows("2d 1h"));
    Press("StartPage/Play");
    Press("Play");
    AwaitLevel();
    ASSERT_EQ(Spawner().EventItems().size(), 4u);
    // The loop ends only if a tap takes its item out of EventItems, so the front item is looked up
    // again on each pass.
    while (!Spawner().EventItems().empty()) {
        TapTarget(Spawner().EventItems().front()->GetItem().GetTransform().Name());
        Game().Wait(2);
    }
    GoHome();

    Restart(0);
    Open();
    // Of the four items found, two complete the first step and two count towards the second, which
    // needs 4.
    EXPECT_TRUE(Shows("2/4"));
    EXPECT_THAT(Offered(), ElementsAre("Normal 1", "Premium 1"));
    const int gems = Player().Gems();
    Press("Normal/Get");
    EXPECT_EQ(Player().Gems(), gems + 1);
    // That makes six items, 2 + 4, so the second step is complete while its rewards are still
    // unclaimed.
    Tournaments().CollectItem(2, {});
    Press("Close");

    // 51 hours outlast the tournament's 50.
    Game().Away(51);
    Game().Wait(2);
    Restart(0);
    Await("the finish page", [this] { return Shows("Claim prizes"); });
    EXPECT_TRUE(Shows("2"));
    Press("Claim");
    Game().TapIfThere("Claim");
    Await("the end", [this] { return !View<TournamentsPanel>().IsActive(); });
    // The 1 was taken by hand, and the finish pays the 2, 8 and 16 that were left. The third step
    // was not reached, so its 4 and 32 are missing from the sum.
    EXPECT_EQ(Player().Gems(), gems + 1 + 2 + 8 + 16);

    // Another launch must neither bring the panel back nor pay the prizes twice.
    Restart(0);
    Game().Wait(3);
    EXPECT_FALSE(View<TournamentsPanel>().IsActive());
    EXPECT_EQ(Player().Gems(), gems + 1 + 2 + 8 + 16);
}

TEST_F(TournamentPlayTest, EachRowIsOfferedInOrderAndOnlyAsFarAsItIsReached)
{
    OpenRewards(8);
    // Eight items are 2 + 4 + 2: the second card's bar is full, while the third, at 2 of 4, stands
    // a little below one half.
    EXPECT_FLOAT_EQ(Cards().at(1)->GetNode().GetInChildren<Slider>()->GetValue(), 1);
    EXPECT_FLOAT_EQ(Cards().at(2)->GetNode().GetInChildren<Slider>()->GetValue(), 0.475f);

    const int gems = Player().Gems();
    // Taking Premium 1 brings up Premium 2 while the other row still waits at Normal 1, so the
    // rows advance independently. Premium 3 does not follow, as its step is half done.
    Press("Premium/Get");
    EXPECT_THAT(Offered(), ElementsAre("Normal 1", "Premium 2"));
    Press("Premium/Get");
    EXPECT_THAT(Offered(), ElementsAre("Normal 1"));
    Press("Normal/Get");
    Press("Normal/Get");
    EXPECT_THAT(Offered(), ElementsAre());
    EXPECT_EQ(Player().Gems(), gems + 8 + 16 + 1 + 2);

    Press("Info");
    EXPECT_EQ(TakeEvents("event_info").size(), 1u);
    Press("Ok");
    EXPECT_TRUE(Shows("2/4"));

    Restart(51);
    // What was earned has been taken already, so this claim shows the thanks and adds no gems.
    Press("FinishPage/Claim");
    EXPECT_TRUE(Shows(LocalizationHelper::GetText("UI/Daily_Reward_Thanks")));
    Game().Wait(1.2);
    EXPECT_FALSE(View<TournamentsPanel>().IsActive());
    EXPECT_EQ(Player().Gems(), gems + 8 + 16 + 1 + 2);
}

TEST_F(TournamentPlayTest, TheChainOpensAtTheFirstRewardThatIsLeft)
{
    options.size = Options::WindowSize{720, 960};
    // Without the short ladder the number of steps is not known here, so the test asks the model
    // for it.
    OpenRewards(0, {});
    Press("Close");
    const int step = Tournaments().StepCount() - 1;
    for (int id = 1; id <= step; ++id) {
        // Ids count from 1 and the list from 0. Adding each step's exact count completes steps 1
        // to `step`, and the rewards of the last one are left untaken. With ten steps, 1 to 8
        // would be claimed and 9 would be the one to open at.
        Tournaments().CollectItem(Tournaments().Config().RewardConfigs[id - 1].ItemsCount, {});
        if (id < step) {
            Tournaments().CollectReward(id, false);
            Tournaments().CollectReward(id, true);
        }
    }
    Open();
    EXPECT_THAT(Offered(), ElementsAre(fmt::format("Normal {}", step), fmt::format("Premium {}", step)));
}

}  // namespace
}  // namespace tuckaway
