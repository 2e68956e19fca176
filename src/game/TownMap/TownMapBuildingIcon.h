#pragma once

#include "game/TownMap/TownMapIconBase.h"

namespace tuckaway {

class CharactersCard;

/// The sign over a character's building, with the portrait of its owner. A finished building has none.
class TownMapBuildingIcon final : public TownMapIconBase {
public:
    void Describe(Fields& fields) override;

    /// Gives 0 for a locked building, -1 for a finished one, and 1 while there is a part to buy.
    int Init(const BuildingData& data, int unlockLevel);

private:
    Ref<Node> _upgradeIcon;
    Ref<Node> _left;
    Ref<CharactersCard> _charactersCard;
};

}  // namespace tuckaway
