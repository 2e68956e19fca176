#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"

#include <string>

namespace tuckaway {

struct AdImpression {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
};

/// Interstitial or rewarded adverts. One is loaded at a time, and showing it uses it up. A show ends in either `Hidden`
/// or `DisplayFailed`.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<> Clicked;
    Event<AdImpression> RevenuePaid;
    /// Rewarded adverts only, and before `Hidden`.
    Event<> RewardReceived;
    Event<> Hidden;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// A banner is made hidden.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual void Create(const std::string& adUnitId, BannerPosition position, Color background) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;

    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Clicked;
    Event<> Expanded;
    Event<> Collapsed;
    Event<AdImpression> RevenuePaid;
};

/// The service that supplies adverts. Its events come on the main thread, never from within the call that caused them.
class IAdMediation {
public:
    struct Setup {
        std::string sdkKey;
        std::string userId;
        bool verboseLogging = false;
    };

    virtual ~IAdMediation() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(const Setup& setup) = 0;

    virtual IFullScreenAds& Interstitial() = 0;
    virtual IFullScreenAds& Rewarded() = 0;
    virtual IBannerAds& Banner() = 0;

    Event<> Initialized;
};

}  // namespace tuckaway
