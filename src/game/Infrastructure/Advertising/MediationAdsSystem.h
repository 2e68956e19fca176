/*
 * Declares one advert system for two platforms, whose classes differ only in the member pointer
 * that picks their ad unit ids out of the shared keys. Interstitial and rewarded adverts are
 * described by the same record, so the loading, retry, start and event methods take that record
 * instead of existing twice. The services are held by reference and have to outlive the system.
 */
#pragma once

#include "game/Infrastructure/Advertising/BaseAdsSystem.h"
#include "platform/ServiceKeys.h"

#include <string_view>

namespace tuckaway {

class AnalyticsService;
class IAdMediation;
class IDevice;
class IFullScreenAds;
class ISocialNetwork;
struct AdImpression;

/// The adverts of a mediation service, which it starts at once. It keeps one interstitial and one rewarded advert
/// loaded, and reports every step and all revenue.
class MediationAdsSystem : public BaseAdsSystem {
public:
    std::string GameId() const override { return _keys.mediationSdkKey; }
    std::string AdsName() const override;

    Task<bool> ShowAdsFor(AdsType placement) override;
    bool ShowInterstitial() override;
    // Overridden to do nothing: a caller may ask for an advert at the start, but this system shows
    // none then.
    void ShowStartInterstitial(bool) override {}
    void HideBanner() override;
    bool InterstitialAvailable() override;

protected:
    // A pointer to member names a set of ids without needing the object: with
    // `&ServiceKeys::android`, `keys.*adUnitIds` is `keys.android`.
    MediationAdsSystem(AdUnitIds ServiceKeys::* adUnitIds, ServiceKeys& keys, IAdMediation& mediation,
                       ISocialNetwork& socialNetwork, IDevice& device, AnalyticsService& analyticsService,
                       GameConfiguration& gameConfig, TimeService& timeService);

private:
    /// One of the two full-screen formats.
    struct Format {
        IFullScreenAds& ads;
        std::string adUnitId;
        // Only a view, so the text behind it has to live as long as the record; a string literal
        // does.
        std::string_view adType;
        /// Failed loads in a row.
        int retryAttempt = 0;

        void Load() const;
        bool IsReady() const;
    };

    void KeepLoaded(Format& format);
    // The task may still be waiting after its caller has returned, so `format` has to point to a
    // record that stays, such as `_interstitial` or `_rewarded`, not to a local copy.
    Task<> RetryLoad(Format* format);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    bool ShowRewarded(AdsType placement);
    bool ShowPauseInterstitial();
    void Start(const Format& format, std::string_view placement);

    void SendEvent(const std::string& eventId, const Format& format, std::string_view placement,
                   std::string_view result);
    void SendRewardedWatchEvent(std::string_view result);
    void OnRevenuePaid(const AdImpression& impression);

    const ServiceKeys& _keys;
    IAdMediation& _mediation;
    ISocialNetwork& _socialNetwork;
    const IDevice& _device;
    AnalyticsService& _analyticsService;

    Format _interstitial;
    Format _rewarded;
    std::string _bannerAdUnitId;
    bool _isRewardedShowingNow = false;
};

class AndroidMediationAdsSystem final : public MediationAdsSystem {
public:
    AndroidMediationAdsSystem(ServiceKeys& keys, IAdMediation& mediation, ISocialNetwork& social, IDevice& device,
                              AnalyticsService& analytics, GameConfiguration& config, TimeService& time)
        : MediationAdsSystem(&ServiceKeys::android, keys, mediation, social, device, analytics, config, time)
    {}
};

class IOSMediationAdsSystem final : public MediationAdsSystem {
public:
    IOSMediationAdsSystem(ServiceKeys& keys, IAdMediation& mediation, ISocialNetwork& social, IDevice& device,
                          AnalyticsService& analytics, GameConfiguration& config, TimeService& time)
        : MediationAdsSystem(&ServiceKeys::ios, keys, mediation, social, device, analytics, config, time)
    {}
};

}  // namespace tuckaway
