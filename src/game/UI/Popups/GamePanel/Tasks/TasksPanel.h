#pragma once

#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "game/UI/Popups/GamePanel/Tasks/OrderTaskPanelBase.h"

#include <map>
#include <optional>

namespace tuckaway {

class CameraController;
class CharactersConfig;
class ScrollView;
class Slider;
class TaskIcon;

/// The tasks of an order: a row with an icon for each item, the finished ones last. A row that does not fit scrolls
/// to each icon that is about to receive an item.
class TasksPanel final : public OrderTaskPanelBase {
public:
    TasksPanel(CharactersConfig& charactersConfig, CollectableItemsConfig& collectableItemsConfig,
               LevelsConfig& levelsConfig, GameConfiguration& gameConfig, PlayerInfo& playerInfo,
               CameraController& cameraController);

    void Describe(Fields& fields) override;

    void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) override;
    void CounterUpdated(const ItemRequest* item, float collectedCount) override;
    Node& GetTaskTransform(int itemId) override;
    Vec2 GetTaskPosition(int itemId) override;

private:
    void PrepareIcons(const std::vector<ItemRequest>& requests);
    void FitRow(int iconsCount, bool isTournament);
    Task<> CountOnLanding(std::optional<ItemRequest> item, int collectedCount);
    bool IsFollowedByUnfinished(const TaskIcon& icon) const;
    void ShowTotal();
    /// Logs an error when there is none.
    TaskIcon* FindIcon(int itemId) const;
    void ScrollTo(const TaskIcon& icon);

    const CharactersConfig& _charactersConfig;
    CameraController& _cameraController;
    Ref<Slider> _counterSlider;
    std::vector<Ref<TaskIcon>> _taskIcons;
    Ref<RectTransform> _iconsRect;
    Ref<RectTransform> _iconsContentRect;
    Ref<ScrollView> _scrollRect;

    std::map<int, Ref<TaskIcon>> _iconsDictionary;
    int _iconsCount = 0;
    int _visibleIconsCount = 0;
    float _iconsWidth = 0;
    float _iconsCurrentWidth = 0;
    Tween _scrollTweener;
};

}  // namespace tuckaway
