#include "game/Progression/ClockCheck.h"

#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/TimeService/TimeService.h"

namespace tuckaway {

Task<int> ClockCheck::Run()
{
    if (_timeService.Initialized()) {
        co_return AlreadySynchronised;
    }
    co_await _timeService.InitializeTime();
    if (!_timeService.Initialized()) {
        co_return Failed;
    }
    // The clock may have jumped past the delay between interstitials.
    _adsSystem.ClearInterstitialTime();
    co_return JustSynchronised;
}

}  // namespace tuckaway
