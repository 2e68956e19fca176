/*
 * Compares the town's HUD with the models behind it and checks how its buttons, arrows, flags and
 * flying rewards behave. The tests prepare a player at a suitable level, enter the town and then
 * read nodes by their path under the HUD. Time plays a large part: tournaments are followed over
 * many simulated days, and animations are given time to end before their result is read. The star
 * calculator is a pure function and is tested from a table without a game.
 */
#include "game/UI/Popups/HUD/HUD.h"

#include "engine/particles/ParticleImage.h"
#include "game/UI/Attractors/Attractors.h"
#include "game/UI/Popups/HUD/XpCalculator.h"
#include "game/UI/Popups/HUD/XpExplainer.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

class HudTest : public LobbyTest {
protected:
    HUD& Hud() { return View<HUD>(); }
    // The whole chain of parents counts, so a node inside a hidden group is reported as hidden.
    // The path must exist, because the result of Find is used at once.
    bool IsShown(std::string_view path) { return Hud().GetNode().Find(path)->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) { return Hud().GetNode().Find(path)->Get<Text>().GetText(); }
};

TEST(XpCalculatorTest, LargerSumsFlyMoreStars)
{
    // Neighbours such as 3 and 4, 75 and 76, or 149 and 150 lie on either side of a step; zero and
    // negative sums give no stars.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},   {1, 1},    {3, 1},    {4, 2},    {10, 3},  {11, 4},
                                         {75, 9}, {76, 10}, {100, 10}, {149, 10}, {150, 11}, {200, 12}};
    for (const auto& [coins, stars] : cases) {
        EXPECT_EQ(XpCalculator::Calculate(coins), stars) << coins;
    }
}

TEST_F(HudTest, FollowsTheModelsAndDropsEveryPressWhileLocked)
{
    StartInTown();
    auto& orders = Get<OrdersModel>();
    EXPECT_EQ(TextOf("OrderCards/Badge/Count"), std::to_string(orders.ActiveOrdersCount()));
    EXPECT_EQ(TextOf("OrderCards/Reward/Count"), std::to_string(orders.FirstOrder()->Reward()));
    for (const char* button : {"Daily", "Drives", "Tournaments", "Exit", "CheatDay", "CheatPanel"}) {
        EXPECT_FALSE(IsShown(button)) << button;
    }

    const int coins = Player().Coins();
    const Vec2 purse = Hud().GetNode().Find("Coins")->Position();
    // Two quick taps on the purse come just before the coins, and the label must still settle at
    // the model's sum.
    Game().Tap(purse);
    Game().Tap(purse);
    Player().AddCoins(7, {}, {});
    Game().Wait(1);
    EXPECT_EQ(TextOf("Coins/Count"), std::to_string(coins + 7));

    Hud().SetLock(true);
    // The arrow is asked for while the HUD is locked, and must not appear.
    Hud().OrderCardsShowTutorialArrow();
    for (const char* button : {"Orders", "Shop", "Diary", "Settings", "AddGems", "AddEnergy", "Xp"}) {
        Press(button);
        // Orders still being on offer shows that the press opened nothing over the town.
        EXPECT_TRUE(Offers("Orders")) << button;
    }
    EXPECT_FALSE(IsShown("XpExplainer"));
    EXPECT_FALSE(IsShown("OrderCards/Arrow"));
}

TEST_F(HudTest, TheExplainerSurvivesAnEarlierCloseAndGoesAtAPressOnTheTown)
{
    StartInTown();
    const XpExplainer& explainer = *Hud().GetNode().GetInChildren<XpExplainer>(true);

    // This close has nothing to hide, and the press follows 0.1 seconds later; whatever the close
    // leaves running must not take the newly opened explainer away.
    Hud().HideExplainer();
    Game().Wait(0.1);
    Press("Xp");
    Game().Wait(0.5);
    EXPECT_TRUE(explainer.Showed());
    EXPECT_TRUE(IsShown("XpExplainer"));
    // A scale of 1 shows that the opening animation ran to its end.
    EXPECT_LT(Distance(explainer.GetNode().LocalScale(), {1, 1}), 0.001f);

    Game().Drag({540, 900}, {640, 900});
    Game().Wait(0.5);
    EXPECT_FALSE(explainer.Showed());
    EXPECT_FALSE(explainer.InShow());
    EXPECT_FALSE(IsShown("XpExplainer"));
}

