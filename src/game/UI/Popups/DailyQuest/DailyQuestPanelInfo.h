#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class CollectableItemsConfig;
class DailyQuestModel;
class Image;
class LevelsConfig;
class Text;
struct DailyQuestTaskShuffle;
struct DailyTask;

/// The task of the calendar's chosen day: what to find, where, how fast, and the button that plays or unlocks it.
class DailyQuestPanelInfo final : public Component {
public:
    DailyQuestPanelInfo(CollectableItemsConfig& collectableItemsConfig, DailyQuestModel& dailyQuestModel,
                        LevelsConfig& levelsConfig);

    void Describe(Fields& fields) override;

    void Init(const DailyQuestTaskShuffle& data, int dayId, int cost);

    /// Both with the day.
    Event<int> PlayClick;
    Event<int> AdsClick;

private:
    void OnCreated() override;
    void PrepareIcon(const DailyTask& task);

    const CollectableItemsConfig& _collectableItemsConfig;
    const DailyQuestModel& _dailyQuestModel;
    const LevelsConfig& _levelsConfig;

    Ref<Text> _dayCaptionTxt;
    Ref<Text> _timeTxt;
    Ref<Node> _completeTable;
    Ref<Node> _timeTable;
    Ref<Image> _orderCardFindIcon;
    Ref<Image> _levelImage;
    Ref<Button> _playBtn;
    Ref<Button> _adsBtn;
    Ref<Text> _playEnergyCountTxt;
    int _dayId = 0;
};

}  // namespace tuckaway
