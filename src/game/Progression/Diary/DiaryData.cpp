/*
 * Names the saved fields of the diary block and of each character's card in it.
 */
#include "game/Progression/Diary/DiaryData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void CharacterDiaryData::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("IsNew", IsNew);
    SavedNumber(fields, "CompleteOrdersCount", CompleteOrdersCount);
    SavedNumber(fields, "LastTakenRewardsForOrdersCount", LastTakenRewardsForOrdersCount);
    // Whatever is read here, `DiaryModel::SetFromSave` replaces it from the current config.
    fields("NextTakenRewardsForOrdersCount", NextTakenRewardsForOrdersCount);
}

void DiaryData::Describe(Fields& fields)
{
    fields("Datas", Datas);
}

}  // namespace tuckaway
