/*
 * Maps the tournament record to its save keys. Changing a key string cuts off the values saved
 * under it. ItemIndex is -1 before the first tournament, so zero is not its lowest valid value,
 * and it is described with its own kind of number.
 */
#include "game/Progression/Tournaments/TournamentsData.h"

#include "engine/data/Fields.h"
#include "game/Core/SaveChecks.h"

namespace tuckaway {

void TournamentsData::Describe(Fields& fields)
{
    SavedNumber(fields, "CurrentTournamentId", CurrentTournamentId);
    fields("StartTime", StartTime);
    fields("EndTime", EndTime);
    fields("Active", Active);
    fields("FirstOpened", FirstOpened);
    fields("NotFinished", NotFinished);
    SavedNumber(fields, "CollectedRewardChainId", CollectedRewardChainId);
    SavedNumber(fields, "CollectedVipRewardChainId", CollectedVipRewardChainId);
    SavedNumber(fields, "ItemIndex", ItemIndex, "saved index");
    SavedNumber(fields, "ItemsCollect", ItemsCollect, "saved debt");
    fields("ActivateTime", ActivateTime);
    fields("TournamentsActivated", TournamentsActivated);
}

}  // namespace tuckaway
