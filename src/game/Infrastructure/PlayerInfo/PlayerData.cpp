#include "game/Infrastructure/PlayerInfo/PlayerData.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tuckaway {

void BoostersData::Describe(Fields& fields)
{
    fields("HintCount", HintCount);
    fields("CompasCount", CompasCount);
    fields("MagnetCount", MagnetCount);
}

void PlayerData::Describe(Fields& fields)
{
    fields("PlayerLevel", PlayerLevel);
    fields("LevelId", LevelId);
    fields("SubLevel", SubLevel);
    fields("LevelType", LevelType);
    fields("Coins", Coins);
    fields("Gems", Gems);
    fields("Energy", Energy);
    fields("XP", XP);
    fields("MoneySpend", MoneySpend);
    fields("Boosters", Boosters);
    fields("SaveTime", SaveTime);
    fields("StartTime", StartTime);
    fields("PriceStartTime", PriceStartTime);
    fields("PriceDayCount", PriceDayCount);
    fields("EntranceTargetId", EntranceTargetId);
    fields("AlternaitiveLocatonGenerationUsed", AlternaitiveLocatonGenerationUsed);
    fields("AlternaitiveLocatonGenerationPlayerLevel", AlternaitiveLocatonGenerationPlayerLevel);
}

bool PlayerData::IsUsable() const
{
    const int least = std::min({PlayerLevel, Coins, Gems, XP, MoneySpend, Boosters.HintCount, Boosters.CompasCount,
                                Boosters.MagnetCount, PriceDayCount, AlternaitiveLocatonGenerationPlayerLevel});
    return least >= 0 && PlayerLevel < std::numeric_limits<int>::max() && std::isfinite(Energy) && Energy >= 0;
}

void SettingsData::Describe(Fields& fields)
{
    fields("PushNotificatorPopupShown", PushNotificatorPopupShown);
}

}  // namespace tuckaway
