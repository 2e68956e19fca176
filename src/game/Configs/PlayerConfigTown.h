#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CharacterId.h"
#include "game/Core/LevelId.h"

#include <map>
#include <utility>
#include <vector>

namespace tuckaway {

class Fields;

/// What one player level costs, pays and opens.
struct PlayerXPLevelTown {
    int Level = 0;
    /// The XP from the level below to this one.
    int Spend = 0;
    int OrdersQueueLength = 0;
    /// The `CharacterId` that moves in, or 0.
    int CharacterId = 0;
    /// -1 gives the energy cap.
    int Energy = 0;
    int Crystals = 0;
    int Lamp = 0;
    int Compass = 0;
    int Magnet = 0;
    /// The `LevelId` that opens, or 0, and its highest sub-level from here on.
    int OpenLocation = 0;
    int OpenSubLocation = 0;

    void Describe(Fields& fields);
};

/// The table of player levels.
class PlayerConfigTown final : public CSVPopulableAsset {
public:
    PlayerConfigTown() = default;
    explicit PlayerConfigTown(std::vector<PlayerXPLevelTown> playerXpLevels)
        : _playerXpLevels(std::move(playerXpLevels))
    {}

    void Describe(Fields& fields);

    int LevelsCount() const { return static_cast<int>(_playerXpLevels.size()); }
    /// Logs an error for a level without a row.
    const PlayerXPLevelTown* GetPlayerXpLevel(int level) const;
    /// The same without the error, for asking whether there is a next level.
    const PlayerXPLevelTown* FindPlayerXpLevel(int level) const;

    int GetAvailableCharacterId(int level) const;
    std::map<CharacterId, int> GetCharactersLevels() const;
    int GetCharacterlevel(CharacterId characterId) const;
    /// `Hero` when nobody is left to move in.
    CharacterId GetNextCharacterId(int level) const;
    std::pair<CharacterId, int> GetNextCharacterAndLevel(int level) const;

    /// Each once, in order of first appearance.
    std::vector<LevelId> GetLevelIdsByPLayerLevel(int playerLevel) const;
    /// 1 for a location that is not open.
    int GetSubLocationByLocationLevelId(LevelId levelId, int playerLevel) const;
    int GetSubLocationMaxByLocationLevelId(LevelId levelId) const;
    /// The location that this very level opens for the first time, or `None`.
    LevelId GetUnlockedLocationByLevelId(int playerLevelId) const;

private:
    std::vector<PlayerXPLevelTown> _playerXpLevels;
};

}  // namespace tuckaway
