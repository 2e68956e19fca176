/*
 * Answers what a player level opens, and at which level something opens, by scanning the rows of
 * the level table. Queries about one level find its row through `FindPlayerXpLevel`, while those
 * about progress gather over the rows up to or above a level. In a row, 0 stands for no character
 * or no location, and the gathering queries skip it. Returned row pointers lead into
 * `_playerXpLevels` and last as long as that vector stays unchanged.
 */
#include "game/Configs/PlayerConfigTown.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

#include <limits>
#include <optional>

namespace tuckaway {

void PlayerXPLevelTown::Describe(Fields& fields)
{
    fields("Level", Level);
    fields("Spend", Spend);
    fields("OrdersQueueLength", OrdersQueueLength);
    fields("CharacterId", CharacterId);
    fields("Energy", Energy);
    fields("Crystals", Crystals);
    fields("Lamp", Lamp);
    fields("Compass", Compass);
    fields("Magnet", Magnet);
    fields("OpenLocation", OpenLocation);
    fields("OpenSubLocation", OpenSubLocation);
}

void PlayerConfigTown::Describe(Fields& fields)
{
    fields("_playerXpLevels", _playerXpLevels);
}

const PlayerXPLevelTown* PlayerConfigTown::GetPlayerXpLevel(int level) const
{
    const PlayerXPLevelTown* row = FindPlayerXpLevel(level);
    if (!row) {
        Log::Error("ERROR TRY GET PLAYER XP LEVEL CONFIG FOR ID {}", level);
    }
    return row;
}

const PlayerXPLevelTown* PlayerConfigTown::FindPlayerXpLevel(int level) const
{
    return FindFirst(_playerXpLevels, &PlayerXPLevelTown::Level, level);
}

// 0 means either that nobody moves in at this level or that the level has no row; the second case
// is also logged.
int PlayerConfigTown::GetAvailableCharacterId(int level) const
{
    const PlayerXPLevelTown* row = GetPlayerXpLevel(level);
    return row ? row->CharacterId : 0;
}

std::map<CharacterId, int> PlayerConfigTown::GetCharactersLevels() const
{
    std::map<CharacterId, int> levels;
    for (const PlayerXPLevelTown& row : _playerXpLevels) {
        if (row.CharacterId != 0) {
            // `emplace` does not overwrite, so a character named in several rows keeps the level
            // of the first one, in agreement with `GetCharacterlevel`.
            levels.emplace(static_cast<CharacterId>(row.CharacterId), row.Level);
        }
    }
    return levels;
}

int PlayerConfigTown::GetCharacterlevel(CharacterId characterId) const
{
    const auto* row = FindFirst(_playerXpLevels, &PlayerXPLevelTown::CharacterId, static_cast<int>(characterId));
    return row ? row->Level : 0;
}

CharacterId PlayerConfigTown::GetNextCharacterId(int level) const
{
    return GetNextCharacterAndLevel(level).first;
}

std::pair<CharacterId, int> PlayerConfigTown::GetNextCharacterAndLevel(int level) const
{
    const PlayerXPLevelTown* next = nullptr;
    for (const PlayerXPLevelTown& row : _playerXpLevels) {
        // The rows need not be sorted: from level 4, with characters at 9 and then 6, the row of 6
        // wins. On equal levels the earlier row stays.
        if (row.CharacterId != 0 && row.Level > level && (!next || row.Level < next->Level)) {
            next = &row;
        }
    }
    return next ? std::pair(static_cast<CharacterId>(next->CharacterId), next->Level) : std::pair(CharacterId::Hero, 0);
}

std::vector<LevelId> PlayerConfigTown::GetLevelIdsByPLayerLevel(int playerLevel) const
{
    std::vector<LevelId> locations;
    for (const PlayerXPLevelTown& row : _playerXpLevels) {
        if (row.Level <= playerLevel && row.OpenLocation != 0) {
            AddOnce(locations, static_cast<LevelId>(row.OpenLocation));
        }
    }
    return locations;
}

int PlayerConfigTown::GetSubLocationByLocationLevelId(LevelId levelId, int playerLevel) const
{
    // Stays empty until a row matches, so that a stored sub-level is told apart from the fallback
    // of 1. If rows open sub-level 1 at level 2 and 3 at level 5, player level 4 gets 1 and level
    // 6 gets 3.
    std::optional<int> highest;
    for (const PlayerXPLevelTown& row : _playerXpLevels) {
        if (row.Level <= playerLevel && row.OpenLocation == static_cast<int>(levelId)) {
            highest = std::max(highest.value_or(row.OpenSubLocation), row.OpenSubLocation);
        }
    }
    return highest.value_or(1);
}

int PlayerConfigTown::GetSubLocationMaxByLocationLevelId(LevelId levelId) const
{
    // The largest int lets every row pass the level test.
    return GetSubLocationByLocationLevelId(levelId, std::numeric_limits<int>::max());
}

LevelId PlayerConfigTown::GetUnlockedLocationByLevelId(int playerLevelId) const
{
    const PlayerXPLevelTown* row = FindPlayerXpLevel(playerLevelId);
    const auto location = static_cast<LevelId>(row ? row->OpenLocation : 0);
    // A row may name a location again just to raise its sub-level; that is no new opening and
    // gives `None`. A missing row or a 0 comes back as the `LevelId` of value 0, since the list of
    // earlier locations leaves zeros out.
    return Contains(GetLevelIdsByPLayerLevel(playerLevelId - 1), location) ? LevelId::None : location;
}

}  // namespace tuckaway
