/*
 * Joins the widgets of a level's screen to the player's data, the progression models and the
 * outside listeners. Calls from outside mostly go straight to one widget, and widget events come
 * back out through the panel's own events. OnCreated makes these connections once, while Init
 * resets what belongs to a single level: its type, the button lock and the wake-up delay. The
 * magnet and the energy counter need more than a pass-through, so their methods are tasks that
 * wait for animations or for energy.
 */
#include "game/UI/Popups/GamePanel/GamePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRoot.h"
#include "game/Collectables/ICollectable.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Popups/GamePanel/Boosters/CompassBoosterView.h"
#include "game/UI/Popups/GamePanel/Boosters/MagnetBoosterView.h"
#include "game/UI/Popups/GamePanel/ComboFlyer.h"
#include "game/UI/Popups/GamePanel/EnergyCounterInvoker.h"
#include "game/UI/Popups/GamePanel/PausePanel.h"
#include "game/UI/Popups/GamePanel/Tasks/GameTaskPanel.h"
#include "game/UI/Popups/GamePanel/UiCountdownTimer.h"
#include "game/UI/Popups/Tournaments/EventItemsInformer.h"

namespace tuckaway {

namespace {

constexpr float ButtonsWakeTime = 2;

}  // namespace

GamePanel::GamePanel(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                     DailyQuestModel& dailyQuestModel, GameConfiguration& gameConfig, Tutorial& tutorial,
                     QuestsModel& questsModel)
    : PopupPanel(popupAnimatable), _playerInfo(playerInfo), _ordersModel(ordersModel),
      _dailyQuestModel(dailyQuestModel), _gameConfig(gameConfig), _tutorial(tutorial), _questsModel(questsModel)
{}

void GamePanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("homeButton", homeButton);
    fields("settingsButton", settingsButton);
    fields("shopButton", shopButton);
    fields("tasksPanel", tasksPanel);
    fields("compass", compass);
    fields("magnet", magnet);
    fields("tutorialPoint", tutorialPoint);
    fields("pausePanel", pausePanel);
    fields("countdownTimer", countdownTimer);
    fields("energyCounterInvoker", energyCounterInvoker);
    fields("eventItemsInformer", eventItemsInformer);
    fields("comboFlyer", comboFlyer);
}

void GamePanel::Init(const std::vector<ItemRequest>& requests, int orderId, LevelType behaviourType, bool isTournament,
                     int tournamentItemType)
{
    // The lock and the wake flag are both cleared, so a lock left over from the last level does
    // not carry on, yet the buttons still ignore clicks until the delay has passed.
    _lockedHomeButton = false;
    _inited = false;
    _levelType = behaviourType;
    // A timer from an earlier Init would wake the buttons too soon. If Init ran at 0 s and again
    // at 1.5 s, the old one would fire at 2 s, only half a second into the new level.
    _wakeButtons.Kill();

    tasksPanel->PrepareOrder(requests, orderId, behaviourType, isTournament, tournamentItemType);
    tasksPanel->PrepareBoosters(_playerInfo.GetBoosterCount(BoosterType::Hint),
                                _playerInfo.GetBoosterCount(BoosterType::Compas),
                                _playerInfo.GetBoosterCount(BoosterType::Magnet), _gameConfig.ShowHintsTutor());
    // Decided once for each Init; completing the tutorial later does not bring the button in from
    // here.
    shopButton->GetNode().SetActive(_tutorial.IsComplete());
    _wakeButtons = Sequence(*this).InsertCallback(ButtonsWakeTime, [this] { _inited = true; });
}

std::vector<Rect> GamePanel::CoveringBoxes() const
{
    // The layouts are rebuilt first so that the boxes are measured from current positions and
    // sizes.
    UiRoot::Current().RebuildLayouts();
    return FindCoveringBoxes(GetNode());
}

void GamePanel::ShowHomeButton(bool show)
{
    homeButton->GetNode().SetActive(show);
}

