/*
 * Hands a reward on to `PlayerInfo::AddReward`, spreading the two analytics texts over its named
 * parameters.
 */
#include "game/Progression/PayReward.h"

#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

namespace tuckaway {

bool PayReward(PlayerInfo& playerInfo, const ShopPurchaseData& reward, const std::string& source,
               const std::string& detail)
{
    // Energy already carries `source` as its category, so its description is the `detail`; other
    // kinds are described by `source`.
    return playerInfo.AddReward(reward, {.description = reward.DataType == CurrencyDataType::Energy ? detail : source,
                                         .gemsItem = source,
                                         .gemsDescription = detail,
                                         .energyCategory = source});
}

}  // namespace tuckaway
