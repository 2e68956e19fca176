/*
 * Names the fields under which the drive quests are saved; a member that is not named here does
 * not survive a reload.
 */
#include "game/Progression/Quests/QuestsData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void CharacterQuestData::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    SavedNumber(fields, "Level", Level, "saved level");
    fields("Active", Active);
    fields("LevelId", LevelId);
    SavedNumber(fields, "CollectedCount", CollectedCount);
    SavedNumber(fields, "NeedCount", NeedCount);
    // Each wait is saved as a flag and a start time, not as an end. The length is added from the
    // configuration when it is checked, so a changed setting also applies to waits already
    // running.
    fields("InDelay", InDelay);
    fields("DelayStartTime", DelayStartTime);
    fields("InWaitNextTry", InWaitNextTry);
    fields("DelayStartNextTry", DelayStartNextTry);
    SavedNumber(fields, "LevelTryCount", LevelTryCount);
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
