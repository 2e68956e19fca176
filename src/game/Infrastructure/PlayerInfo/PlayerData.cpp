/*
 * Lists the saved fields of the player's data and settings under the keys they have in the save.
 * The keys are part of the save format, odd spellings included: renaming one would cut existing
 * saves off from their value. Stocks and counts go through SavedNumber, other fields are passed on
 * as they are.
 */
#include "game/Infrastructure/PlayerInfo/PlayerData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void BoostersData::Describe(Fields& fields)
{
    SavedNumber(fields, "HintCount", HintCount);
    SavedNumber(fields, "CompasCount", CompasCount);
    SavedNumber(fields, "MagnetCount", MagnetCount);
}

void PlayerData::Describe(Fields& fields)
{
    SavedNumber(fields, "PlayerLevel", PlayerLevel);
    fields("LevelId", LevelId);
    // Kept out of SavedNumber because -1 is a legitimate sub-level, not a stock that has gone
    // negative.
    fields("SubLevel", SubLevel);
    fields("LevelType", LevelType);
    SavedNumber(fields, "Coins", Coins);
    SavedNumber(fields, "Gems", Gems);
    SavedNumber(fields, "Energy", Energy, "saved energy");
    SavedNumber(fields, "XP", XP);
    SavedNumber(fields, "MoneySpend", MoneySpend);
    fields("Boosters", Boosters);
    fields("SaveTime", SaveTime);
    fields("StartTime", StartTime);
    fields("PriceStartTime", PriceStartTime);
    SavedNumber(fields, "PriceDayCount", PriceDayCount);
    fields("EntranceTargetId", EntranceTargetId);
    fields("AlternaitiveLocatonGenerationUsed", AlternaitiveLocatonGenerationUsed);
    SavedNumber(fields, "AlternaitiveLocatonGenerationPlayerLevel", AlternaitiveLocatonGenerationPlayerLevel);
}

void SettingsData::Describe(Fields& fields)
{
    fields("PushNotificatorPopupShown", PushNotificatorPopupShown);
}

}  // namespace tuckaway
