/*
 * Opens the game's screens one after another in each language found among the baked texts, and
 * checks that what they write fits, can be read and has glyphs in the fonts. Two fixtures feed one
 * checker, ExpectTextsFit: the first runs a whole session of town and levels, the second builds a
 * small engine of its own for the consent windows and the advert. A check notes the texts already
 * shown, opens a screen, lets time pass and then walks the visible nodes. Each test is a single
 * long session, so the order of its checks matters: energy, the date, the entered level and open
 * windows carry over from one to the next.
 */
#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRoot.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Core/UnlockPromoteData.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Infrastructure/Consent/UserConsentManager.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "game/Progression/TownMapModel/BuildingData.h"
#include "game/UI/Popups/Orders/DialogPanel.h"
#include "game/UI/Views.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/LobbyTest.h"

namespace tuckaway {
namespace {

// Reads the languages from the baked content itself, so a newly added language gets its own run of
// both suites with no change here.
std::vector<std::string> LanguagesWithTexts()
{
    return Localization(ContentFolder{BakedContent()}).Languages();
}

/// "pt-BR" is "pt_BR", as a test's name must be.
std::string NameOf(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

// The set gives sorted texts without duplicates, and the sorting is a precondition of
// std::ranges::includes in ExpectTextsFit.
std::set<std::string> ShownTexts(UiRoot& ui)
{
    std::set<std::string> texts;
    std::ranges::transform(FindVisibleTexts(ui), std::inserter(texts, texts.end()), &VisibleText::text);
    return texts;
}

/// Every text on the screen must fit its box at a size that can still be read. A screen that failed to open would
/// pass unseen, so it must have brought some text of its own.
void ExpectTextsFit(UiRoot& ui, const std::set<std::string>& before, const std::string& language,
                    const std::string& screen)
{
    const std::set<std::string> shown = ShownTexts(ui);
    // True when nothing shown now is new. With {"5", "Play"} before, {"Play"} counts as not
    // opened, while {"Close", "Play"} passes because of "Close". An empty screen fails as well,
    // since the empty set is included in any other, even in an empty one.
    EXPECT_FALSE(std::ranges::includes(before, shown)) << language << ", " << screen << " did not open";
    ui.VisitShown([&](Node& node, WidgetState state) {
        auto* text = node.TryGet<Text>();
        // Texts that are disabled, fully transparent or empty are not seen by the player, so their
        // boxes do not matter.
        if (!text || !text->IsEnabled() || text->Alpha() <= 0 || text->GetText().empty()) {
            return;
        }
        // The state is this call's own copy, so narrowing its clip touches no other node. A text
        // scrolled wholly out of its view has no area left and is passed over, which is why the
        // ends of long lists need checks of their own.
        state.ClipTo(text->GetRectTransform().LocalRect());
        if (state.clip.Width() <= 0 || state.clip.Height() <= 0) {
            return;
        }
        // A key is the same in every language and makes failures easy to compare; a text without
        // one is told apart by its node's path and its words.
        const std::string name =
            text->Key().empty() ? fmt::format("{} \"{}\"", node.Path(), text->GetText()) : text->Key();
        // The size that counts is the one after all scaling: a font shaped at 30 under a scale of
        // 0.5 is drawn at 15. The 0.01 taken off the limit below absorbs rounding.
        const float scale = std::max(state.toScreen.xAxis.Length(), state.toScreen.yAxis.Length());
        const float drawnSize = text->Shaped().FontSize() * scale;
        EXPECT_FALSE(text->Overflows()) << language << ", " << screen << ": " << name << " runs out of its box";
        EXPECT_GE(drawnSize, Text::SmallestSize - 0.01f)
            << language << ", " << screen << ": " << name << " is drawn at " << drawnSize;
        EXPECT_EQ(text->Shaped().MissingGlyphs(), 0)
            << language << ", " << screen << ": " << name << " has characters that no font draws";
        // Pango may break between any two ideographs, and at the space inside a Vietnamese word, so a label in a box
        // too low for two lines must keep to one.
        if (node.Name() == "Name" && node.Parent()->Name() == "Location") {
            // The location's name stands centred on a narrow plate, which its accents and tails must not cross.
            const Vec2 box = text->GetRectTransform().Size();
            // The ink is measured from the corner of the text block, so it is shifted by where the
            // centred block starts. In a box 200 wide, a block of 180 starts at 10, and ink from
            // -4 to 186 lands on 6 to 196, which fits. Half a unit of slack is allowed on each
            // side.
            const Rect ink = text->Shaped().Ink();
            const Vec2 blockCorner = (box - text->Shaped().Size()) / 2;
            EXPECT_TRUE(ink.min.x + blockCorner.x >= -0.5f && ink.min.y + blockCorner.y >= -0.5f &&
                        ink.max.x + blockCorner.x <= box.x + 0.5f && ink.max.y + blockCorner.y <= box.y + 0.5f)
                << language << ", " << screen << ": " << name << " has letters outside its plate";
            EXPECT_TRUE(text->Shaped().BreaksAtSpaces())
                << language << ", " << screen << ": " << name << " breaks inside a word";
        }
        // This goes by the text's own FontSize, not by the shaped size used above: at 40, a box 70
        // high must hold a single line, while one of 80 or more may wrap.
        if (text->GetRectTransform().Height() < 2 * text->FontSize()) {
            EXPECT_EQ(text->Shaped().LineCount(), 1)
                << language << ", " << screen << ": " << name << " is a label broken into lines";
        }
    });
}

/// The game's screens, each opened as the game would open it, in one language.
class EveryLanguageTest : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    // Passing an empty function means that the screen is already up. The texts before it then
    // count as none, so any text at all satisfies the check that it opened.
    void Check(const std::string& screen, const std::function<void()>& open)
    {
        const std::set<std::string> before = open ? ShownTexts(Get<UiRoot>()) : std::set<std::string>{};
        if (open) {
            open();
        }
        Game().Wait(1.2);
        ExpectTextsFit(Get<UiRoot>(), before, options.language, screen);
        // The exchange empties the log, so an error is reported under the screen that caused it
        // and does not fail the checks after it.
        EXPECT_THAT(std::exchange(log.errors, {}), testing::IsEmpty()) << options.language << ", " << screen;
        // Every check ends back on the main state, and the wait lets the screen go away. Texts
        // left over from it would enter the next check's starting set and could hide that the next
        // screen did not open.
        View<GameUI>().ShowMainState();
        Game().Wait(0.6);
    }
};

// The suites below take their cases from the same list, and an empty list would leave them with
// nothing to check. This test fails in that case.
TEST(EveryLanguageListTest, FindsEnglishAmongTheFoldersOfTexts)
{
    EXPECT_THAT(LanguagesWithTexts(), testing::Contains("en"));
}

TEST_P(EveryLanguageTest, EveryScreenFitsItsTexts)
{
    Prepare([](ModelPlayer& player) {
        player.ReachLevel(9);
        player.SkipLessons();
        player.Get<PlayerInfo>().SetPushNotoficatorPopupShown();
    });
    // The language has to be in the options before Start brings the game up with them.
    options.language = GetParam();
    Start();
    GameUI& gameUI = View<GameUI>();
    ActionsPanel& actions = View<ActionsPanel>();
    TutorialPanel& lessons = View<TutorialPanel>();
    // Nothing is opened here, because starting the game brings the greeting by itself.
    Check("the town's greeting", {});
    gameUI.ShowMainState();
    Game().Wait(1);

    Check("the town", {});
    Check("the explainer of stars", [&] { Press("Xp"); });
    Check("the orders", [&] { Press("Orders"); });
    Check("the diary", [&] { Press("Diary"); });
    // The panel is opened anew, since the previous check closed it, and then dragged 1200 units
    // four times to bring in the rows that were clipped before. The new texts are compared with
    // the town's, not with those at the top of the list.
    Check("the end of the diary", [&] {
        Press("Diary");
        for (int page = 0; page < 4; ++page) {
            Game().Drag({540, 300}, {540, 1500});
        }
    });
    Check("the end of the orders", [&] {
        Press("Orders");
        for (int page = 0; page < 4; ++page) {
            Game().Drag({540, 300}, {540, 1500});
        }
    });
    Check("the daily tasks", [&] { Press("Daily"); });
    Check("the drives", [&] { Press("Drives"); });
    Check("the tournament", [&] { Press("Tournaments"); });
    Check("the tournament's rules", [&] {
        Press("Tournaments");
        Press("Info");
    });
    Check("the shop", [&] { gameUI.ShowShopPanel(ShopType::All); });
    Check("the gems in the shop", [&] { gameUI.ShowShopPanel(ShopType::Gems); });
    Check("the settings", [&] { Press("Settings"); });
    Check("more energy", [&] { gameUI.ShowAddEnergyPanel(); });
    Check("no energy", [&] {
        SetEnergy(0);
        gameUI.ShowAddEnergyPanel();
    });
    // Puts energy back after the popup that needed none, so that the rest of the session does not
    // run on zero.
    Player().AddEnergy(100, "test", {}, true);
    Check("too few coins", [&] { gameUI.ShowOopsPopup(CurrencyType::Coins); });
    Check("too few gems", [&] { gameUI.ShowOopsPopup(CurrencyType::Gems); });
    Check("no connection", [&] { actions.ShowConnectionLostPopup(); });
    Check("leaving", [&] { actions.ShowExitPopup(); });
    Check("a purchase", [&] { actions.ShowPurchasePopup(12, {}, {}, false, [](bool) {}); });
    // The returned bool is dropped, yet a refusal would not go unnoticed: no new text would appear
    // and the check would fail.
    Check("reminders", [&] { actions.TryShowPushNotificatorPopup(); });
    // The parts are used by position: the first, the last but one and the last. With five parts,
    // rbegin()[1] is index 3, so the config must hold at least two for the Baker.
    const std::vector<BuildingPart>& parts = Get<BuildingsConfig>().GetConfig(CharacterId::Baker)->Parts;
    const std::pair<const char*, BuildingData> buildings[] = {
        {"a plot", {.CharacterId = CharacterId::Baker, .State = BuildingState::CanUpgrade, .Cost = 50}},
        {"a building", {CharacterId::Baker, parts.front().Id, 0.4f, BuildingState::NeedMoney, 900}},
        {"a building's last part", {CharacterId::Baker, parts.rbegin()[1].Id, 1, BuildingState::CanUpgrade, 900}},
        {"a finished building", {CharacterId::Baker, parts.back().Id, 1, BuildingState::Full, 0}},
    };
    for (const auto& [screen, building] : buildings) {
        Check(screen, [&] { gameUI.ShowBuildingPopup(building, "Custom/Building_Baker"); });
    }
    Check("a newcomer", [&] { gameUI.ShowPromoteUnlockPopup({.CharacterId = CharacterId::Mechanic}); });
    Check("a new level", [&] { gameUI.ShowLevelUpPopup(); });
    Check("an order's result", [&] { gameUI.ShowRewardsPanel(Get<OrdersModel>().FirstOrder()); });
    // The panel takes the item's type as a plain int, hence the cast.
    constexpr int butterflies = static_cast<int>(CollectableItemType::Butterfly);
    Check("a won daily task", [&] {
        gameUI.ShowDailyQuestRewardsPanel(true, false, 3, {{CurrencyDataType::Gems, 25}}, butterflies, 0, "", nullptr);
    });
    Check("a lost daily task",
          [&] { gameUI.ShowDailyQuestRewardsPanel(false, false, 3, {}, butterflies, 0, "7/10", [] {}); });
    Check("a new calendar",
          [&] { gameUI.ShowDailyQuestRewardsPanel(true, true, 3, {{CurrencyDataType::Gems, 25}}, 0, 0, "", nullptr); });
    Check("an unfinished trip", [&] { gameUI.ShowDriveQuestsRewardsPanel(10, 7, CharacterId::Farmer); });
    Check("a finished trip", [&] { gameUI.ShowDriveQuestsRewardsPanel(10, 10, CharacterId::Farmer); });
    Check("the lesson on building", [&] { lessons.ShowTownBought({540, 900}, true, false); });
    Check("the lesson on buying", [&] { lessons.ShowBuyTutorial({540, 900}); });
    // The dialog and the flag live outside the checks because the talk runs across two of them.
    // The panel stays up when a check returns to the main state, and so has to be hidden by hand
    // at the end.
    auto& dialog = gameUI.GetScene().Instantiate<DialogPanel>(Template{"screens/orders/dialog-panel"});
    bool spoken = false;
    Check("the mayor's welcome", [&] {
        dialog.Show();
        dialog.Init(
            {.CharacterId = CharacterId::Mayor, .DialogIds = {"Custom/Dialog_Welcome_1", "Custom/Dialog_Welcome_2"}},
            [&] { spoken = true; });
        Game().Wait(4);
    });
    // The first Continue moves from the first line to the second. The one after this check ends
    // the talk and runs the callback, which the assertion then confirms.
    Check("the mayor's second word", [&] {
        Press("Continue");
        Game().Wait(4);
    });
    Press("Continue");
    ASSERT_TRUE(spoken);
    dialog.Hide();

    // Each month's name on the calendar, and whatever the town has to say after a month away.
    for (int month = 1; month <= 12; ++month) {
        // Twelve steps of 31 days make 372 days. Starting on 17 March, they reach 17 April, 18 May
        // and so on to 21 January, 21 February and 24 March, so no month is missed. A start near a
        // month's end could miss one: 31 days after 30 January is already March.
        Game().Away(24 * 31);
        Check(fmt::format("the town after {} months", month), {});
        gameUI.ShowMainState();
        Game().Wait(1);
        Check(fmt::format("the daily tasks after {} months", month), [&] { Press("Daily"); });
    }
    Check("the orders after a year", [&] { Press("Orders"); });

    EnterOrder();
    Check("a level", {});
    GamePanel& panel = View<GamePanel>();
    Check("a daily task", [&] {
        // The level's panel is filled anew to look like another kind of level, which saves
        // entering one for each kind.
        panel.Init({{.NeedCount = 9, .ItemType = CollectableItemType::Frog}}, -1, LevelType::Daily, false, 0);
    });
    Check("the mayor's order", [&] { panel.Init(order->Requests(), -1, LevelType::SpecialOrder, false, 0); });
    Check("the pause", [&] { gameUI.ShowGamePanelPauseScreen(order->Requests(), order->CharacterId()); });
    Press("Continue");
    // An advert follows the pause's Continue and has to be watched to its end before the lessons
    // are opened over the level.
    WatchAdvert();
    Check("the lesson on finding", [&] { lessons.ShowFirstItemTutorial({540, 900}); });
    Check("the lesson on the bulb", [&] { lessons.ShowHintBooster({540, 300}, BoosterType::Hint); });
    Check("the lesson on the door", [&] { lessons.ShowDoorTutorial({540, 900}); });
    Check("a new bulb", [&] { lessons.ShowFirstHintBoosterPopup(); });
    Check("a new compass", [&] { lessons.ShowFirstCompassBoosterPopup(); });
    Check("a new magnet", [&] { lessons.ShowFirstMagnetBoosterPopup(); });

    GoHome();
    // The call to at throws if no drive is active, which ends the test instead of entering a wrong
    // level. The quest is started before its level is entered.
    const auto drive = Get<QuestsModel>().GetActiveCharacterQuestDatas().at(0);
    Get<QuestsModel>().StartLocationQuest(drive->CharacterId);
    Enter(drive->LevelId, -1, LevelType::Quest);
    Check("a drive", {});
    GoHome();
    gameUI.ShowMainState();
    Game().Wait(1);
    Check("the drives after a trip", [&] { Press("Drives"); });
}

// Makes one test for each language; a folder named pt-BR would give
// Texts/EveryLanguageTest.EveryScreenFitsItsTexts/pt_BR.
INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguageTest, testing::ValuesIn(LanguagesWithTexts()), NameOf);

/// The consent windows and the advert come before the game and over it, in their own screens.
class EveryLanguageConsentTest : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override
    {
        // The engine goes first, so that errors logged while it shuts down are also in the log
        // when it is checked.
        engine.reset();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    // Can be called again within a test. The old engine is destroyed before its data folder is
    // replaced, and the fresh folder means that answers given in an earlier launch are not found.
    // The platform, the configs and the infrastructure are bound before the screens are
    // instantiated.
    void Launch(const std::string& language, const char* countryCode)
    {
        engine.reset();
        data.emplace();
        options.dataDir = data->Path();
        options.countryCode = countryCode;
        options.language = language;
        Container& services = engine.emplace(time, EngineOptions{.content = BakedContent()}).Services();
        InstallDesktopPlatform(services, options);
        ConfigsInstaller::InstallBindings(services);
        InstallInfrastructure(services);
        engine->Scenes().Persistent().Instantiate({"platform/screens"});
        Get<UiRoot>().GetLocalization().SetLanguage(language);
        Run(1);
    }

