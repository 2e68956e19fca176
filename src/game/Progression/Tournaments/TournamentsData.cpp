#include "game/Progression/Tournaments/TournamentsData.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void TournamentsData::Describe(Fields& fields)
{
    fields("CurrentTournamentId", CurrentTournamentId);
    fields("StartTime", StartTime);
    fields("EndTime", EndTime);
    fields("Active", Active);
    fields("FirstOpened", FirstOpened);
    fields("NotFinished", NotFinished);
    fields("CollectedRewardChainId", CollectedRewardChainId);
    fields("CollectedVipRewardChainId", CollectedVipRewardChainId);
    fields("ItemIndex", ItemIndex);
    fields("ItemsCollect", ItemsCollect);
    fields("ActivateTime", ActivateTime);
    fields("TournamentsActivated", TournamentsActivated);
}

}  // namespace tuckaway
