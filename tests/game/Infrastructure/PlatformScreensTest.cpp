/*
 * Runs an engine with the desktop platform and taps through the consent and advert screens as a
 * player would. Launch builds a new engine over the same data folder, so preferences and answers
 * carry over between launches in one test. Settings have to be changed after Launch and before
 * Consent is first used, because the manager is created on that first request and checks its steps
 * then. Virtual time advances in tenths of a second, and waits in the tests count on the second
 * that RunFlow and Tap each add.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/data/Yaml.h"
#include "engine/input/PointerRouter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRoot.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Infrastructure/Consent/UserConsentManager.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Options.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The consent flow and the advert through their real screens.
class PlatformScreensTest : public testing::Test {
protected:
    void Launch(const char* countryCode)
    {
        // The old engine is destroyed before a new one is built, so two never share the data
        // folder.
        engine.reset();
        options.dataDir = data.Path();
        options.countryCode = countryCode;
        Container& services = engine.emplace(time, EngineOptions{.content = BakedContent()}).Services();
        InstallDesktopPlatform(services, options);
        ConfigsInstaller::InstallBindings(services);
        InstallInfrastructure(services);
        engine->Scenes().Persistent().Instantiate({"platform/screens"});
        finished = 0;
    }

    void StartFlow(const char* countryCode)
    {
        Launch(countryCode);
        RunFlow();
    }

    /// The game asks in every region, so a player outside them is one whose region has been taken off the list.
    void StartFlowOutsideTheRegions()
    {
        Launch("US");
        Get<UserConsentSettings>().supportedCountryCodes = {"no"};
        RunFlow();
    }

    void RunFlow()
    {
        Consent().StartFlow([this] { ++finished; });
        Run(1);
    }

    template <class T>
    T& Get()
    {
        return engine.value().Services().Get<T>();
    }

    UserConsentManager& Consent() { return Get<UserConsentManager>(); }

    void Run(double seconds)
    {
        // Ten frames make a second. The overflow check looks at the texts showing after the last
        // frame, so tests that call this also guard the layout.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            time.Advance(0.1);
            engine.value().Step();
        }
        for (const VisibleText& text : FindVisibleTexts(Get<UiRoot>())) {
            EXPECT_FALSE(text.widget->Overflows()) << text.text;
        }
    }

    std::vector<std::string> Buttons()
    {
        std::vector<std::string> names;
        std::ranges::transform(FindReachableButtons(Get<UiRoot>()), std::back_inserter(names), &ReachableButton::name);
        return names;
    }

    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        std::ranges::transform(FindVisibleTexts(Get<UiRoot>()), std::back_inserter(texts), &VisibleText::text);
        return texts;
    }

    void Tap(const std::string& name)
    {
        const std::vector<ReachableButton> buttons = FindReachableButtons(Get<UiRoot>());
        const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(button, buttons.end()) << name;
        Get<PointerRouter>().Press(0, button->point);
        Get<PointerRouter>().Release(0, button->point);
        Run(1);
    }

    // A test that expects an error has to take it out of log.errors first, as the one about the
    // settings id does.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    TemporaryFolder data;
    Options options;
    VirtualTime time;
    Log::Capture log;
    // Declared after the folder, options, clock and log, so it is destroyed before them.
    std::optional<Engine> engine;
    int finished = 0;
};

TEST_F(PlatformScreensTest, TheTermsAreAskedForOnceAndLeadToTheirPages)
{
    StartFlowOutsideTheRegions();
    EXPECT_THAT(Buttons(), ElementsAre("Terms", "Privacy", "Accept"));
    Tap("Terms");
    EXPECT_THAT(Texts(), Contains(HasSubstr("no warranty")));
    Tap("Close");
    Tap("Privacy");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Delete the folder")));
    Tap("Close");
    EXPECT_EQ(finished, 0);

    Tap("Accept");
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_EQ(Get<PreferenceStore>().GetInt("cons"), 1);
    EXPECT_FALSE(Get<PreferenceStore>().HasKey("conscmp"));
    EXPECT_FALSE(Consent().NeedShowCmpButton());

    StartFlowOutsideTheRegions();
    // Launch set finished back to 0, so 1 means that the flow ended without a tap.
    EXPECT_EQ(finished, 1);

    Consent().ShowGdprUI(true);
    // The second call must not stack another screen: one Accept has to clear everything.
    Consent().ShowGdprUI(true);
    Run(1);
    Tap("Accept");
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(PlatformScreensTest, ThePrivacyChoicesAreAskedForOnceInTheirRegionAndCanBeChanged)
{
    StartFlow("NO");
    Tap("Accept");
    // In this region the privacy choices follow the terms, so accepting alone does not end the
    // flow.
    EXPECT_EQ(finished, 0);
    Tap("RefuseAll");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Get<PreferenceStore>().GetInt("conscmp"), 1);

    StartFlowOutsideTheRegions();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Get<DesktopConsent>().Refuses(&PrivacyChoices::statistics));
    EXPECT_TRUE(Consent().NeedShowCmpButton()) << "whoever has answered may answer again, anywhere";

    Consent().ShowCmpFromSettings();
    Run(1);
    Tap("Statistics");
    // Asking again while the screen is open must not reset the switch just flipped.
    Consent().ShowCmpFromSettings();
    Tap("SaveChoices");
    // Only statistics was flipped, so advertising keeps the refusal from RefuseAll.
    EXPECT_FALSE(Get<DesktopConsent>().Refuses(&PrivacyChoices::statistics));
    EXPECT_TRUE(Get<DesktopConsent>().Refuses(&PrivacyChoices::advertising));
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(PlatformScreensTest, WhereTheSystemNamesNoRegionThePrivacyChoicesAreAskedFor)
{
    StartFlow("");
    Tap("Accept");
    // The choices follow the terms here as they do for NO.
    EXPECT_EQ(finished, 0);
    Tap("AllowAll");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Get<PreferenceStore>().GetInt("conscmp"), 1);
    EXPECT_TRUE(Consent().NeedShowCmpButton());
}

TEST_F(PlatformScreensTest, OfflineOnlyTheTermsShow)
{
    // Set before the launch, which hands the options to the platform.
    options.offline = true;
    StartFlow("DE");
    Tap("Accept");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Consent().NeedShowCmpButton());
}

TEST_F(PlatformScreensTest, ACmpThatNeverStartsIsGivenUpAfterTwentySeconds)
{
    Launch("DE");
    // With the terms already accepted, the flow goes straight to the step that cannot start.
    Get<PreferenceStore>().SetInt("cons", 1);
    Get<UserConsentSettings>().ConsentSdkId.clear();
    // Called directly, since RunFlow would use up one of the twenty seconds.
    Consent().StartFlow([this] { ++finished; });
    Run(19);
    EXPECT_EQ(finished, 0);
    Run(2);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("settings id")));
}

TEST_F(PlatformScreensTest, AFlowWithoutItsNecessaryStepsIsRefused)
{
    Launch("DE");
    Get<UserConsentSettings>().steps = {ConsentStepKind::GdprStep};
    EXPECT_THROW(Consent(), std::runtime_error);
}

TEST_F(PlatformScreensTest, TheAdvertIsMarkedCountsDownAndIsClosedByItsButton)
{
    Launch("US");
    RewardedAdRequest request(Get<IAdsSystem>(), AdsType::Hint);
    std::vector<bool> results;
    Run(1);
    // Closing after 0.5 seconds pays nothing; after 3.5 the three-second countdown is over and the
    // reward counts.
    for (const double watched : {0.5, 3.5}) {
        request.Show([&](bool rewarded) { results.push_back(rewarded); });
        Run(watched);
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"Advert", watched < 3 ? "3" : "Reward earned!"}));
        Tap("CloseAdvert");
        EXPECT_THAT(Texts(), IsEmpty());
    }
    EXPECT_THAT(results, ElementsAre(false, true));

    Get<IAdsSystem>().ShowAdsForGamePause();
    Run(2.5);
    // Unlike the rewarded advert, this one offers no way out until its time is up.
    EXPECT_THAT(Buttons(), IsEmpty());
    Run(1);
    EXPECT_THAT(Buttons(), ElementsAre("CloseAdvert"));
}

TEST_F(PlatformScreensTest, AButtonPlaysTheSoundOfItsReactor)
{
    Launch("US");
    engine.value().Scenes().Persistent().InstantiateDescribed(ParseYaml(
        "{canvas: 1, children: [{name: Take, template: ui/button, SoundUIButtonReactor: {SoundId: RewardsButton}}]}",
        "test.yaml"));
    Run(1);
    Tap("Take");
    // RewardsButton is an id; the clip it resolves to is named reward, and it plays once for one
    // tap.
    EXPECT_THAT(Get<AudioDevice>().History(), ElementsAre(testing::Field(&AudioDevice::Playback::clip, "reward")));
}

}  // namespace
}  // namespace tuckaway
