#pragma once

#include "engine/core/Task.h"
#include "game/UI/Popups/GamePanel/Tasks/TaskPanelBase.h"

namespace tuckaway {

class CollectableItemsConfig;
class Image;
class Slider;
class TaskIcon;

/// The task of a day: one kind of item, and a clock. The level counts the time; this only shows it.
class DailyTaskPanel final : public TaskPanelBase {
public:
    DailyTaskPanel(CollectableItemsConfig& collectableItemsConfig, LevelsConfig& levelsConfig,
                   GameConfiguration& gameConfig, PlayerInfo& playerInfo);

    void Describe(Fields& fields) override;

    void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) override;
    void CounterUpdated(const ItemRequest*, float collectedCount) override
    {
        CountOnLanding(static_cast<int>(collectedCount));
    }
    /// `time` is the whole seconds left; the clock also counts the one under way.
    void UpdateGamePanelTime(int time, int fullTime) override;
    Node& GetTaskTransform(int) override { return *_taskPoint; }
    void OnShowPanel(bool show) override { _timer->SetActive(show); }

private:
    Task<> CountOnLanding(int found);
    void ShowFound(int found);

    const CollectableItemsConfig& _collectableItemsConfig;
    Ref<TaskIcon> _taskIcon;
    Ref<Image> _timeFillImage;
    Ref<Text> _timeTxt;
    Ref<Slider> _counterSlider;
    Ref<Node> _taskPoint;
    Ref<Node> _timer;
    int _needCollect = 0;
};

}  // namespace tuckaway
