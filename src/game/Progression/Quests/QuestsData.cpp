#include "game/Progression/Quests/QuestsData.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void CharacterQuestData::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Level", Level);
    fields("Active", Active);
    fields("LevelId", LevelId);
    fields("CollectedCount", CollectedCount);
    fields("NeedCount", NeedCount);
    fields("InDelay", InDelay);
    fields("DelayStartTime", DelayStartTime);
    fields("InWaitNextTry", InWaitNextTry);
    fields("DelayStartNextTry", DelayStartNextTry);
    fields("LevelTryCount", LevelTryCount);
}

void QuestsData::Describe(Fields& fields)
{
    fields("CharactersDatas", CharactersDatas);
    fields("LastStartedPlace", LastStartedPlace);
    fields("UsedPlaces", UsedPlaces);
    fields("TeaserCharacterId", TeaserCharacterId);
    fields("Shown", Shown);
    fields("Bought", Bought);
}

}  // namespace tuckaway
