/*
 * Both answers are worked out from the configuration on each call, with nothing cached here.
 */
#include "game/Configs/InterstitialPolicy.h"

#include "game/Configs/GameConfiguration.h"

namespace tuckaway {

bool InterstitialPolicy::IsTimedAt(InterstitialTiming timing) const
{
    // A switch value other than 0 or 1 matches neither moment.
    return _configuration.ShowInterAfterOrder1OrBefore0() == static_cast<int>(timing);
}

bool InterstitialPolicy::Allows(InterstitialTiming timing, int completedOrders) const
{
    // The comparison is strict: a threshold of 3 refuses three completed orders and allows four.
    return IsTimedAt(timing) && _configuration.ShowInterAfterOrder() < static_cast<float>(completedOrders);
}

}  // namespace tuckaway