    // Valid only after Launch, and a reference from it must not be kept across another Launch,
    // which destroys the engine it came from.
    template <class T>
    T& Get()
    {
        return engine->Services().Get<T>();
    }

    void Run(double seconds)
    {
        // One frame is a tenth of a second, with the clock moved before each step: Run(1) makes
        // ten frames, Run(0.5) five, and a part of a frame counts as a whole one.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            time.Advance(0.1);
            engine->Step();
        }
    }

    // Unlike the other fixture's Check, this one does not close what it opened, so the test has to
    // leave each window itself. The function must not be empty, since it is called without a test.
    void Check(const std::string& screen, const std::function<void()>& open)
    {
        const std::set<std::string> before = ShownTexts(Get<UiRoot>());
        open();
        Run(1);
        ExpectTextsFit(Get<UiRoot>(), before, options.language, screen);
    }

    void Tap(const std::string& name)
    {
        // Only buttons that can be reached now are searched, so one covered by another window is
        // reported as missing. The assertion leaves just this function; the test itself goes on.
        const std::vector<ReachableButton> buttons = FindReachableButtons(Get<UiRoot>());
        const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
        ASSERT_NE(button, buttons.end()) << options.language << ": no button " << name;
        Get<PointerRouter>().Press(0, button->point);
        Get<PointerRouter>().Release(0, button->point);
        Run(0.5);
    }

