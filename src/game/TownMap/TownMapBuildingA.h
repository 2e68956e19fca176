#pragma once

#include "engine/core/Event.h"
#include "game/Progression/TownMapModel/BuildingData.h"
#include "game/TownMap/TownMapBuildingBase.h"

#include <optional>

namespace tuckaway {

class TownMapBuildingIcon;

/// A character's building. It lies under clouds until the character moves in.
class TownMapBuildingA final : public TownMapBuildingBase {
public:
    void Describe(Fields& fields) override;

    /// Unless `initial`, it plays what has changed, and ends with the last effect.
    Task<> Init(BuildingData data, bool initial, bool levelUp);
    void IconOnOnButtonClicked() override;

    CharacterId GetCharacterId() const { return _characterId; }
    /// Empty before the first `Init`.
    const std::optional<BuildingData>& Data() const { return _currentData; }

    /// With the key of the building's name.
    Event<const BuildingData&, const std::string&> OnIconClick;
    Event<> NeedShowTutorialArrow;

private:
    void OnStageChanged() override;

    CharacterId _characterId = CharacterId::Hero;
    Ref<TownMapBuildingIcon> _icon;
    Ref<Node> _colliderBig;
    bool needShow = false;
    std::optional<BuildingData> _currentData;
    bool _inCloud = true;
};

}  // namespace tuckaway
