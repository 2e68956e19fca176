/*
 * Picks one client's result out of an event that all placements share: Show stores the handler,
 * and the event takes it out and calls it.
 */
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"

#include "game/Infrastructure/Advertising/IAdsSystem.h"

#include <utility>

namespace tuckaway {

RewardedAdRequest::RewardedAdRequest(IAdsSystem& adsSystem, AdsType placement)
    : _adsSystem(adsSystem), _placement(placement)
{
    _adsSystem.OnShowRewardedAds.Subscribe(this, &RewardedAdRequest::OnShowRewardedAds);
}

Task<bool> RewardedAdRequest::Show(ResultHandler onResult)
{
    // Stored before the advert is started, so that even a very early result finds its handler.
    ResultHandler earlier = std::exchange(_onResult, std::move(onResult));
    const bool started = co_await _adsSystem.ShowAdsFor(_placement);
    if (!started) {
        // Usually there is none. After a double tap, the first tap's advert is still owed its result.
        _onResult = std::move(earlier);
    }
    co_return started;
}

void RewardedAdRequest::OnShowRewardedAds(AdsType placement, bool rewarded)
{
    if (placement != _placement || !_onResult) {
        return;
    }
    // Emptied before the call, so `onResult` may call Show again without losing the new handler.
    const ResultHandler onResult = std::exchange(_onResult, nullptr);
    if (rewarded) {
        _adsSystem.ClearInterstitialTime();
    }
    onResult(rewarded);
}

}  // namespace tuckaway
