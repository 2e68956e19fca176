/*
 * Plays a countdown that Update drains by the frame time while the player can search. The visit
 * ends in one of two ways: the time runs out and the day is lost, or Complete is called and the
 * model hands over the rewards. Both lead to ShowResult, and only a loss gives the popup a
 * callback, which comes back through AddSecondsForAds and starts the clock again. Finds are
 * counted in `_request` alone, so that copy feeds both the panel and the result.
 */
#include "game/Levels/LevelBehaviours/DailyQuestLevelBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Waits.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/UI/GameUI.h"

#include <fmt/format.h>

namespace tuckaway {
namespace {

constexpr float SecondsForAdvert = 30;
constexpr int CountdownFrom = 5;
constexpr float CounterDelay = 0.2f;

}  // namespace

// A daily task must be current, since its id is read here at once.
DailyQuestLevelBehaviour::DailyQuestLevelBehaviour(GameUI& gameUI, DailyQuestModel& dailyQuestModel)
    : _dailyQuestModel(dailyQuestModel), _gameUI(gameUI), _timeFull(dailyQuestModel.GetCurrentDailyTaskTimeSeconds()),
      _timeLast(static_cast<float>(_timeFull)), _dayId(dailyQuestModel.CurrentTask()->Id)
{
    const DailyTask& task = dailyQuestModel.GetCurrentDailyTask();
    // One number from the task serves as both the item's id and its kind.
    _request.ItemId = static_cast<int>(task.ItemId);
    _request.ItemType = static_cast<CollectableItemType>(task.ItemId);
    _request.NeedCount = dailyQuestModel.GetDailyTaskPreparedCount(task);
}

void DailyQuestLevelBehaviour::AddCounter(int /*itemId*/)
{
    ++_request.CollectCount;
    ShowCounter();
}

void DailyQuestLevelBehaviour::Update(bool uiIsActive, bool /*popupsActive*/)
{
    if (!_active || !uiIsActive) {
        return;
    }
    _timeLast -= Clock::DeltaTime();
    // The cast drops the fraction, so the panel is updated when the whole second changes and not
    // on every frame. At 4.98 `whole` becomes 4 and the countdown shows 5; at 0.98 it becomes 0
    // and shows 1.
    if (const int whole = static_cast<int>(_timeLast); whole != _timeLastInt) {
        _timeLastInt = whole;
        _gameUI.UpdateGamePanelTime(whole, _timeFull);
        if (whole < CountdownFrom) {
            _gameUI.GamePanelCountdownTimerShowNumber(whole + 1);
        }
    }
    // Clearing `_active` stops the next Update at its first check, so a loss is shown once and not
    // on every frame.
    if (_timeLast <= 0) {
        ShowResult(false, {});
        _active = false;
    }
}

void DailyQuestLevelBehaviour::Complete(bool /*cheat*/)
{
    // The clock stops first, so a win can't be followed by a loss.
    _active = false;
    ShowResult(true, _dailyQuestModel.TaskComplete(_dayId));
}

void DailyQuestLevelBehaviour::AddSecondsForAds()
{
    // The time has run slightly below zero by now, and the overrun is taken off: -0.02 becomes
    // 29.98.
    _timeLast += SecondsForAdvert;
    _active = true;
    _gameUI.ShowMainState();
}

Task<> DailyQuestLevelBehaviour::ShowCounter()
{
    co_await Delay(CounterDelay);
    // The count is read after the delay. Two finds 0.1 seconds apart therefore both show the later
    // total.
    _gameUI.UpdateGamePanelCounters(_request, _request.CollectCount);
}

void DailyQuestLevelBehaviour::ShowResult(bool win, const std::vector<DailyQuestReward>& rewards)
{
    // Stays empty after a win, which leaves the popup nothing to go on with.
    std::function<void()> goOn;
    if (!win) {
        // The popup outlives the level.
        goOn = [mode = Ref<DailyQuestLevelBehaviour>(this)] {
            if (mode) {
                mode->AddSecondsForAds();
            }
        };
    }
    _gameUI.ShowDailyQuestRewardsPanel(win, false, _dailyQuestModel.GetCompletedDaysCount(), rewards, _request.ItemId,
                                       _dayId, fmt::format("{}/{}", _request.CollectCount, _request.NeedCount), goOn);
}

}  // namespace tuckaway
