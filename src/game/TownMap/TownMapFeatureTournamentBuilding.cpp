/*
 * Replaces the staged Init of a feature's building with a plain switch: the clouds go, and the
 * icon is there only in the Full state.
 */
#include "game/TownMap/TownMapFeatureTournamentBuilding.h"

#include "engine/scene/Authoring.h"
#include "game/TownMap/CoveringClouds.h"
#include "game/TownMap/TownMapFeatureBuildingIcon.h"

namespace tuckaway {

Task<> TownMapFeatureTournamentBuilding::Init(BuildingFeatureData data, bool, bool)
{
    _currentData = data;
    _clouds->Hide();
    if (Is(BuildingState::Full)) {
        // The level 0 is never displayed, as ShowState returns for Full before it writes one.
        _icon->Init(data, 0);
        _icon->Show();
    } else {
        _icon->Hide();
    }
    co_return;
}

void TownMapFeatureTournamentBuilding::IconOnOnButtonClicked()
{
    // The base would take a tap in any unlocked state, so the stricter test stands here.
    if (Is(BuildingState::Full)) {
        TownMapFeatureBuilding::IconOnOnButtonClicked();
    }
}

TUCKAWAY_COMPONENT(TownMapFeatureTournamentBuilding);

}  // namespace tuckaway
