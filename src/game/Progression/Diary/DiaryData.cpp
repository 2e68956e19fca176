#include "game/Progression/Diary/DiaryData.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void CharacterDiaryData::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("IsNew", IsNew);
    fields("CompleteOrdersCount", CompleteOrdersCount);
    fields("LastTakenRewardsForOrdersCount", LastTakenRewardsForOrdersCount);
    fields("NextTakenRewardsForOrdersCount", NextTakenRewardsForOrdersCount);
}

void DiaryData::Describe(Fields& fields)
{
    fields("Datas", Datas);
}

}  // namespace tuckaway
