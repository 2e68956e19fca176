/*
 * Shows adverts through the mediation library and turns its callbacks into the game's events and
 * analytics. Once the mediation is initialized, an interstitial and a rewarded advert are kept
 * loaded: each is loaded again after it closes or fails to display, and a failed load is retried
 * after a growing delay. A request passes through Start, which only begins the advert; the outcome
 * comes through the handlers. Those learn which placement a rewarded advert was for from
 * _currentlyViewingAdType, the state that request and result share.
 */
#include "game/Infrastructure/Advertising/MediationAdsSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

#include <algorithm>
#include <map>

namespace tuckaway {

namespace {

// Caps the delay between load attempts at 1 << 6 = 64.
constexpr int MaxBackOffExponent = 6;
constexpr std::string_view InterstitialPlacement = "interstitial";
constexpr const char* Dollars = "USD";

/// What analytics calls a placement when it is asked for, and when it is watched.
struct PlacementNames {
    std::string_view request;
    std::string_view watch;
};

// Read with at(), which throws for a missing key, so an AdsType that can be asked for needs an
// entry here.
const std::map<AdsType, PlacementNames> Placements{
    {AdsType::Energy, {"get_energy", "get_energy"}},
    {AdsType::Hint, {"get_hint", "get_hint"}},
    {AdsType::DailyQuest, {"daily_quest", "get_daily_quest"}},
    {AdsType::DailyQuestAddTime, {"daily_quest_add_time", "get_daily_quest_add_time"}},
    {AdsType::GamePause, {"game_pause", InterstitialPlacement}},
    {AdsType::OrderDoubleReward, {"order_double_reward", "get_order_double_reward"}},
    {AdsType::LevelUpDoubleReward, {"levelup_double_reward", "get_levelup_double_reward"}},
    {AdsType::QuestTimeSkip, {"quest_skip_time", "get_quest_skip_time"}},
};

}  // namespace

void MediationAdsSystem::Format::Load() const
{
    ads.Load(adUnitId);
}

bool MediationAdsSystem::Format::IsReady() const
{
    return ads.IsReady(adUnitId);
}

// The member pointer chooses the set of unit ids in the keys from which all three formats take
// theirs.
MediationAdsSystem::MediationAdsSystem(AdUnitIds ServiceKeys::* adUnitIds, ServiceKeys& keys, IAdMediation& mediation,
                                       ISocialNetwork& socialNetwork, IDevice& device,
                                       AnalyticsService& analyticsService, GameConfiguration& gameConfig,
                                       TimeService& timeService)
    : BaseAdsSystem(gameConfig, timeService), _keys(keys), _mediation(mediation), _socialNetwork(socialNetwork),
      _device(device), _analyticsService(analyticsService),
      _interstitial{mediation.Interstitial(), (keys.*adUnitIds).interstitial, "interstitial"},
      _rewarded{mediation.Rewarded(), (keys.*adUnitIds).rewarded, "rewarded"}, _bannerAdUnitId((keys.*adUnitIds).banner)
{
    // Subscribed before Initialize, so the event is not missed even if it comes during that call.
    _mediation.Initialized.Subscribe(this, [this] {
        InitializeInterstitialAds();
        InitializeRewardedAds();
        InitializeBannerAds();
    });
    _mediation.Initialize(
        {.sdkKey = keys.mediationSdkKey, .userId = device.UniqueIdentifier(), .verboseLogging = true});
}

std::string MediationAdsSystem::AdsName() const
{
    return _mediation.Name();
}

void MediationAdsSystem::KeepLoaded(Format& format)
{
    // A successful load starts the back-off again, so the next failure waits 2 and not the longest
    // delay.
    format.ads.Loaded.Subscribe(this, [&format] { format.retryAttempt = 0; });
    format.ads.LoadFailed.Subscribe(this, [this, &format] { RetryLoad(&format); });
    format.ads.RevenuePaid.Subscribe(this, &MediationAdsSystem::OnRevenuePaid);
    // The first load comes after the subscriptions, so that its result finds a handler.
    format.Load();
}

Task<> MediationAdsSystem::RetryLoad(Format* format)
{
    // Counts before waiting: failures in a row wait 2, 4, 8, 16, 32 and 64, then stay at 64.
    // Without the cap the shift would in the end overflow.
    format->retryAttempt = std::min(format->retryAttempt + 1, MaxBackOffExponent);
    co_await Delay(static_cast<float>(1 << format->retryAttempt));
    format->Load();
}

void MediationAdsSystem::InitializeInterstitialAds()
{
    IFullScreenAds& ads = _interstitial.ads;
    ads.Displayed.Subscribe(this, [this] {
        Log::Info("DISPLAYED INTERSITIAL");
        SendEvent("video_ads_watch", _interstitial, InterstitialPlacement, "watched");
        // The pause advert uses this format too, so it also restarts the delay that
        // ShowInterstitial checks.
        ClearInterstitialTime();
    });
    ads.Clicked.Subscribe(this, [this] {
        Log::Info("CLICKEDINTERSITIAL");
        SendEvent("video_ads_watch", _interstitial, InterstitialPlacement, "clicked");
    });
    ads.Hidden.Subscribe(this, [this] {
        Log::Info("HIDDEN INTERSITIAL");
        // Loading before the event gets the next advert under way before any listener runs.
        _interstitial.Load();
        OnInterstitialEnded.Raise(true);
    });
    ads.DisplayFailed.Subscribe(this, [this] {
        Log::Info("FAILED INTERSITIAL");
        _interstitial.Load();
        OnInterstitialEnded.Raise(false);
    });
    KeepLoaded(_interstitial);
}

void MediationAdsSystem::InitializeRewardedAds()
{
    IFullScreenAds& ads = _rewarded.ads;
    ads.Clicked.Subscribe(this, [this] { SendRewardedWatchEvent("clicked"); });
    // An advert watched to its end brings the reward first and Hidden later, so true is raised and
    // then false. Only this handler counts the view: one closed early takes nothing from the cap.
    ads.RewardReceived.Subscribe(this, [this] {
        SendRewardedWatchEvent("watched");
        OnShowRewardedAdsResult(_currentlyViewingAdType, true);
        CountRewardedView();
    });
    ads.Hidden.Subscribe(this, [this] {
        _rewarded.Load();
        OnShowRewardedAdsResult(_currentlyViewingAdType, false);
    });
    ads.DisplayFailed.Subscribe(this, [this] {
        SendRewardedWatchEvent("canceled");
        OnShowRewardedAdsResult(_currentlyViewingAdType, false);
        _rewarded.Load();
    });
    KeepLoaded(_rewarded);
}

void MediationAdsSystem::InitializeBannerAds()
{
    Log::Info("TEST :: InitializeBannerAds ");
    IBannerAds& banner = _mediation.Banner();
    banner.Create(_bannerAdUnitId, BannerPosition::BottomCenter, Color{});

    const std::pair<Event<>*, const char*> traced[] = {
        {&banner.Loaded, "Loaded"},     {&banner.LoadFailed, "LoadFailed"}, {&banner.Clicked, "Clicked"},
        {&banner.Expanded, "Expanded"}, {&banner.Collapsed, "Collapsed"},
    };
    for (const auto& [event, name] : traced) {
        // The name is captured by value, since the handler outlives the local array; the literal
        // it points to stays valid.
        event->Subscribe(this, [name] { Log::Info("TEST :: OnBannerAd{}Event ", name); });
    }
    banner.RevenuePaid.Subscribe(this, &MediationAdsSystem::OnRevenuePaid);
}

void MediationAdsSystem::HideBanner()
{
    Log::Info("TEST :: HIDE BANNER");
    _mediation.Banner().Hide(_bannerAdUnitId);
}

bool MediationAdsSystem::InterstitialAvailable()
{
    return _interstitial.IsReady();
}

Task<bool> MediationAdsSystem::ShowAdsFor(AdsType placement)
{
    co_return placement == AdsType::GamePause ? ShowPauseInterstitial() : ShowRewarded(placement);
}

bool MediationAdsSystem::ShowRewarded(AdsType placement)
{
    const std::string_view name = Placements.at(placement).request;
    // IsReady is asked first: AdsAvailable may open a new window and change the saved model, which
    // must not happen when there is nothing to show.
    if (!_rewarded.IsReady() || !AdsAvailable()) {
        SendEvent("video_ads_available", _rewarded, name, "not_available");
        NoAvailableAds.Raise();
        return false;
    }
    if (_isRewardedShowingNow) {
        return false;
    }
    _isRewardedShowingNow = true;
    // Stored before Start, because the callbacks carry no placement and read it from here.
    _currentlyViewingAdType = placement;
    Start(_rewarded, name);
    _isRewardedShowingNow = false;
    return true;
}

bool MediationAdsSystem::ShowPauseInterstitial()
{
    const std::string_view name = Placements.at(AdsType::GamePause).request;
    // Not held to IsInterstitialDue, unlike ShowInterstitial, and the lack of an advert is
    // announced through NoAvailableAds.
    if (!_interstitial.IsReady()) {
        SendEvent("video_ads_available", _interstitial, name, "not_available");
        NoAvailableAds.Raise();
        return false;
    }
    _currentlyViewingAdType = AdsType::GamePause;
    Start(_interstitial, name);
    return true;
}

bool MediationAdsSystem::ShowInterstitial()
{
    // Too early is no failure and goes unreported. An advert that was due but not ready is
    // reported to analytics, though not through NoAvailableAds.
    if (!IsInterstitialDue()) {
        return false;
    }
    if (!_interstitial.IsReady()) {
        SendEvent("video_ads_available", _interstitial, InterstitialPlacement, "not_available");
        return false;
    }
    Start(_interstitial, InterstitialPlacement);
    Log::Info("SHOW INTERSITIAL");
    return true;
}

void MediationAdsSystem::Start(const Format& format, std::string_view placement)
{
    SendEvent("video_ads_available", format, placement, "success");
    format.ads.Show(format.adUnitId);
    // Sent as soon as Show returns; whether the advert really appeared is told by Displayed or
    // DisplayFailed.
    SendEvent("video_ads_started", format, placement, "start");
}

void MediationAdsSystem::SendEvent(const std::string& eventId, const Format& format, std::string_view placement,
                                   std::string_view result)
{
    _analyticsService.SendMobileEvent(eventId, {{"ad_type", format.adType},
                                                {"placement", placement},
                                                {"result", result},
                                                {"connection", _device.IsReachable()}});
}

void MediationAdsSystem::SendRewardedWatchEvent(std::string_view result)
{
    // The watch name can differ from the one in the request: DailyQuest is asked for as
    // "daily_quest" and watched as "get_daily_quest".
    SendEvent("video_ads_watch", _rewarded, Placements.at(_currentlyViewingAdType).watch, result);
}

// Runs for paid impressions of all three formats and reports each to the backend, the social
// network and the attribution service. The revenue is labelled as dollars throughout.
void MediationAdsSystem::OnRevenuePaid(const AdImpression& impression)
{
    _analyticsService.SendBackendAnalytics("ad_impression", {{"ad_platform", AdsName()},
                                                             {"ad_source", impression.networkName},
                                                             {"ad_unit_name", impression.adUnitId},
                                                             {"ad_format", impression.adFormat},
                                                             {"value", impression.revenue},
                                                             {"currency", Dollars}});

    _socialNetwork.LogAppEvent(ISocialNetwork::PurchaseEvent, impression.revenue,
                               {{ISocialNetwork::ContentType, impression.adFormat},
                                {ISocialNetwork::ContentId, impression.networkName},
                                {ISocialNetwork::Currency, Dollars}});
    _socialNetwork.LogPurchase(impression.revenue, Dollars,
                               {{ISocialNetwork::NumberOfItems, 1},
                                {ISocialNetwork::ContentType, "ad_revenue"},
                                {ISocialNetwork::ContentId, impression.networkName}});

    _analyticsService.SendAttributionAdAnalytics({{"adUnitIdentifier", impression.adUnitId},
                                                  {"currency", Dollars},
                                                  {"networkName", impression.networkName},
                                                  {"value", fmt::format("{}", impression.revenue)},
                                                  {"location", impression.adFormat}});
}

}  // namespace tuckaway
