/*
 * Shows a feature's building in one of two looks, 0 before the purchase and 1 after it. Init
 * compares the new data with the stored data to decide whether the clouds fly and the upgrade
 * effect plays. The icon is hidden meanwhile and returns through OnStageChanged, which the base
 * calls once the new look is there.
 */
#include "game/TownMap/TownMapFeatureBuilding.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/LogText.h"
#include "game/TownMap/CoveringClouds.h"
#include "game/TownMap/TownMapFeatureBuildingIcon.h"

namespace tuckaway {
namespace {

constexpr float StageChangesAt = 0.5f;

}  // namespace

void TownMapFeatureBuilding::Describe(Fields& fields)
{
    TownMapBuildingBase::Describe(fields);
    fields("_featureType", _featureType);
    fields("_icon", _icon);
}

Task<> TownMapFeatureBuilding::Init(BuildingFeatureData data, bool initial, bool levelUp)
{
    Log::Info("INIT FEATURE {} {} {} {} {} {}", data.FeatureType, data.State, data.Cost, data.Progress,
              FlagText(initial), FlagText(levelUp));
    // Both are read before _currentData is overwritten, as Is looks only at the stored data.
    // Before the first Init there is none, and both are false.
    const bool wasLocked = Is(BuildingState::Locked);
    const bool wasFull = Is(BuildingState::Full);
    _currentData = data;
    const bool open = !Is(BuildingState::Locked);
    const bool full = Is(BuildingState::Full);
    const int stageId = full ? 1 : 0;
    _icon->Init(data, _unlockLevel);

    if (initial) {
        if (open) {
            _clouds->Hide();
        }
        co_await ShowInitialStage(stageId);
        co_return;
    }

    _icon->Hide();
    if (levelUp && wasLocked && open) {
        Log::Info("CLOUDS FLY {}", _featureType);
        co_await _clouds->Fly();
    }
    // Called even when nothing was bought, because it leads to OnStageChanged, which brings the
    // icon back. The effect plays only on the step into Full.
    co_await ChangeStage(stageId, full && !wasFull, StageChangesAt);
}

void TownMapFeatureBuilding::IconOnOnButtonClicked()
{
    if (_icon->CanClick() && _currentData) {
        OnIconClick.Raise(*_currentData, _nameId.key);
    }
}

void TownMapFeatureBuilding::UpdateFeatureIcon(int count)
{
    _icon->UpgradeCounter(count);
}

void TownMapFeatureBuilding::OnStageChanged()
{
    _icon->Show();
}

TUCKAWAY_COMPONENT(TownMapFeatureBuilding);

}  // namespace tuckaway
