/*
 * Brings one character's building in line with its data: first the icon, then the clouds, which
 * fly off once it is no longer locked, and last the stage. `Init` runs for each update and keeps
 * the data for the next comparison and for clicks.
 */
#include "game/TownMap/TownMapBuildingA.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "game/TownMap/CoveringClouds.h"
#include "game/TownMap/TownMapBuildingIcon.h"

namespace tuckaway {
namespace {

constexpr float StageChangesAt = 0.25f;

}  // namespace

void TownMapBuildingA::Describe(Fields& fields)
{
    TownMapBuildingBase::Describe(fields);
    fields("_characterId", _characterId);
    fields("_icon", _icon);
    fields("_colliderBig", _colliderBig);
}

Task<> TownMapBuildingA::Init(BuildingData data, bool initial, bool levelUp)
{
    const bool locked = data.State == BuildingState::Locked;
    if (!initial && levelUp && locked) {
        co_return;
    }
    // Compared before `_currentData` is overwritten, or no change would show.
    const bool anim = _currentData && _currentData->StadyId != data.StadyId;
    _currentData = data;

    if (!initial) {
        _icon->Hide();
    }
    const int result = _icon->Init(data, _unlockLevel);
    // At -1 the icon is not shown but the collider comes on, at 0 it is the other way round, and
    // at 1 both appear.
    needShow = result >= 0;

    // Clears the flag while testing it, so another `Init` during the flight does not start the
    // clouds again.
    if (!locked && std::exchange(_inCloud, false)) {
        if (initial) {
            _clouds->Hide();
        } else {
            Log::Info("CLOUDS FLY {}", _characterId);
            co_await _clouds->Fly();
            if (_characterId == CharacterId::OldWomen) {
                NeedShowTutorialArrow.Raise();
            }
        }
    }

    _colliderBig->SetActive(false);
    co_await (initial ? ShowInitialStage(data.StadyId) : ChangeStage(data.StadyId, anim, StageChangesAt));
    _colliderBig->SetActive(result != 0);
}

void TownMapBuildingA::IconOnOnButtonClicked()
{
    Log::Info("CLICKED");
    if (_icon->CanClick() && _currentData) {
        OnIconClick.Raise(*_currentData, _nameId.key);
    }
}

void TownMapBuildingA::OnStageChanged()
{
    if (needShow) {
        _icon->Show();
    }
}

TUCKAWAY_COMPONENT(TownMapBuildingA);

}  // namespace tuckaway
