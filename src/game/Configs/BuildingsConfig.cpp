/*
 * Pairs buildings and their parts with their authored names, and finds the building of a given
 * character.
 */
#include "game/Configs/BuildingsConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void BuildingPart::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("Cost", Cost);
    fields("Name", Name);
}

void BuildingConfig::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Parts", Parts);
}

void BuildingsConfig::Describe(Fields& fields)
{
    fields("_buildingsConfigs", _buildingsConfigs);
}

// The result points into _buildingsConfigs, or is null once the error is logged, so check it
// before reading Parts.
const BuildingConfig* BuildingsConfig::GetConfig(CharacterId characterId) const
{
    const BuildingConfig* building = FindFirst(_buildingsConfigs, &BuildingConfig::CharacterId, characterId);
    if (!building) {
        Log::Error("Couldn't find building value - building for character {}", characterId);
    }
    return building;
}

}  // namespace tuckaway