TEST_F(HudTest, TheTournamentButtonFliesTheRightFlagThroughEveryTournament)
{
    Prepare([](ModelPlayer& player) {
        player.SkipLessons();
        player.ReachLevel(8);
    });
    StartInTown(0);
    auto& tournaments = Get<TournamentsModel>();
    std::vector<std::string> flags;

    // Two steps of twelve hours a day cover 21 days, enough to see more than one tournament end.
    for (int step = 0; step < 2 * 21; ++step) {
        Game().Away(12);
        Game().Wait(1.2);
        // Rewards of a finished tournament are taken first, and InitLobby then refreshes the HUD
        // from the model's present state.
        tournaments.GetFinishRewards();
        Hud().InitLobby(false);
        const bool lastDay = tournaments.LastTime().TotalDays() < 1;
        const std::string flag = IsShown("Flag") ? TextOf("Flag/Words") : "";
        // An inactive tournament takes precedence, so its last day of waiting still reads "Starts
        // soon"; a running one has no flag until less than a day is left.
        EXPECT_EQ(flag, !tournaments.IsActive() ? "Starts soon" : lastDay ? "Ends soon" : "");
        // Below one day the label turns into a clock: 30 hours would read "1d 6h", while 23 hours
        // takes the form of three pairs of digits.
        EXPECT_THAT(TextOf("Tournaments/Label"), testing::MatchesRegex(lastDay ? "..:..:.." : "[0-9]+d [0-9]+h"));
        // Repeats in a row are stored once, so two entries of "Ends soon" stand for two separate
        // tournaments.
        if (flags.empty() || flags.back() != flag) {
            flags.push_back(flag);
        }
    }
    EXPECT_GE(std::ranges::count(flags, "Ends soon"), 2);
}

TEST_F(HudTest, EachFeatureButtonOpensItsPanelAndItsArrowThenStaysAway)
{
    Prepare([](ModelPlayer& player) {
        player.ReachLevel(7);
        // Side features are played up to level 7 only, and the last levels are gained without
        // them.
        player.playsSideFeatures = false;
        player.ReachLevel(9);
        player.SkipLessons();
        player.Get<PlayerInfo>().SetPushNotoficatorPopupShown();
        TutorialSaveData lessons = player.Get<Tutorial>().GetSaveData();
        // These flags are cleared after SkipLessons, which would otherwise mark the lessons as
        // seen again. The struct is a local copy, so nothing changes until SetFromSave.
        lessons.DiaryShowed = lessons.DailyShowed = lessons.QuestsShowed = false;
        player.Get<Tutorial>().SetFromSave(lessons);
    });
    Start();
    View<GameUI>().ShowMainState();  // The town greets the player with the new tournament.
    Game().Wait(2);
    const std::string buttons[] = {"Diary", "Daily", "Drives", "Tournaments"};

    for (const std::string& button : buttons) {
        EXPECT_TRUE(IsShown(button + "/Arrow")) << button;
        Press(button);
        EXPECT_FALSE(Hud().IsActive()) << button;
        View<GameUI>().ShowMainState();
        Game().Wait(0.5);
        EXPECT_FALSE(IsShown(button + "/Arrow")) << button;
    }

    // The arrows must also stay away after a restart, which shows that the visits were saved.
    Start();
    for (const std::string& button : buttons) {
        EXPECT_FALSE(IsShown(button + "/Arrow")) << button;
    }
}

TEST_F(HudTest, EveryFlyingRewardLandsBeforeItsTaskEnds)
{
    StartInTown();
    auto& attractors = View<Attractors>();
    Node& origin = *Hud().GetNode().Find("Orders");
    int landed = 0;
    const Object listener;
    for (ParticleImage* emitter : attractors.GetNode().GetAllInChildren<ParticleImage>(true)) {
        // One counter serves the emitters together, so it does not matter which of them a reward
        // type uses.
        emitter->ParticleArrived.Subscribe(&listener, [&landed] { ++landed; });
    }

    for (const AttractorType type : MembersOf<AttractorType>()) {
        landed = 0;
        const Task<> flight = attractors.Play(type, origin, 25);
        // The count is read as soon as the task stops running; a task that ended early would leave
        // fewer than 25 landed.
        Await("the landing", [&] { return !flight.IsRunning(); }, 2);
        EXPECT_EQ(landed, 25) << ToString(type);
    }
    // A flight of nothing is refused as an invalid argument and does not count as an empty
    // success.
    EXPECT_THROW(attractors.Play(AttractorType::Xp, origin, 0).Result(), std::invalid_argument);
}

}  // namespace
}  // namespace tuckaway
