/*
 * Sums the requests of an order into one found and one needed total, shows them with the location,
 * and sets up the tournament and combo blocks. Derived panels call this Init before their own
 * setup and then work with the protected totals.
 */
#include "game/UI/Popups/GamePanel/Tasks/OrderTaskPanelBase.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/GameConfiguration.h"

namespace tuckaway {

OrderTaskPanelBase::OrderTaskPanelBase(const GameConfiguration& gameConfig, const LevelsConfig& levelsConfig,
                                       const PlayerInfo& playerInfo,
                                       const CollectableItemsConfig& collectableItemsConfig)
    : TaskPanelBase(gameConfig, levelsConfig, playerInfo), _collectableItemsConfig(collectableItemsConfig)
{}

void OrderTaskPanelBase::Describe(Fields& fields)
{
    TaskPanelBase::Describe(fields);
    fields("_comboBlock", _comboBlock);
    fields("_comboCounterTxt", _comboCounterTxt);
    fields("_comboFillImage", _comboFillImage);
    fields("_tournamentBlock", _tournamentBlock);
    fields("_tournamentIcon", _tournamentIcon);
}

void OrderTaskPanelBase::Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType)
{
    if (!_gameConfig.ComboActivated()) {
        _comboBlock->GetNode().SetActive(false);
    }
    _tournamentBlock->GetNode().SetActive(isTournament);
    if (isTournament) {
        // An item type that the config does not find leaves the icon's previous sprite in place.
        if (const auto* item = _collectableItemsConfig.GetItem(static_cast<CollectableItemType>(tournamentItemType))) {
            _tournamentIcon->SetSprite(item->ItemTypeIcon);
        }
    }

    // Init can run again for a new order, so the old sums must go first. Requests at 2 of 5 and 3
    // of 4 show as 5 of 9.
    _needCollect = 0;
    _collectCount = 0;
    for (const ItemRequest& request : requests) {
        _needCollect += request.NeedCount;
        _collectCount += request.CollectCount;
    }
    ShowCount(_collectCount, _needCollect, false);
    ShowLocation();
}

void OrderTaskPanelBase::ComboUpdate(float count, int nextCount)
{
    // The label rounds up while the fill keeps the fraction: a count of 2.5 with a next count of 4
    // gives x3 and a fill of 0.625.
    _comboCounterTxt->SetText(fmt::format("x{}", static_cast<int>(std::ceil(count))));
    _comboFillImage->SetFillAmount(InverseLerp(0, static_cast<float>(nextCount), static_cast<float>(count)));
}

Vec2 OrderTaskPanelBase::GetComboCounterPosition() const
{
    return _comboBlock->GetNode().Position();
}

}  // namespace tuckaway
