#include "game/Infrastructure/Advertising/IAdsSystem.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void AdsModel::Describe(Fields& fields)
{
    fields("AdsCounter", AdsCounter);
    fields("InterstitialTime", InterstitialTime);
    fields("RewardedTime", RewardedTime);
}

bool AdsModel::IsUsable() const
{
    return AreCounts({AdsCounter});
}

}  // namespace tuckaway
