/*
 * Runs the bar by passing calls on to one of four task panels and to the boosters panel. Init must
 * come first, as it supplies the parent rectangle and the tutorial that sliding and the boosters
 * depend on. PrepareOrder then picks the current panel, which the counter, time and combo calls go
 * to. Button presses come back through the subscriptions made in OnCreated, and the tutorial's
 * lock flags can hold back both the slide and a booster press.
 */
#include "game/UI/Popups/GamePanel/Tasks/GameTaskPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/OrderIds.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Debug/CheatDoubleTapBtn.h"
#include "game/UI/Popups/GamePanel/Boosters/BoostersPanel.h"
#include "game/UI/Popups/GamePanel/Tasks/TaskPanelBase.h"

namespace tuckaway {

void GameTaskPanel::Describe(Fields& fields)
{
    fields("hideTasksButton", hideTasksButton);
    fields("hideTaskPanelIcon", hideTaskPanelIcon);
    fields("tasksPanel", tasksPanel);
    fields("dailyTaskPanel", dailyTaskPanel);
    fields("specialOrderTaskPanel", specialOrderTaskPanel);
    fields("driveQuestsTaskPanel", driveQuestsTaskPanel);
    fields("boostersPanel", boostersPanel);
    fields("backgroundButton", backgroundButton);
    fields("completeCheatButton", completeCheatButton);
    fields.Optional("shiftValue", shiftValue);
}

void GameTaskPanel::Init(RectTransform& rectTransform, bool cheatModeActive, const Tutorial& tutorial)
{
    // Kept as a pointer, so the tutorial must outlive this panel.
    _tutorial = &tutorial;
    _parentRectTransform = rectTransform;
    _isTaskPanelHidden = false;
    hideTaskPanelIcon->GetNode().SetLocalScale(1);
    completeCheatButton->GetNode().SetActive(cheatModeActive);
}

void GameTaskPanel::PrepareOrder(const std::vector<ItemRequest>& requests, int orderId, LevelType behaviourType,
                                 bool isTournament, int tournamentItemType)
{
    // Clears whatever panel the last level left on. PanelFor runs here for each LevelType, so a
    // type without a case there throws for an order of any kind.
    for (const LevelType type : MembersOf<LevelType>()) {
        PanelFor(type).GetNode().SetActive(false);
    }
    TaskPanelBase& panel = PanelFor(behaviourType);
    _currentTaskPanel = panel;
    panel.GetNode().SetActive(true);
    panel.Init(requests, isTournament, tournamentItemType);

    hideTasksButton->GetNode().SetActive(orderId != OrderIds::TutorialLevel);
    // The bar that the last level left slid away is back at once, under the clouds: the new level's first items are
    // placed clear of where it stands.
    if (_isTaskPanelHidden) {
        // From the hidden state the toggle leads to Show, which also tells the panel picked above.
        // Complete then jumps the slide to its end.
        ChangeTaskPanelState();
        _slide.Complete();
    }
}

void GameTaskPanel::PrepareBoosters(int boosterHintCount, int boosterCompasCount, int boosterMagnetCount,
                                    bool hintsTutorialActiveInConfig)
{
    boostersPanel->Init(boosterHintCount, boosterCompasCount, boosterMagnetCount, *_tutorial,
                        hintsTutorialActiveInConfig);
}

void GameTaskPanel::Show()
{
    _currentTaskPanel->OnShowPanel(true);
    Slide(false);
}

void GameTaskPanel::Hide()
{
    // The panel is told after the slide ends, while Show tells it before the slide starts, so it
    // counts as shown for as long as it is moving.
    Slide(true).OnComplete(this, [this] { _currentTaskPanel->OnShowPanel(false); });
}

void GameTaskPanel::ChangeTaskPanelState()
{
    // Before Init there is no edge to slide along. The flag flips below and not in Show or Hide,
    // so calling those directly leaves it unchanged.
    if (!_parentRectTransform || LessonHoldsTheBar()) {
        return;
    }
    _isTaskPanelHidden ? Show() : Hide();
    _isTaskPanelHidden = !_isTaskPanelHidden;
}

void GameTaskPanel::CounterUpdated(const ItemRequest* item, int collectedCount)
{
    _currentTaskPanel->CounterUpdated(item, static_cast<float>(collectedCount));
}

void GameTaskPanel::UpdateGamePanelTime(int time, int fullTime)
{
    _currentTaskPanel->UpdateGamePanelTime(time, fullTime);
}

// On TasksPanel this also scrolls the row to the icon, so it is more than a lookup.
Node& GameTaskPanel::GetTaskTransform(int itemId)
{
    return _currentTaskPanel->GetTaskTransform(itemId);
}

Vec2 GameTaskPanel::GetTaskPosition(int itemId) const
{
    return _currentTaskPanel->GetTaskPosition(itemId);
}

void GameTaskPanel::ComboUpdate(float count, int nextCount)
{
    _currentTaskPanel->ComboUpdate(count, nextCount);
}

Vec2 GameTaskPanel::GetComboCounterPosition() const
{
    return _currentTaskPanel->GetComboCounterPosition();
}

void GameTaskPanel::UpdateBoostersCount(BoosterType boosterType, int count)
{
    boostersPanel->UpdateBoostersCount(boosterType, count);
}

Vec2 GameTaskPanel::GetBoosterPosition(BoosterType boosterType) const
{
    return boostersPanel->GetBoosterPosition(boosterType);
}

void GameTaskPanel::ShowBoosters(bool hint, bool compass, bool magnet)
{
    boostersPanel->ShowBoosters(hint, compass, magnet);
}

void GameTaskPanel::BlinkBoostersIcon(BoosterType boosterType)
{
    boostersPanel->BlinkBoostersIcon(boosterType);
}

void GameTaskPanel::UpdateBoosterCooldown(BoosterType boosterType, float progress)
{
    boostersPanel->UpdateBoosterCooldown(boosterType, progress);
}

void GameTaskPanel::OnCreated()
{
    hideTasksButton->Clicked.Subscribe(this, &GameTaskPanel::ChangeTaskPanelState);
    backgroundButton->Clicked.Forward(this, OnBackgroundClick);
    completeCheatButton->OnDoubleTap.Forward(this, OnCompleteCheatClick);
    // Booster presses pass the lock check first, whereas the background and cheat clicks are
    // forwarded as they come.
    boostersPanel->OnBoosterClick.Subscribe(this, &GameTaskPanel::OnBoosterPressed);
}

TaskPanelBase& GameTaskPanel::PanelFor(LevelType behaviourType) const
{
    switch (behaviourType) {
    case LevelType::Order:
        return *tasksPanel;
    case LevelType::Daily:
        return *dailyTaskPanel;
    case LevelType::SpecialOrder:
        return *specialOrderTaskPanel;
    case LevelType::Quest:
        return *driveQuestsTaskPanel;
    }
    throw std::out_of_range("behaviourType");
}

void GameTaskPanel::OnBoosterPressed(BoosterType boosterType)
{
    // With BoosterHintTemporaryLocked set and the tutorial incomplete, a Hint press is dropped,
    // while a Compas press goes out if its own flag is clear. Other booster types are not held
    // back here.
    const bool locked = (boosterType == BoosterType::Compas && _tutorial->BoosterCompassTemporaryLocked) ||
                        (boosterType == BoosterType::Hint && _tutorial->BoosterHintTemporaryLocked);
    if (_tutorial->IsComplete() || !locked) {
        OnBoosterClick.Raise(boosterType);
    }
}

bool GameTaskPanel::LessonHoldsTheBar() const
{
    return !_tutorial->IsComplete() &&
           (_tutorial->BoosterHintTemporaryLocked || _tutorial->BoosterCompassTemporaryLocked ||
            _tutorial->BoostersAnotherTemporaryLocked);
}

Tween GameTaskPanel::Slide(bool away)
{
    hideTaskPanelIcon->GetNode().SetLocalScale({1, away ? -1.0f : 1.0f});
    // Two slides at once would pull the node to different heights, so the earlier one is killed.
    // With a lower edge at -960 and a shift of 100, the bar rests at -960 and slides away to
    // -1060.
    _slide.Kill();
    _slide =
        TweenLocalMoveY(GetNode(), _parentRectTransform->LocalRect().min.y - (away ? shiftValue : 0), HideDuration);
    return _slide;
}

TUCKAWAY_COMPONENT(GameTaskPanel);

}  // namespace tuckaway
