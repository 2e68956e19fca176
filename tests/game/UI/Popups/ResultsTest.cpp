/*
 * Checks the popups that close an order, a level-up, a daily task or a trip, above all what
 * watching, declining or cutting short an advert pays. Each test enters the town at a chosen
 * level, notes the player's balance, opens a popup and compares the balance, the closings and the
 * reported decision afterwards. The popups add only the advert's extra share here, so a refusal
 * leaves the balance as it was.
 */
#include "game/Configs/OrdersConfig.h"
#include "game/UI/Popups/LevelUp/LevelUpPanel.h"
#include "game/UI/Popups/RewardsPanels/DailyQuestRewardsPanel.h"
#include "game/UI/Popups/RewardsPanels/DriveQuestsRewardsPanel.h"
#include "game/UI/Popups/RewardsPanels/RewardsPanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;

class ResultsTest : public LevelTest {
protected:
    void StartInTown(int level)
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.ReachLevel(level);
        });
        Start();
        Game().Wait(2);
        // Reaching the level and starting the game report events too; they are cleared so that the
        // checks on decisions see only the popup's own.
        TakeEvents();
    }

    /// Opens the result of the first queued order, as if it had just been won.
    void ShowOrderResult()
    {
        order = Get<OrdersModel>().FirstOrder();
        // Each call adds another subscription, so a test that shows a second result calls
        // ShowRewardsPanel directly to keep one count per closing.
        View<RewardsPanel>().OnClose.Subscribe(&listener, [this] { ++closes; });
        View<GameUI>().ShowRewardsPanel(order);
        Game().Wait(0.3);
    }

    std::vector<std::string> OrderDecisions() { return EventTexts(TakeEvents("double_reward_order")); }

    std::string OrderDecision(bool agree) const
    {
        // The doubled braces are literal ones in fmt, giving text such as double_reward_order
        // {"order_id":5,"price":20,"agree":true}. It reads the fixture's order, so ShowOrderResult
        // must have run before.
        return fmt::format(R"(double_reward_order {{"order_id":{},"price":{},"agree":{}}})", order->GetId(),
                           order->Reward(), agree);
    }

    // Owns the subscriptions that count closings.
    Object listener;
    int closes = 0;
};

TEST_F(ResultsTest, AnAdvertDoublesAnOrdersCoinsOnceAndAddsAHint)
{
    StartInTown(4);
    const int coins = Player().Coins();
    const int hints = Player().GetBoosterCount(BoosterType::Hint);
    ShowOrderResult();

    // The offer comes first and the decline button later, so at 0.3 seconds only Double may be
    // there.
    ASSERT_FALSE(Game().FindButton("NoThanks"));
    ASSERT_TRUE(Game().TapIfThere("Double"));
    WatchAdvert();
    EXPECT_TRUE(Shows(fmt::format("x{}", 2 * order->Reward())));
    EXPECT_FALSE(Shows("No, thanks")) << "the late decline button must not come after all";
    // The popup stays for a while to show the doubled sum and then closes by itself, within the
    // three seconds below.
    EXPECT_EQ(closes, 0);

    Game().Wait(3);
    EXPECT_EQ(closes, 1);
    // Only the advert's share is added here: a reward of 20 reads "x40" in the popup, yet the
    // purse grows by 20.
    EXPECT_EQ(Player().Coins(), coins + order->Reward());
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Hint), hints + 1);
    EXPECT_THAT(OrderDecisions(), ElementsAre(OrderDecision(true)));
}

TEST_F(ResultsTest, DecliningOrCuttingTheAdvertShortPaysNothing)
{
    StartInTown(4);
    const int coins = Player().Coins();
    ShowOrderResult();
    Press("NoThanks");
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(OrderDecisions(), ElementsAre(OrderDecision(false)));

    AwaitScene(StateMashineStateType::House);
    // The same order is offered again to test the other way of getting nothing, an advert that is
    // started but closed early.
    View<GameUI>().ShowRewardsPanel(order);
    Press("Double");
    Press("CloseAdvert");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Player().Coins(), coins);
}

