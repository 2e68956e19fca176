/*
 * Binds the advert model to its saved fields; renaming a key would cut it off from existing saves.
 */
#include "game/Infrastructure/Advertising/IAdsSystem.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void AdsModel::Describe(Fields& fields)
{
    SavedNumber(fields, "AdsCounter", AdsCounter);
    fields("InterstitialTime", InterstitialTime);
    fields("RewardedTime", RewardedTime);
}

}  // namespace tuckaway
