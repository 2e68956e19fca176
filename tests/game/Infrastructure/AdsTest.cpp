/*
 * Plays adverts through the ads system with the built-in house adverts and checks the results, the
 * limits, the reported events and the retries. The fixture starts a new game with fixed limits and
 * writes what the three ad events announce into one list, so their order can be compared. A
 * request only starts an advert, and its outcome arrives on a later frame, once WatchAdvert or Run
 * has moved time on. The last test covers RewardedAdRequest, which picks one client's result out
 * of the shared events.
 */
#include "engine/audio/AudioDevice.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public InfrastructureTest {
protected:
    void SetUp() override
    {
        options.keys = {"secret-1", "secret-2", "secret-3", {"secret-4", "secret-5", "secret-6"}};
        // The tests below count on these numbers: three rewarded adverts in a window of 1.5, the
        // first interstitial after 30 seconds, and 60 seconds between an advert and the next
        // interstitial.
        StartNewGame(R"({"rewarded_videos": "3;1.5", "ads_start_time": 30, "ads_delay_time": 60})");
        Ads().OnShowRewardedAds.Subscribe(
            &listener, [this](AdsType type, bool result) { results.push_back(fmt::format("{} {}", type, result)); });
        Ads().OnInterstitialEnded.Subscribe(&listener,
                                            [this](bool shown) { results.push_back(fmt::format("ended {}", shown)); });
        Ads().NoAvailableAds.Subscribe(&listener, [this] { results.emplace_back("none"); });
    }

    IAdsSystem& Ads() { return Get<IAdsSystem>(); }
    // Tells whether an advert was started, not whether it was watched to the end.
    bool Request(AdsType placement) { return Ads().ShowAdsFor(placement).Result(); }

    // Reduces the events of the mobile sink to "event type placement result" and drops those of
    // other sinks. Taking the events also clears them, so a test can call this just to start from
    // nothing.
    std::vector<std::string> TakeSteps()
    {
        std::vector<std::string> steps;
        for (const Value& event : TakeEvents()) {
            if (const Value& with = event["parameters"]; event["sink"].AsText() == "mobile") {
                steps.push_back(fmt::format("{} {} {} {}", event["event"].AsText(), with["ad_type"].AsText(),
                                            with["placement"].AsText(), with["result"].AsText()));
            }
        }
        return steps;
    }

    Object listener;
    std::vector<std::string> results;
};

TEST_F(AdsTest, AWatchedAdvertGivesTrueAndThenFalse)
{
    EXPECT_TRUE(Request(AdsType::DailyQuest));
    EXPECT_FALSE(Get<HouseAds>().IsShowing()) << "callbacks come on a later frame";
    WatchAdvert();

    // The true is for the reward and the false is for the closing that follows it. A listener that
    // took the last result would therefore believe that the player earned nothing.
    EXPECT_THAT(results, ElementsAre("DailyQuest true", "DailyQuest false"));
    EXPECT_THAT(TakeSteps(), ElementsAre("video_ads_available rewarded daily_quest success",
                                         "video_ads_started rewarded daily_quest start",
                                         "video_ads_watch rewarded get_daily_quest watched"));
}

TEST_F(AdsTest, TheGameStandsStillAndClosingEarlyGivesNothing)
{
    Request(AdsType::Hint);
    Step();
    const double gameTime = Clock::GameTime();
    Away(1);
    Run(2.5);
    EXPECT_EQ(Clock::GameTime(), gameTime);
    EXPECT_TRUE(Get<AudioDevice>().Paused());

    WatchAdvert(false);

    EXPECT_THAT(results, ElementsAre("Hint false"));
    // An advert closed early does not count towards the limit.
    EXPECT_EQ(Ads().Model().AdsCounter, 0);
    EXPECT_GT(Clock::GameTime(), gameTime);
    EXPECT_FALSE(Get<AudioDevice>().Paused());
}

TEST_F(AdsTest, TheCapHoldsUntilItsWindowEndsButNotForThePause)
{
    for (int view = 0; view < 3; ++view) {
        EXPECT_TRUE(Request(AdsType::Energy));
        WatchAdvert();
    }
    // Still inside the window of 1.5, so the three views count. The 0.1 added further down
    // completes it.
    Away(1.4);
    results.clear();
    TakeSteps();

    EXPECT_FALSE(Request(AdsType::Energy));
    // An interstitial is not held back by the limit on rewarded adverts.
    EXPECT_TRUE(Request(AdsType::GamePause));
    WatchAdvert();
    EXPECT_THAT(results, ElementsAre("none", "ended true"));
    EXPECT_THAT(TakeSteps(), ElementsAre("video_ads_available rewarded get_energy not_available",
                                         "video_ads_available interstitial game_pause success",
                                         "video_ads_started interstitial game_pause start",
                                         "video_ads_watch interstitial interstitial watched"));

    Away(0.1);
    EXPECT_TRUE(Request(AdsType::Energy));
    // The count was cleared when the window ended, and the advert now on screen is added only once
    // it has been watched.
    EXPECT_EQ(Ads().Model().AdsCounter, 0);
}

