#pragma once

#include "engine/core/DateTime.h"

namespace tuckaway {

class Fields;

/// The save block "TournamentsData".
struct TournamentsData {
    /// How many tournaments have started.
    int CurrentTournamentId = 0;
    DateTime StartTime;
    /// The default date until the first tournament ends.
    DateTime EndTime;
    bool Active = false;
    /// Whether the running tournament's start page was shown.
    bool FirstOpened = false;
    /// A tournament has ended, and the player has not confirmed that yet.
    bool NotFinished = false;
    /// How many normal and premium rewards are claimed. Each row is claimed in order.
    int CollectedRewardChainId = 0;
    int CollectedVipRewardChainId = 0;
    /// Into the configured item kinds.
    int ItemIndex = -1;
    /// Claiming a normal reward takes its step's items off this.
    int ItemsCollect = 0;
    /// When the player reached the level for tournaments.
    DateTime ActivateTime;
    bool TournamentsActivated = false;

    void Describe(Fields& fields);
};

}  // namespace tuckaway
