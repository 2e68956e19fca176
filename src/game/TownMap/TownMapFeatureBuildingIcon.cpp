/*
 * Switches a feature's sign between its purchase form and its emblem. Init leaves the lock,
 * progress and colours to ShowState of the base, then picks the form by whether the building is
 * Full.
 */
#include "game/TownMap/TownMapFeatureBuildingIcon.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void TownMapFeatureBuildingIcon::Describe(Fields& fields)
{
    TownMapIconBase::Describe(fields);
    fields("_featureIconBase", _featureIconBase);
    fields("_featureIconFull", _featureIconFull);
    fields("_featureMark", _featureMark);
    fields("_featureCount", _featureCount);
}

int TownMapFeatureBuildingIcon::Init(const BuildingFeatureData& data, int unlockLevel)
{
    Log::Info("INIT FEATURE ICON {} {} {} {}", data.FeatureType, data.State, data.Cost, data.Progress);
    // The key is always asked for, since a feature has a single purchase; ShowState still hides it
    // while locked.
    ShowState(data.State, data.Progress, unlockLevel, true);
    _featureIconBase->SetActive(data.State != BuildingState::Full);
    _featureIconFull->SetActive(data.State == BuildingState::Full);
    // CanClick was refreshed by ShowState above, so this answers for the new data.
    return CanClick() ? 1 : 0;
}

void TownMapFeatureBuildingIcon::UpgradeCounter(int)
{
    _featureMark->SetActive(false);
    _featureCount->SetNumber(0);
}

TUCKAWAY_COMPONENT(TownMapFeatureBuildingIcon);

}  // namespace tuckaway
