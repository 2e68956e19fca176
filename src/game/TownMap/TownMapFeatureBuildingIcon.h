#pragma once

#include "game/TownMap/TownMapIconBase.h"

namespace tuckaway {

/// The sign over a feature's building. Once that is bought, it turns into the feature's emblem.
class TownMapFeatureBuildingIcon final : public TownMapIconBase {
public:
    void Describe(Fields& fields) override;

    /// Gives 0 for a locked building, otherwise 1.
    int Init(const BuildingFeatureData& data, int unlockLevel);
    /// The badge stays hidden whatever the count: the lobby's buttons show it.
    void UpgradeCounter(int count);

private:
    Ref<Node> _featureIconBase;
    Ref<Node> _featureIconFull;
    Ref<Node> _featureMark;
    Ref<Text> _featureCount;
};

}  // namespace tuckaway
