#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "game/Core/CharacterId.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct BuildingPart {
    /// A save holds the id of the last part bought. Ids ascend, but may have gaps.
    int Id = 0;
    /// Coins paid, and XP gained.
    int Cost = 0;
    std::string Name;

    void Describe(Fields& fields);
};

struct BuildingConfig {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// In buying order.
    std::vector<BuildingPart> Parts;

    void Describe(Fields& fields);
};

/// The parts of the characters' buildings in the town.
class BuildingsConfig final : public CSVPopulableAsset {
public:
    BuildingsConfig() = default;
    explicit BuildingsConfig(std::vector<BuildingConfig> buildingsConfigs)
        : _buildingsConfigs(std::move(buildingsConfigs))
    {}

    void Describe(Fields& fields);

    const std::vector<BuildingConfig>& GetConfigs() const { return _buildingsConfigs; }
    const BuildingConfig* GetConfig(CharacterId characterId) const;

private:
    std::vector<BuildingConfig> _buildingsConfigs;
};

}  // namespace tuckaway