    // Members are destroyed in reverse order, so the engine goes before the folder, the options
    // and the clock it was built with.
    VirtualTime time;
    Log::Capture log;
    Options options;
    std::optional<TemporaryFolder> data;
    std::optional<Engine> engine;
};

TEST_P(EveryLanguageConsentTest, EveryWindowFitsItsTexts)
{
    const std::string& language = GetParam();
    Launch(language, "NO");
    Check("the welcome", [&] { Get<UserConsentManager>().StartFlow([] {}); });
    Check("the terms", [&] { Tap("Terms"); });
    // The page has to be closed before the welcome's next button can be reached. Accept comes
    // last, because it leads on to the choices.
    Tap("Close");
    Check("the privacy page", [&] { Tap("Privacy"); });
    Tap("Close");
    Check("the privacy choices", [&] { Tap("Accept"); });
    Tap("RefuseAll");

    // A second launch with an empty folder and another country. The consent flow is not started
    // here, and the advert is requested directly.
    Launch(language, "US");
    // The request is a local, so it is destroyed when the test body ends, before TearDown destroys
    // the engine whose ads system it uses.
    RewardedAdRequest request(Get<IAdsSystem>(), AdsType::Hint);
    Run(1);
    Check("the advert", [&] { request.Show([](bool) {}); });
    // No button is tapped: letting the advert run on must by itself bring a text that was not
    // there at its start.
    Check("the end of the advert", [&] { Run(3); });
    Tap("CloseAdvert");
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguageConsentTest, testing::ValuesIn(LanguagesWithTexts()), NameOf);

}  // namespace
}  // namespace tuckaway
