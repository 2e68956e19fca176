#pragma once

#include "game/TownMap/TownMapFeatureBuilding.h"

namespace tuckaway {

/// It stands from the start and is never bought. It has an icon, and takes taps, only while there is a tournament.
class TownMapFeatureTournamentBuilding final : public TownMapFeatureBuilding {
public:
    Task<> Init(BuildingFeatureData data, bool initial, bool levelUp) override;
    void IconOnOnButtonClicked() override;
};

}  // namespace tuckaway
