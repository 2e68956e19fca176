/*
 * Decides from the clock, the configuration and the saved model whether an advert may be shown,
 * and leaves the showing to subclasses. Changes made here raise Changed so that the model gets
 * saved; SetModel raises nothing.
 */
#include "game/Infrastructure/Advertising/BaseAdsSystem.h"

#include "engine/core/Log.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Core/NumberRanges.h"
#include "game/Infrastructure/TimeService/TimeService.h"

namespace tuckaway {

BaseAdsSystem::BaseAdsSystem(GameConfiguration& gameConfig, TimeService& timeService)
    : _gameConfig(gameConfig), _timeService(timeService)
{}

void BaseAdsSystem::ShowStartInterstitial(bool needShow)
{
    if (needShow && !_startAdsShowed) {
        ShowInterstitial();
    }
    // Set even when nothing was shown, so only the first call can show one.
    _startAdsShowed = true;
}

void BaseAdsSystem::ClearInterstitialTime()
{
    _model.InterstitialTime = _timeService.UtcNow();
    Changed.Raise();
}

bool BaseAdsSystem::AdsAvailable()
{
    const DateTime now = _timeService.UtcNow();
    // Asking has an effect: a window of, say, 4 hours starts at the first question after the old
    // one ran out, not at the first advert watched.
    if ((now - _model.RewardedTime).TotalHours() >= _gameConfig.AdsTryTime()) {
        _model.RewardedTime = now;
        _model.AdsCounter = 0;
        Changed.Raise();
        return true;
    }
    return _model.AdsCounter < _gameConfig.AdsTryCount();
}

bool BaseAdsSystem::IsInterstitialDue() const
{
    const DateTime now = _timeService.UtcNow();
    return (now - _timeService.UtcStartTime()).TotalSeconds() >= _gameConfig.AdsStartTime() &&
           (now - _model.InterstitialTime).TotalSeconds() >= _gameConfig.AdsDelayTime();
}

void BaseAdsSystem::CountRewardedView()
{
    AddToCount(_model.AdsCounter, 1);
    Changed.Raise();
}

void BaseAdsSystem::OnShowRewardedAdsResult(AdsType type, bool result)
{
    Log::Info("REWARD");
    OnShowRewardedAds.Raise(type, result);
}

}  // namespace tuckaway
