#pragma once

#include "game/UI/Popups/GamePanel/Tasks/TaskPanelBase.h"

namespace tuckaway {

class CollectableItemsConfig;
class Image;
class RectTransform;

/// What the panels of an order and a special order share: the tournament's item on the left, the combo meter on the
/// right, and the total to find.
class OrderTaskPanelBase : public TaskPanelBase {
public:
    void Describe(Fields& fields) override;

    void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) override;
    void ComboUpdate(float count, int nextCount) override;
    Vec2 GetComboCounterPosition() const override;

protected:
    OrderTaskPanelBase(const GameConfiguration& gameConfig, const LevelsConfig& levelsConfig,
                       const PlayerInfo& playerInfo, const CollectableItemsConfig& collectableItemsConfig);

    /// Each has its pivot on its outer edge.
    Ref<RectTransform> _comboBlock;
    Ref<RectTransform> _tournamentBlock;
    int _needCollect = 0;
    int _collectCount = 0;

private:
    const CollectableItemsConfig& _collectableItemsConfig;
    Ref<Text> _comboCounterTxt;
    Ref<Image> _comboFillImage;
    Ref<Image> _tournamentIcon;
};

}  // namespace tuckaway