void GamePanel::ShowSettingsButton(bool show)
{
    settingsButton->GetNode().SetActive(show);
}

Node& GamePanel::GetTaskTransform(int itemId)
{
    return tasksPanel->GetTaskTransform(itemId);
}

Vec2 GamePanel::GetTaskPosition(int itemId) const
{
    return tasksPanel->GetTaskPosition(itemId);
}

void GamePanel::UpdateTaskPanelCounters(const ItemRequest* item, int collectedCount)
{
    tasksPanel->CounterUpdated(item, collectedCount);
}

void GamePanel::UpdateGamePanelTime(int time, int fullTime)
{
    tasksPanel->UpdateGamePanelTime(time, fullTime);
}

void GamePanel::ComboUpdate(float count, int nextCount)
{
    tasksPanel->ComboUpdate(count, nextCount);
}

void GamePanel::ShowComboReward(const ComboBonusReward& reward)
{
    // The card starts at the height the combo counter has at this moment, so the position is asked
    // for anew with each reward.
    comboFlyer->Init(reward, tasksPanel->GetComboCounterPosition());
}

void GamePanel::CountdownTimerShowNumber(int number)
{
    countdownTimer->ShowCountdownNumber(number);
}

void GamePanel::UpdateBoostersCount(BoosterType boosterType, int count)
{
    tasksPanel->UpdateBoostersCount(boosterType, count);
}

Vec2 GamePanel::GetBoosterPosition(BoosterType boosterType) const
{
    return tasksPanel->GetBoosterPosition(boosterType);
}

void GamePanel::ShowBoosters(bool showHint, bool showCompass, bool showMagnet)
{
    Log::Info("SHOW BUSTERS");
    tasksPanel->ShowBoosters(showHint, showCompass, showMagnet);
}

void GamePanel::BlinkBoostersIcon(BoosterType boosterType)
{
    tasksPanel->BlinkBoostersIcon(boosterType);
}

void GamePanel::ShowCompass()
{
    compass->Show();
}

void GamePanel::HideCompass()
{
    compass->Hide();
}

Vec2 GamePanel::GetCompassPosition() const
{
    return compass->GetPosition();
}

bool GamePanel::CompassLookAtPosition(Vec2 position, float progress, bool justProgress)
{
    // The cooldown display is updated on every call. With justProgress set, the compass itself is
    // not turned and the answer is false.
    tasksPanel->UpdateBoosterCooldown(BoosterType::Compas, progress);
    return !justProgress && compass->LookAtPosition(position, progress);
}

int GamePanel::ShowMagnet(std::vector<Ref<ICollectable>> items)
{
    return magnet->Show(std::move(items));
}

// Takes the number that ShowMagnet returned. It is handed on to Hide after the wait, when a newer
// opening may have replaced this one.
Task<> GamePanel::HideMagnet(int index)
{
    std::vector<Vec2> places;
    for (const Ref<ICollectable>& item : magnet->Datas()) {
        // An item that is gone still gets an entry, so that places and Datas keep the same
        // indexes. Three items with the middle one null give a task position, a default point and
        // a task position.
        places.push_back(item ? tasksPanel->GetTaskPosition(item->GetItemId()) : Vec2{});
    }
    magnet->FlyOnPlace(places);
    // The overlay has to outlast the flight, so it is hidden only after FlyOffDuration.
    co_await Delay(MagnetBoosterView::FlyOffDuration);
    magnet->Hide(index);
}

// The choice is made from the energy at the moment of the call. With 2 the counter hides itself
// and the loop is never entered; with exactly 1 it stays, and the energy is checked again every
// second.
Task<> GamePanel::PlayEnergyInvoker()
{
    const auto canPlayOn = [this] { return _playerInfo.Energy() > 1; };
    const bool autohide = canPlayOn();
    energyCounterInvoker->Show(1, autohide);
    // The loop also ends when something else has hidden the counter, as the EnergyChanged handler
    // does when energy is added.
    while (!autohide && energyCounterInvoker->Shown()) {
        if (canPlayOn()) {
            energyCounterInvoker->Hide();
            break;
        }
        co_await Delay(1);
    }
}

