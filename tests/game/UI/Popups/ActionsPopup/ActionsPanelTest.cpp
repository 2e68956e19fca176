/*
 * Drives the popups of ActionsPanel through a running lobby: energy, settings, terms, reminders,
 * purchases and leaving. The tests press buttons as a player would, then look at the player's
 * balance, the reported events and which popup is still active. Several go through the same popup
 * twice, because what the first answer leaves behind is the point of the test.
 */
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/ui/Image.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;

class ActionsPanelTest : public LobbyTest {
protected:
    ActionsPanel& Actions() { return View<ActionsPanel>(); }

    // Taps near the screen's edge, beside the popup, and waits for it to close if it can be closed
    // that way.
    void TapShade()
    {
        Game().Tap({540, 30});
        Game().Wait(0.4);
    }

    Sprite FaceOf(const std::string& row) { return Actions().GetNode().Find(row + "/Face")->Get<Image>().GetSprite(); }
};

TEST_F(ActionsPanelTest, EnergyIsHadForAnAdvertAndForGemsUntilTheGemsRunOut)
{
    StartInTown();
    SetGems(40);
    SetEnergy(7);
    Press("AddEnergy");
    EXPECT_TRUE(Shows("More energy"));
    EXPECT_TRUE(Shows("Next one in"));

    Press("WatchAdvert");
    Press("CloseAdvert");
    // Closing the advert early pays nothing; watching it whole adds 30, which makes 37.
    EXPECT_EQ(WholeEnergy(), 7);
    Press("WatchAdvert");
    WatchAdvert();
    EXPECT_EQ(WholeEnergy(), 37);

    // The purchase takes 30 of the 40 gems and adds 100 energy, so 37 becomes 137, above the usual
    // 100. The next one is priced at 45, which the 10 gems left cannot pay, so the second press
    // changes neither balance.
    Press("BuyEnergy");
    EXPECT_EQ(Player().Gems(), 10);
    EXPECT_TRUE(Shows("137/100"));
    EXPECT_TRUE(Shows("45"));
    EXPECT_FALSE(Shows("Next one in"));

    Press("BuyEnergy");
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_FALSE(Actions().ShowBuyEnergyPopupActive());
    EXPECT_EQ(WholeEnergy(), 137);
    EXPECT_EQ(Player().Gems(), 10);
}

TEST_F(ActionsPanelTest, OfflineTheNoticeReplacesTheEnergyPopup)
{
    StartOffline();
    SetEnergy(7);
    Press("AddEnergy");
    Press("WatchAdvert");

    EXPECT_TRUE(Actions().ConnectionLostPopupActive());
    EXPECT_FALSE(Actions().ShowBuyEnergyPopupActive());
    TapShade();
    EXPECT_TRUE(Offers("Orders"));
    EXPECT_EQ(WholeEnergy(), 7);
}

TEST_F(ActionsPanelTest, TheSwitchesAreReportedAndSurviveARestart)
{
    StartInTown();
    Press("Settings");
    // Sounds is pressed twice and ends where it began, while Music ends off and Vibration on. That
    // leaves a switch in each position to be found again after the restart.
    for (const char* row : {"Music", "Sounds", "Sounds", "Vibration"}) {
        Press(row);
    }
    EXPECT_THAT(EventTexts(TakeEvents("settings")),
                ElementsAre(R"(settings {"action":"music_False"})", R"(settings {"action":"sounds_False"})",
                            R"(settings {"action":"sounds_True"})", R"(settings {"action":"vibro_True"})"));

    Start();
    Press("Settings");
    const Sprite on = Get<SpriteCatalog>().Get("ui/lobby/switch-on");
    const Sprite off = Get<SpriteCatalog>().Get("ui/lobby/switch-off");
    EXPECT_FALSE(Get<ISoundManager>().Settings()->MusicOn);
    EXPECT_EQ(FaceOf("Music"), off);
    EXPECT_EQ(FaceOf("Sounds"), on);
    EXPECT_EQ(FaceOf("Vibration"), on);

    // A level's timers hold while this is true.
    EXPECT_TRUE(Actions().SettingPopupActive());
    View<GameUI>().ShowMainState();
    EXPECT_FALSE(Actions().SettingPopupActive());
}

TEST_F(ActionsPanelTest, TheTermsOpenOverTheSettingsAndLeadBackToThem)
{
    StartInTown();
    Press("Settings");
    // Drops the events reported so far, so that the one checked below must come from opening the
    // terms.
    TakeEvents();

    Press("Terms");
    EXPECT_FALSE(Offers("Music"));
    Press("Accept");

    EXPECT_TRUE(Offers("Music"));
    EXPECT_THAT(EventTexts(TakeEvents("pop_up")),
                testing::Contains(R"(pop_up {"pop_up_id":"gdpr","show_reason":"settings"})"));
}

TEST_F(ActionsPanelTest, HintsArePaidForAllowingNotificationsAndThenItAsksNoMore)
{
    StartInTown();
    const int hints = Player().GetBoosterCount(BoosterType::Hint);

    // A refusal pays nothing and leaves the question open, so it can be asked again. Only after
    // Allow does the call return false.
    ASSERT_TRUE(Actions().TryShowPushNotificatorPopup());
    Press("NotNow");
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Hint), hints);

    ASSERT_TRUE(Actions().TryShowPushNotificatorPopup());
    Press("Allow");
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::Hint), hints + Get<GameConfiguration>().AllowPushReward());
    EXPECT_FALSE(Actions().TryShowPushNotificatorPopup());
    EXPECT_FALSE(Actions().IsActive());
}

TEST_F(ActionsPanelTest, EachPurchaseIsAnsweredOnceAndTheTutorialsCannotBeRefused)
{
    StartInTown();
    std::vector<bool> answers;
    // The answers are collected over the whole test, so a purchase answered twice would show up as
    // an extra entry.
    const auto ask = [&](bool tutorial) {
        Actions().ShowPurchasePopup(12, {}, {}, tutorial, [&](bool answer) { answers.push_back(answer); });
        Game().Wait(0.5);
    };

    ask(false);
    // Asking again while the first purchase is still open answers that one with false. The
    // tutorial's purchase then ignores the shade and has no Cancel, so its only answer is true.
    // The last two are refused by the shade and by Cancel, which gives false, true, false, false.
    ask(true);
    EXPECT_THAT(answers, ElementsAre(false));
    TapShade();
    EXPECT_FALSE(Offers("Cancel"));
    Press("Confirm");
    EXPECT_FALSE(Actions().IsActive());

    ask(false);
    TapShade();
    ask(false);
    Press("Cancel");
    EXPECT_THAT(answers, ElementsAre(false, true, false, false));
}

TEST_F(ActionsPanelTest, OnlyLeavingQuits)
{
    StartInTown();
    Actions().ShowExitPopup();
    Press("Stay");
    EXPECT_FALSE(Get<Application>().WantsToQuit());

    Actions().ShowExitPopup();
    Press("Leave");
    EXPECT_TRUE(Get<Application>().WantsToQuit());
}

}  // namespace
}  // namespace tuckaway
