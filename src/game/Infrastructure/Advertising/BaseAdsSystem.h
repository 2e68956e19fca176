#pragma once

#include "engine/core/Object.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"

#include <string>

namespace tuckaway {

class GameConfiguration;
class TimeService;

/// The advert rules that hold whoever supplies the adverts: the cap on rewarded ones, and the interstitial delay.
class BaseAdsSystem : public Object, public IAdsSystem {
public:
    BaseAdsSystem(GameConfiguration& gameConfig, TimeService& timeService);

    virtual std::string GameId() const = 0;
    virtual std::string AdsName() const = 0;

    Task<bool> ShowAdsFor(AdsType) override { co_return false; }
    void ShowStartInterstitial(bool needShow) override;
    void ShowBanner() override {}
    void HideBanner() override {}

    const AdsModel& Model() const override { return _model; }
    void SetModel(AdsModel model) override { _model = model; }

    void ClearInterstitialTime() override;
    bool AdsAvailable() override;
    bool InterstitialAvailable() override { return true; }
    void LoadAds() override {}

protected:
    /// Whether enough time has passed since the start, and since the last advert.
    bool IsInterstitialDue() const;
    void CountRewardedView();
    void OnShowRewardedAdsResult(AdsType type, bool result);

    AdsType _currentlyViewingAdType = AdsType::Energy;

private:
    const GameConfiguration& _gameConfig;
    const TimeService& _timeService;
    AdsModel _model;
    bool _startAdsShowed = false;
};

}  // namespace tuckaway