TEST_F(ResultsTest, WithNoAdvertToShowAnAcceptedOfferJustCloses)
{
    // This must be set before the start, so that the game comes up without a connection.
    options.offline = true;
    StartInTown(2);
    const int gems = Player().Gems();
    View<LevelUpPanel>().OnShowClick.Subscribe(&listener, [this] { ++closes; });
    View<LevelUpPanel>().Show(true);
    Press("Double");
    Game().Wait(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(View<LevelUpPanel>().IsActive());
    EXPECT_EQ(Player().Gems(), gems);
    // The decision is still reported, although there was no advert to watch and nothing was paid.
    EXPECT_EQ(TakeEvents("double_reward_level").size(), 1u);
    // Starting offline can log this error; erase removes it if it is there and does not require
    // it.
    std::erase(log.errors, "ERROR TAKE SERVER TIME");
}

TEST_F(ResultsTest, AnOrderIsOnlyOfferedDoubleOnlineAndAboveTheThreshold)
{
    StartInTown(1);
    const int threshold = Get<GameConfiguration>().ShowOrderDoubleRewardFrom();
    const struct {
        int orderId;
        bool online;
        bool offered;
    } cases[] = {{threshold, true, false}, {threshold + 1, true, true}, {threshold + 1, false, false}};

    for (const auto& [orderId, online, offered] : cases) {
        const OrderConfig& config = *Get<OrdersConfig>().GetOrderConfig(orderId, 1);
        View<RewardsPanel>().Init(std::make_shared<Order>(config, true, OrderSaveData{.OrderId = orderId}), online);
        View<RewardsPanel>().Show();
        // The wait is long enough for the late decline button, so its absence means that there was
        // no offer.
        Game().Wait(1.5);
        EXPECT_EQ(Game().FindButton("Double").has_value(), offered) << orderId;
        EXPECT_EQ(Game().FindButton("NoThanks").has_value(), offered) << orderId;
        EXPECT_EQ(Game().FindButton("Collect").has_value(), !offered) << orderId;
    }
}

TEST_F(ResultsTest, AnAdvertPaysALevelsGiftsAgainAndThePopupWaitsToBeClosed)
{
    StartInTown(5);
    // The row of the current level holds the gifts that the advert pays a second time.
    const PlayerXPLevelTown& row = *Get<PlayerConfigTown>().GetPlayerXpLevel(Player().CurrentPlayerLevel());
    const int gems = Player().Gems();
    const int magnets = Player().GetBoosterCount(BoosterType::Magnet);
    const float energy = Player().Energy();
    View<LevelUpPanel>().OnShowClick.Subscribe(&listener, [this] { ++closes; });

    View<GameUI>().ShowLevelUpPopup();
    Press("Double");
    WatchAdvert();
    EXPECT_EQ(Player().Gems(), gems + row.Crystals);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Magnet), magnets + row.Magnet);
    EXPECT_NEAR(Player().Energy(), energy + static_cast<float>(row.Energy), 1);
    // The label shows both shares together: a row with 10 crystals reads "+20", while the advert
    // adds 10 to the balance.
    EXPECT_TRUE(Shows(fmt::format("+{}", 2 * row.Crystals)));
    EXPECT_FALSE(Game().FindButton("Double"));
    // Unlike the order's result, this popup does not close by itself after the advert but waits
    // for GotIt.
    EXPECT_EQ(closes, 0);

    Press("GotIt");
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(EventTexts(TakeEvents("double_reward_level")),
                ElementsAre(fmt::format(R"(double_reward_level {{"level_num":{},"agree":true}})", row.Level)));
}

TEST_F(ResultsTest, TheFirstLevelHasNoOfferAndReportsItsLessonSteps)
{
    StartInTown(1);
    View<GameUI>().ShowLevelUpPopup();
    Game().Wait(1.5);
    // At level 1 there is neither an offer nor a GotIt button, only Collect.
    EXPECT_FALSE(Game().FindButton("Double"));
    EXPECT_FALSE(Game().FindButton("GotIt"));

    Press("Collect");
    // Opening the popup and collecting the reward each report a step, and ElementsAre also holds
    // them to this order.
    EXPECT_THAT(EventTexts(TakeEvents("tutorial")),
                ElementsAre(R"(tutorial {"step_name":"step_8_first_level_up"})",
                            R"(tutorial {"step_name":"step_9_first_level_up_reward"})"));
}

TEST_F(ResultsTest, AFailedDailyTaskGetsOneAdvertAndHandsItsDayOnButATransferDoesNot)
{
    StartInTown(6);
    auto& daily = Get<DailyQuestModel>();
    const int day = daily.CurrentDay();
    daily.AddCheatDay();
    Game().Wait(2);
    Player().AddEnergy(50, "test", {}, true);
    // The cheat moves the calendar on by one day, so the task to start is that of day + 1; the
    // energy added before is there to pay for it.
    daily.StartTask(day + 1, false);
    AwaitLevel();

    auto& panel = View<DailyQuestRewardsPanel>();
    // The game's own reactions to closing are removed, so the popup can be shown repeatedly within
    // the same level.
    panel.OnClose.UnsubscribeAll();
    int extensions = 0;
    const auto fail = [&] {
        // The last argument is what the panel calls to grant more time, and counting its calls
        // shows whether an advert was honoured.
        panel.Init(false, false, 0, {}, daily.GetCurrentDailyTask().ItemId, 7, "3/10", [&] { ++extensions; });
        panel.Show();
        Game().Wait(1.5);
    };
    fail();
    Press("AddTime");
    WatchAdvert();
    EXPECT_EQ(extensions, 1);

    fail();
    // The one advert for this task is used up, so a second failure leaves only Continue.
    EXPECT_FALSE(Game().FindButton("AddTime"));
    EXPECT_FALSE(Game().FindButton("GiveUp"));
    Press("Continue");
    // The 7 given to Init is handed on with its sign turned once the failure is accepted.
    EXPECT_EQ(daily.RewardDayIdForUI(), -7);

    fail();
    EXPECT_TRUE(Game().FindButton("AddTime")) << "the next task has its own chance";

    // No time can be added to this result, so it gets no callback; collecting it must leave the
    // handed-on day at 0.
    panel.Init(true, true, 3, {{CurrencyDataType::Gems, 25}}, 0, 0, "", nullptr);
    Press("Collect");
    EXPECT_TRUE(Shows("x 25"));
    EXPECT_EQ(daily.RewardDayIdForUI(), 0);
}

TEST_F(ResultsTest, ATripIsWonFromTheLastItemOn)
{
    StartInTown(1);
    auto& panel = View<DriveQuestsRewardsPanel>();
    // The removal has to come before the Subscribe, or it would drop the test's own listener too.
    panel.OnClose.UnsubscribeAll();
    std::vector<bool> wins;
    panel.OnClose.Subscribe(&listener, [&](bool win) { wins.push_back(win); });

    // 9 of 10 closes as a loss and 10 of 10 as a win, so the goal itself is enough.
    for (const int collected : {9, 10}) {
        View<GameUI>().ShowDriveQuestsRewardsPanel(10, collected, CharacterId::Farmer);
        Press("Continue");
    }
    EXPECT_THAT(wins, ElementsAre(false, true));
}

}  // namespace
}  // namespace tuckaway
