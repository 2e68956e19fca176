#include "game/Infrastructure/Advertising/IAdsSystem.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void AdsModel::Describe(Fields& fields)
{
    fields("AdsCounter", AdsCounter);
    fields("InterstitialTime", InterstitialTime);
    fields("RewardedTime", RewardedTime);
}

}  // namespace tuckaway
