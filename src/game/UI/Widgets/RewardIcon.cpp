/*
 * Shows one of five icon nodes according to the reward type, by setting the active state of each
 * node on every call.
 */
#include "game/UI/Widgets/RewardIcon.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void RewardIcon::Describe(Fields& fields)
{
    fields("_gems", _gems);
    fields("_energy", _energy);
    fields("_bulb", _bulb);
    fields("_compass", _compass);
    fields("_magnet", _magnet);
}

void RewardIcon::PrepareIcon(CurrencyDataType rewardType)
{
    // No earlier state matters, so an icon can be prepared again for another reward. A type that
    // matches none of the five hides them all.
    _gems->SetActive(rewardType == CurrencyDataType::Gems);
    _energy->SetActive(rewardType == CurrencyDataType::Energy);
    _bulb->SetActive(rewardType == CurrencyDataType::Bulb);
    _compass->SetActive(rewardType == CurrencyDataType::Compass);
    _magnet->SetActive(rewardType == CurrencyDataType::Magnet);
}

TUCKAWAY_COMPONENT(RewardIcon);

}  // namespace tuckaway
