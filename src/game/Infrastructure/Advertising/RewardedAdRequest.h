#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/Core/AdsType.h"

#include <functional>

namespace tuckaway {

class IAdsSystem;

/// One client's side of the rewarded adverts of one placement. Keep it as a member, so that no result outlives the
/// client:
///
///     RewardedAdRequest _doubleRewardAd{adsSystem, AdsType::OrderDoubleReward};
///     ...
///     if (!co_await _doubleRewardAd.Show([this](bool rewarded) { OnAdResult(rewarded); })) {
///         Close();
///     }
class RewardedAdRequest final : public Object {
public:
    using ResultHandler = std::function<void(bool rewarded)>;

    RewardedAdRequest(IAdsSystem& adsSystem, AdsType placement);

    /// Answers at once whether an advert was started. If so, `onResult` is called exactly once, later, and a reward
    /// has by then restarted the interstitial delay. If not, it is never called.
    Task<bool> Show(ResultHandler onResult);

private:
    void OnShowRewardedAds(AdsType placement, bool rewarded);

    IAdsSystem& _adsSystem;
    AdsType _placement;
    ResultHandler _onResult;
};

}  // namespace tuckaway
