/*
 * Shows one total for the whole order and spreads the finds over a row of bins. The base Init
 * first shows the sums taken from the requests; after the flight time the found number comes from
 * SpecialOrderModel, over the needed total that Init stored.
 */
#include "game/UI/Popups/GamePanel/Tasks/SpecialOrderTaskPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Authoring.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"

namespace tuckaway {

SpecialOrderTaskPanel::SpecialOrderTaskPanel(CollectableItemsConfig& collectableItemsConfig, LevelsConfig& levelsConfig,
                                             GameConfiguration& gameConfig, PlayerInfo& playerInfo,
                                             SpecialOrderModel& specialOrderModel)
    : OrderTaskPanelBase(gameConfig, levelsConfig, playerInfo, collectableItemsConfig),
      _specialOrderModel(specialOrderModel)
{}

void SpecialOrderTaskPanel::Describe(Fields& fields)
{
    OrderTaskPanelBase::Describe(fields);
    fields("_containerIcons", _containerIcons);
}

void SpecialOrderTaskPanel::Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType)
{
    OrderTaskPanelBase::Init(requests, isTournament, tournamentItemType);
    CountOnLanding();
}

Node& SpecialOrderTaskPanel::GetTaskTransform(int)
{
    // Picked anew on each call, so asking twice for one item can give two bins. The base
    // GetTaskPosition goes through here too.
    return *Random::Element(_containerIcons);
}

Task<> SpecialOrderTaskPanel::CountOnLanding()
{
    co_await ItemLanded();
    ShowCount(_specialOrderModel.Data().CollectCount, _needCollect, false);
}

TUCKAWAY_COMPONENT(SpecialOrderTaskPanel);

}  // namespace tuckaway
