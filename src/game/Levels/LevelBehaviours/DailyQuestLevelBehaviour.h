/*
 * Declares the mode that races a clock for one kind of item. It answers the level's questions from
 * its own request and day id, and goes to the model for the task, the completed days and the
 * rewards.
 */
#pragma once

#include "engine/core/Task.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"

#include <limits>

namespace tuckaway {

class DailyQuestModel;
class GameUI;
struct DailyQuestReward;

/// Plays a day of the calendar: items of one kind against a countdown, which an advert can extend once it has run out.
class DailyQuestLevelBehaviour final : public ILevelBehaviour {
public:
    DailyQuestLevelBehaviour(GameUI& gameUI, DailyQuestModel& dailyQuestModel);

    // Day 3 gives -3, which can't be mistaken for an order's id.
    int GetId() const override { return -_dayId; }
    LevelType GetBehaviourType() const override { return LevelType::Daily; }
    std::string GetLevelName() const override { return "day_" + std::to_string(_dayId); }
    CharacterId GetCharacterId() const override { return _request.CharacterId; }
    CollectableItemType GetItemType() const override { return _request.ItemType; }

    std::vector<ItemRequest> GetItemRequests() const override { return {_request}; }
    int TakenCount() const override { return _request.CollectCount; }
    void AddCounter(int itemId) override;

    // Sets no limit of its own on tournament items.
    int GetEventItemsCount() const override { return std::numeric_limits<int>::max(); }
    bool UseAdditionalObstacles() const override { return true; }
    bool HasPaidMissclick() const override { return false; }

    void Update(bool uiIsActive, bool popupsActive) override;
    void Complete(bool cheat) override;
    // Also sets the mode going again after a loss.
    void AddSecondsForAds();

private:
    Task<> ShowCounter();
    void ShowResult(bool win, const std::vector<DailyQuestReward>& rewards);

    DailyQuestModel& _dailyQuestModel;
    GameUI& _gameUI;
    ItemRequest _request;
    // Must stay declared before `_timeLast`, which is initialised from it.
    int _timeFull;
    float _timeLast;
    // The whole second last sent to the panel, compared in Update to notice a change.
    int _timeLastInt = 0;
    int _dayId;
};

}  // namespace tuckaway
