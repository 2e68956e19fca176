/*
 * Describes the level records for the data layer and finds one by location and sub-level together.
 */
#include "game/Configs/LevelsConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace tuckaway {

void FieldColorScheme::Describe(Fields& fields)
{
    fields("grassColor", grassColor);
    fields("pathsColor", pathsColor);
}

void LevelConfig::Describe(Fields& fields)
{
    fields("LevelId", LevelId);
    fields("SubLevelId", SubLevelId);
    fields("OrderCardIconSprite", OrderCardIconSprite);
    fields("NameId", NameId);
    fields("colorScheme", colorScheme);
}

void LevelsConfig::Describe(Fields& fields)
{
    fields("_levels", _levels);
}

// The pointers lead into _levels itself, so changes made through them reach the records. They hold
// only while the vector is neither resized nor replaced.
std::vector<AuthoredSprite*> LevelsConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (LevelConfig& level : _levels) {
        sprites.push_back(&level.OrderCardIconSprite);
    }
    return sprites;
}

// Searches in list order, so the first of two equal pairs wins. A miss is logged and returns null,
// which callers have to check for.
const LevelConfig* LevelsConfig::GetLevelConfig(LevelId id, int subLevel) const
{
    for (const LevelConfig& level : _levels) {
        if (level.LevelId == id && level.SubLevelId == subLevel) {
            return &level;
        }
    }
    Log::Error("CANT GET LEVEL CONFIG BY ID - {} {}", id, subLevel);
    return nullptr;
}

}  // namespace tuckaway