TEST_F(AdsTest, InterstitialsWaitAfterTheStartAndAfterAnyAdvert)
{
    Run(29);
    EXPECT_FALSE(Ads().ShowInterstitial());
    // A refusal that comes from the timing is not reported at all, unlike one caused by the limit.
    EXPECT_THAT(TakeSteps(), IsEmpty());
    Run(2);
    EXPECT_TRUE(Ads().ShowInterstitial());
    Run(1);
    Get<HouseAds>().Close();
    Run(1);
    EXPECT_TRUE(Get<HouseAds>().IsShowing()) << "it cannot be closed before its countdown ends";
    WatchAdvert();

    Run(50);
    EXPECT_FALSE(Ads().ShowInterstitial());
    // The rewarded advert starts the delay again. After the next 59 seconds more than 100 have
    // passed since the interstitial, yet another one is still refused.
    RewardedAdRequest request(Ads(), AdsType::Hint);
    request.Show([](bool) {});
    WatchAdvert();
    Run(59);
    EXPECT_FALSE(Ads().ShowInterstitial());
    Run(2);
    EXPECT_TRUE(Ads().ShowInterstitial());
}

TEST_F(AdsTest, AnAdvertThatCannotBeDisplayedEndsInFalseAndIsLoadedAgain)
{
    Request(AdsType::GamePause);
    // Starting succeeds, but the pause advert already has the screen, so this one ends in false
    // and is reported as canceled. Further down the two change places and the interstitial is the
    // one that fails.
    Request(AdsType::Energy);
    WatchAdvert();
    EXPECT_THAT(TakeSteps(), testing::Contains("video_ads_watch rewarded get_energy canceled"));
    EXPECT_THAT(results, ElementsAre("Energy false", "ended true"));

    results.clear();
    // Long enough for the lost advert to load again and for the 60 seconds between interstitials
    // to pass.
    Run(100);
    EXPECT_TRUE(Request(AdsType::Energy));
    EXPECT_TRUE(Ads().ShowInterstitial());
    WatchAdvert();
    EXPECT_THAT(results, ElementsAre("ended false", "Energy true", "Energy false"));
}

TEST_F(AdsTest, FailedLoadsBackOffAndASuccessStartsOver)
{
    std::vector<long> waits;
    double lastFailure = 0;
    Get<HouseAds>().Rewarded().LoadFailed.Subscribe(&listener, [&] {
        // Stores the time of this failure and measures from the one before it, rounded to whole
        // seconds.
        waits.push_back(std::lround(Clock::GameTime() - std::exchange(lastFailure, Clock::GameTime())));
    });
    const auto failFor = [&](double seconds) {
        Request(AdsType::Hint);
        Get<DesktopDevice>().SetReachable(false);
        WatchAdvert(false);
        // Drops the failure that came right after closing, so the list begins with the first
        // retry.
        waits.clear();
        Run(seconds);
        EXPECT_FALSE(Request(AdsType::Hint));
        Get<DesktopDevice>().SetReachable(true);
        // Longer than the greatest wait of 64 seconds, so a retry is sure to fall within it and to
        // succeed.
        Run(65);
    };

    failFor(200);
    // The wait doubles up to 64 and then stays there. These seven add up to 190 seconds, and the
    // next would come after 254, beyond the 200 that were run.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    failFor(7);
    EXPECT_THAT(waits, ElementsAre(2, 4));
}

TEST_F(AdsTest, RevenueReachesThreeServices)
{
    Get<HouseAds>().Banner().RevenuePaid.Raise({0.0012, "net", "unit", "banner"});

    // One payment becomes four events, and they are compared in the order in which they were sent.
    EXPECT_THAT(TakeEventTexts(),
                ElementsAre(R"(ad_impression {"ad_platform":"house","ad_source":"net","ad_unit_name":"unit",)"
                            R"("ad_format":"banner","value":0.0012,"currency":"USD"})",
                            R"(purchase {"value":0.0012,"content_type":"banner","content_id":"net","currency":"USD"})",
                            R"(purchase_log {"value":0.0012,"currency":"USD","num_items":1,)"
                            R"("content_type":"ad_revenue","content_id":"net"})",
                            R"(ad_revenue {"monetization_network":"net","mediation_network":"house","currency":"USD",)"
                            R"("revenue":0.0012,"adUnitIdentifier":"unit","location":"banner"})"));
}

TEST_F(AdsTest, NoKeyOrIdIsWrittenAnywhere)
{
    Request(AdsType::Hint);
    WatchAdvert();
    Ads().HideBanner();
    Quit();

    // Shows that the log really covers the adverts, since a search in an empty file would find
    // nothing either. The keys set for this fixture share the word that is searched for below.
    EXPECT_THAT(data.Read("tuckaway.log"), testing::HasSubstr("InitializeBannerAds"));
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
        EXPECT_EQ(data.Read(file.path().filename()).find("secret"), std::string::npos) << file;
    }
}

// Both clients ask for the same type of advert, so the type alone cannot tell whose result it is.
// A refused request hears nothing, not even the result of the advert that was in its way.
TEST_F(AdsTest, AClientHearsOnlyTheFirstResultOfAnAdvertThatItStarted)
{
    RewardedAdRequest shop(Ads(), AdsType::Energy);
    RewardedAdRequest popup(Ads(), AdsType::Energy);
    std::vector<std::string> heard;
    const auto as = [&heard](const char* client) {
        return [&heard, client](bool rewarded) { heard.push_back(fmt::format("{} {}", client, rewarded)); };
    };

    EXPECT_TRUE(popup.Show(as("popup")).Result());
    EXPECT_FALSE(popup.Show(as("second tap")).Result());
    EXPECT_FALSE(shop.Show(as("refused shop")).Result());
    // A result for another type, raised while the popup waits, must not be taken for its own.
    Ads().OnShowRewardedAds.Raise(AdsType::Hint, false);
    WatchAdvert();
    EXPECT_TRUE(shop.Show(as("shop")).Result());
    WatchAdvert(false);

    EXPECT_THAT(heard, ElementsAre("popup true", "shop false"));
}

}  // namespace
}  // namespace tuckaway
