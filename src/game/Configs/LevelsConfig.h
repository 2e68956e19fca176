#pragma once

#include "engine/core/Color.h"
#include "game/Configs/AuthoredSprite.h"
#include "game/Core/LevelId.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

/// The tint of a level's ground.
struct FieldColorScheme {
    Color grassColor;
    Color pathsColor;

    void Describe(Fields& fields);
};

struct LevelConfig {
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    /// 1 to 3 are played, 0 stands for the location on cards and is the tutorial in the Park, -1 is the drive.
    int SubLevelId = 0;
    AuthoredSprite OrderCardIconSprite;
    /// The text key of the location's name.
    std::string NameId;
    FieldColorScheme colorScheme;

    void Describe(Fields& fields);
};

/// The name, picture and colours of every location and sub-level.
class LevelsConfig final {
public:
    LevelsConfig() = default;
    explicit LevelsConfig(std::vector<LevelConfig> levels) : _levels(std::move(levels)) {}

    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

    const std::vector<LevelConfig>& Levels() const { return _levels; }
    const LevelConfig* GetLevelConfig(LevelId id, int subLevel) const;

private:
    std::vector<LevelConfig> _levels;
};

}  // namespace tuckaway
