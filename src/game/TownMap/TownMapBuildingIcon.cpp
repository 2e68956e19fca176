/*
 * Fills the sign over a character's building from its data and tells the caller by a number which
 * state it found.
 */
#include "game/TownMap/TownMapBuildingIcon.h"

#include "engine/scene/Authoring.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

void TownMapBuildingIcon::Describe(Fields& fields)
{
    TownMapIconBase::Describe(fields);
    fields("_upgradeIcon", _upgradeIcon);
    fields("_left", _left);
    fields("_charactersCard", _charactersCard);
}

int TownMapBuildingIcon::Init(const BuildingData& data, int unlockLevel)
{
    // StadyId 0 means that nothing is bought yet: an open building then shows the key, and with
    // any other id the upgrade icon below.
    ShowState(data.State, data.Progress, unlockLevel, data.StadyId == 0);
    if (data.State == BuildingState::Full) {
        Hide();
        return -1;
    }

    const bool open = data.State != BuildingState::Locked;
    // Not reached for a full building, whose sign is hidden as a whole.
    _upgradeIcon->SetActive(open && data.StadyId != 0);
    _left->SetActive(open && data.CharacterId != CharacterId::Hero);
    _charactersCard->SetCharacter(data.CharacterId);
    return open ? 1 : 0;
}

TUCKAWAY_COMPONENT(TownMapBuildingIcon);

}  // namespace tuckaway