void GamePanel::ShowEventItemsInformer(int collectedCount, int needCount, Sprite itemIcon, CurrencyDataType rewardType)
{
    eventItemsInformer->Init(collectedCount, needCount, itemIcon, rewardType);
}

Node& GamePanel::GetEventInformerTransform() const
{
    return eventItemsInformer->GetTargetTransform();
}

void GamePanel::ShowGamePanelPauseScreen(const std::vector<ItemRequest>& requests, CharacterId characterId)
{
    pausePanel->Show(requests, characterId);
}

// Subscriptions belong here and not in Init, which runs for each level and would add them again.
void GamePanel::OnCreated()
{
    PopupPanel::OnCreated();
    tasksPanel->Init(GetNode().Get<RectTransform>(), _gameConfig.CheatModeEnabled(), _tutorial);

    // The check is made at the click, not when subscribing, so one wrapper covers both the wake-up
    // delay and the lock. A click that comes too early is dropped, not kept for later.
    const auto whenLive = [this](Button& button, std::function<void()> action) {
        button.Clicked.Subscribe(this, [this, action = std::move(action)] {
            if (ButtonsAreLive()) {
                action();
            }
        });
    };
    whenLive(*homeButton, [this] { OnHomePressed(); });
    whenLive(*settingsButton, [this] { OnSettingsButtonPressed.Raise(); });
    whenLive(*shopButton, [this] { OnShopButtonPressed.Raise(); });

    // Only the booster type that changed is refreshed, with its count read back from the player's
    // data.
    _playerInfo.BoosterCountChanged.Subscribe(
        this, [this](BoosterType type) { UpdateBoostersCount(type, _playerInfo.GetBoosterCount(type)); });
    _playerInfo.EnergyChanged.Subscribe(this, [this](bool added) {
        // A loss of energy is ignored here, as hiding on it would take away the counter that
        // PlayEnergyInvoker shows for that loss.
        if (added) {
            energyCounterInvoker->Hide();
        }
    });
    // Forwarding lets listeners subscribe to this panel alone, without reaching into its widgets.
    magnet->NeedFlyItem.Forward(this, OnMagnetOnNeedFlyItem);
    tasksPanel->OnBoosterClick.Forward(this, OnBoosterClick);
    tasksPanel->OnBackgroundClick.Forward(this, OnBackgroundClick);
    tasksPanel->OnCompleteCheatClick.Forward(this, OnCompleteCheatClick);
    compass->NeedUpdateCompassPosition.Forward(this, NeedUpdateCompassPosition);
    pausePanel->OnClose.Subscribe(this, &GamePanel::OnPauseClosed);
}

void GamePanel::OnHomePressed()
{
    // The model that owns this kind of level hears of the exit first, so listeners of
    // OnHomeButtonPressed find it already informed. A special order has nothing to report.
    switch (_levelType) {
    case LevelType::Quest:
        _questsModel.CheckCurrentQuest(false);
        break;
    case LevelType::Daily:
        _dailyQuestModel.SendAnalitycs("daily_exit", -1, 0);
        break;
    case LevelType::Order:
        _ordersModel.SetOrderInPlay(false, true);
        break;
    case LevelType::SpecialOrder:
        break;
    }
    OnHomeButtonPressed.Raise();
}

void GamePanel::OnPauseClosed(bool isReward)
{
    if (isReward) {
        // The hint is added before its click is raised, so whoever handles the click finds it in
        // the count. The click then goes out through the same event as a real press, and the
        // closing is announced last.
        _playerInfo.AddBooster(BoosterType::Hint, 1, "pause");
        OnBoosterClick.Raise(BoosterType::Hint);
    }
    PausePanelOnClose.Raise(isReward);
}

TUCKAWAY_COMPONENT(GamePanel);

}  // namespace tuckaway
