#pragma once

#include "engine/core/Event.h"
#include "game/Progression/TownMapModel/BuildingData.h"
#include "game/TownMap/TownMapBuildingBase.h"

#include <optional>

namespace tuckaway {

class TownMapFeatureBuildingIcon;

/// The building of a side feature. It is bought once, and is the way into the feature from then on.
class TownMapFeatureBuilding : public TownMapBuildingBase {
public:
    void Describe(Fields& fields) override;

    /// Its clouds only fly with `levelUp`.
    virtual Task<> Init(BuildingFeatureData data, bool initial, bool levelUp);
    void IconOnOnButtonClicked() override;
    void UpdateFeatureIcon(int count);

    tuckaway::FeatureType FeatureType() const { return _featureType; }
    /// Empty before the first `Init`.
    const std::optional<BuildingFeatureData>& Data() const { return _currentData; }

    /// With the key of the building's name.
    Event<const BuildingFeatureData&, const std::string&> OnIconClick;

protected:
    bool Is(BuildingState state) const { return _currentData && _currentData->State == state; }

    Ref<TownMapFeatureBuildingIcon> _icon;
    std::optional<BuildingFeatureData> _currentData;

private:
    void OnStageChanged() override;

    tuckaway::FeatureType _featureType = tuckaway::FeatureType::None;
};

}  // namespace tuckaway
