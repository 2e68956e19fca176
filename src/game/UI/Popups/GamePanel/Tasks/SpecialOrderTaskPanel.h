#pragma once

#include "engine/core/Task.h"
#include "game/UI/Popups/GamePanel/Tasks/OrderTaskPanelBase.h"

namespace tuckaway {

class SpecialOrderModel;

/// The mayor's order: a total, and a row of bins. Each find lands in any one of them.
class SpecialOrderTaskPanel final : public OrderTaskPanelBase {
public:
    SpecialOrderTaskPanel(CollectableItemsConfig& collectableItemsConfig, LevelsConfig& levelsConfig,
                          GameConfiguration& gameConfig, PlayerInfo& playerInfo, SpecialOrderModel& specialOrderModel);

    void Describe(Fields& fields) override;

    void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) override;
    void CounterUpdated(const ItemRequest*, float) override { CountOnLanding(); }
    Node& GetTaskTransform(int itemId) override;

private:
    Task<> CountOnLanding();

    const SpecialOrderModel& _specialOrderModel;
    std::vector<Ref<Node>> _containerIcons;
};

}  // namespace tuckaway
