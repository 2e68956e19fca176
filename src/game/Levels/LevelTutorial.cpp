/*
 * Runs the lessons of a level with flags and coroutines. `Init` decides from the order and the
 * progress kept in `Tutorial` whether the first tap or a booster is taught. The lesson's coroutine
 * then locks the camera, the spawner and the buttons in steps, and the player's tap or booster
 * press, reported through the `CheckTutorial` methods, moves it on. Callers don't await the
 * lessons, so the flags carry the state between a coroutine and the input that arrives meanwhile.
 * Apart from that, `Tick` watches a timer, restarted by finds, that makes the hint icon blink.
 */
#include "game/Levels/LevelTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Core/OrderIds.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Tutorial/TutorialPanel.h"

#include <stdexcept>
#include <utility>

namespace tuckaway {
namespace {

constexpr float FirstItemZoom = 3;
constexpr float SearchZoom = 8;
constexpr double SecondsBeforeBlink = 10;

// One row of the lesson table. The member pointers pick the booster's own functions in `Tutorial`,
// so that the lesson logic is written once for all rows. A level id of 0 means that no order has
// been given the lesson yet.
struct BoosterLesson {
    BoosterType booster;
    /// It is due when this many orders are completed.
    int completedOrders;
    // The wait between locking the level and darkening the screen around the button.
    float delay;
    bool (Tutorial::*isComplete)() const;
    void (Tutorial::*complete)();
    int (Tutorial::*levelId)() const;
    void (Tutorial::*setLevelId)(int);
};

// The order of the rows matters: `PrepareLessons` stops at the first lesson that is due, and
// `TaughtBoosters` at the first one not completed.
constexpr BoosterLesson Lessons[] = {
    {BoosterType::Hint, 1, 2, &Tutorial::HintLevelComplete, &Tutorial::CompleteHintLevel, &Tutorial::GetHintLevelId,
     &Tutorial::SetHintLevelId},
    {BoosterType::Compas, 3, 1.5f, &Tutorial::CompassLevelComplete, &Tutorial::CompleteCompassLevel,
     &Tutorial::GetCompassLevelId, &Tutorial::SetCompassLevelId},
    {BoosterType::Magnet, 5, 1.5f, &Tutorial::MagnetLevelComplete, &Tutorial::CompleteMagnetLevel,
     &Tutorial::GetMagnetLevelId, &Tutorial::SetMagnetLevelId},
};

// A booster without a row throws, so the public methods that take a booster type accept only those
// in the table.
const BoosterLesson& LessonOf(BoosterType boosterType)
{
    for (const BoosterLesson& lesson : Lessons) {
        if (lesson.booster == boosterType) {
            return lesson;
        }
    }
    throw std::out_of_range("boosterType");
}

// The declaration order of `BoosterType` decides what is included, because the values are compared
// directly.
std::vector<BoosterType> BoostersUpTo(BoosterType last)
{
    std::vector<BoosterType> boosters = MembersOf<BoosterType>();
    std::erase_if(boosters, [last](BoosterType booster) { return booster > last; });
    return boosters;
}

}  // namespace

LevelTutorial::LevelTutorial(Tutorial& tutorial, ICameraController& cameraController,
                             CollectablesSpawner& collectablesSpawner, const UiService& uiService,
                             const GameConfiguration& gameConfig, OrdersModel& ordersModel,
                             const TimeService& timeService)
    : _tutorial(tutorial), _cameraController(cameraController), _collectablesSpawner(collectablesSpawner),
      _gameConfig(gameConfig), _ordersModel(ordersModel), _timeService(timeService), _gameUI(uiService.Get<GameUI>()),
      _gamePanel(uiService.Get<GamePanel>()), _tutorialPanel(uiService.Get<TutorialPanel>())
{}

void LevelTutorial::Init(int orderId)
{
    _orderId = orderId;
    SetCanUnlock(true);
    if (_tutorial.IsComplete()) {
        return;
    }
    _active = true;
    if (orderId > 0) {
        PrepareLessons();
    }
    // Raised after the lessons are prepared, because preparing can mark one as completed, and its
    // booster then belongs in the list.
    NeedShowBoosterIcons.Raise(TaughtBoosters());
}

void LevelTutorial::Tick()
{
    // The test for a set `_checkTime` has to stand before the subtraction that dereferences it.
    if (!_active || HintBlinked() || !_checkTime ||
        (_timeService.UtcNow() - *_checkTime).TotalSeconds() < SecondsBeforeBlink) {
        return;
    }
    _checkTime.reset();
    // This lock outlasts the blink. `UnlockBoosterButtons` lifts it, after a booster's lesson or
    // in `Dispose`.
    _tutorial.BoostersAnotherTemporaryLocked = true;
    NeedLockHomeButton.Raise(true);
    _gameUI.ShowMainState();
    _tutorial.CompleteHintBlinked();
    NeedBlinkHintIcon.Raise();
    NeedLockHomeButton.Raise(false);
}

void LevelTutorial::Dispose()
{
    _waitFirstItemClick = false;
    _checkTime.reset();
    UnlockBoosterButtons();
    // The camera is released only if a lesson holds it. A track level locks dragging too, and an
    // unconditional release could undo that lock.
    if (_holdsCamera) {
        LockCamera(false);
    }
}

bool LevelTutorial::CanGoHome() const
{
    return !_active || _ordersModel.CompletedCount() >= FirstOrderId();
}

bool LevelTutorial::TutorialLevelComplete(BoosterType boosterType) const
{
    return (_tutorial.*LessonOf(boosterType).isComplete)();
}

bool LevelTutorial::HintBlinked() const
{
    return _tutorial.HintBlinked();
}

void LevelTutorial::CheckTutorialOnClick(int /*collectedItems*/, bool /*compassIsActive*/)
{
    // Reads and clears the flag in one step, so only the first awaited tap gets past this point.
    if (!std::exchange(_waitFirstItemClick, false)) {
        return;
    }
    _tutorial.CompleteFirstItemClicked();
    if (_gameConfig.ShowFirstTutorialLevel()) {
        TeachTaskBar();
    }
}

void LevelTutorial::ItemCollect()
{
    // A find restarts a running wait but never starts one.
    if (_active && _checkTime && !HintBlinked()) {
        _checkTime = _timeService.UtcNow();
    }
}

void LevelTutorial::CheckTutorialOnBoosterClick(BoosterType boosterType)
{
    const BoosterLesson& lesson = LessonOf(boosterType);
    // An order earlier than the one that was given the lesson can't complete it. While the level
    // id is still 0, a positive order id passes, so pressing the booster early completes the
    // lesson as well.
    if (!_active || TutorialLevelComplete(boosterType) || _orderId < (_tutorial.*lesson.levelId)()) {
        return;
    }
    (_tutorial.*lesson.complete)();
    LockCamera(false);
    _tutorialPanel.HideDarkness();
    NeedLockHomeButton.Raise(false);
    UnlockBoosterButtons();
}

void LevelTutorial::OnInputAction()
{
    // In the first order, input after the recorded first tap removes the darkness and ends the
    // tutorial for this level, which also stops the blink timer in `Tick`.
    if (_active && _orderId == FirstOrderId() && _tutorial.FirstItemClicked()) {
        _tutorialPanel.HideDarkness();
        _active = false;
    }
}

int LevelTutorial::FirstOrderId() const
{
    return _gameConfig.ShowFirstTutorialLevel() ? OrderIds::TutorialLevel : OrderIds::FirstOrder;
}

void LevelTutorial::PrepareLessons()
{
    // With the first tutorial level switched on, the tap is taught and nothing else is prepared.
    // Otherwise the tap is merely awaited, and the steps below still run.
    if (!_tutorial.FirstItemClicked() && _orderId == FirstOrderId()) {
        if (_gameConfig.ShowFirstTutorialLevel()) {
            TeachFirstTap();
            return;
        }
        _waitFirstItemClick = true;
    }
    // The blink timer stands in for the booster lessons when those are switched off.
    if (!_gameConfig.ShowHintsTutor() && !HintBlinked()) {
        _checkTime = _timeService.UtcNow();
    }
    for (const BoosterLesson& lesson : Lessons) {
        if (!TutorialLevelComplete(lesson.booster) && PrepareBoosterLesson(lesson.booster)) {
            return;
        }
    }
}

bool LevelTutorial::PrepareBoosterLesson(BoosterType boosterType)
{
    const BoosterLesson& lesson = LessonOf(boosterType);
    const int completed = _ordersModel.CompletedCount();
    // With lessons switched off, a due booster is marked as completed without being taught.
    // Returning true ends the loop in `PrepareLessons`, so one call completes at most one booster
    // this way.
    if (!_gameConfig.ShowHintsTutor() && completed >= lesson.completedOrders) {
        (_tutorial.*lesson.complete)();
        return true;
    }
    // Ties the lesson to the order in which it first falls due. With the compass, due at 3
    // completed orders, order 4 might be stored here; order 5 then still passes the test below and
    // repeats the lesson until the button is pressed.
    if (completed == lesson.completedOrders && (_tutorial.*lesson.levelId)() == 0) {
        (_tutorial.*lesson.setLevelId)(_orderId);
    }
    const int levelId = (_tutorial.*lesson.levelId)();
    if (levelId != 0 && _orderId >= levelId) {
        TeachBooster(boosterType);
        return true;
    }
    // The count has passed the due number without an order being stored, such as 4 completed
    // orders for the compass. The lesson is skipped for good, and false lets the next row be
    // examined.
    if (levelId == 0 && completed > lesson.completedOrders) {
        (_tutorial.*lesson.complete)();
    }
    return false;
}

// Stops at the first gap: with the hint and the magnet completed but not the compass, only the
// hint is returned. Without the first tutorial level, the hint is offered from the start.
std::vector<BoosterType> LevelTutorial::TaughtBoosters() const
{
    std::vector<BoosterType> boosters;
    for (const BoosterLesson& lesson : Lessons) {
        if (!TutorialLevelComplete(lesson.booster)) {
            break;
        }
        boosters.push_back(lesson.booster);
    }
    if (boosters.empty() && !_gameConfig.ShowFirstTutorialLevel()) {
        boosters.push_back(BoosterType::Hint);
    }
    return boosters;
}

Task<> LevelTutorial::TeachFirstTap()
{
    _gamePanel.ShowSettingsButton(false);
    _collectablesSpawner.SetLocked(true);
    co_await Delay(1.5f);

    Ref<ICollectable> item;
    _collectablesSpawner.GetNearestItem(_cameraController.GetCurrentCameraPosition(), item);
    co_await _cameraController.FocusOn(item->GetPosition(), FirstItemZoom, 0, true, true);
    // The screen point below fits only the current view, so it is computed after the focus has
    // finished and the camera is locked.
    LockCamera(true);
    _tutorialPanel.ShowFirstItemTutorial(
        _cameraController.CurrentCamera()->WorldToScreenPoint(item->GetTargetTransform().Position()));

    co_await Delay(0.2f);
    // Set before the spawner is unlocked, so that the first possible tap is already awaited.
    _waitFirstItemClick = true;
    _collectablesSpawner.SetLocked(false);
}

Task<> LevelTutorial::TeachTaskBar()
{
    _tutorialPanel.HideDarkness();
    // The tapped item is a find, which could otherwise release the spawner's lock in the middle of
    // this lesson.
    SetCanUnlock(false);
    _collectablesSpawner.SetLocked(true);
    co_await Delay(_gameConfig.FlyingItemFlyDuration());
    co_await _cameraController.FocusOn(_cameraController.GetCurrentCameraPosition(), SearchZoom, 0, true, true);

    LockCamera(false);
    _collectablesSpawner.SetLocked(false);
    SetCanUnlock(true);
    _gamePanel.ShowSettingsButton(true);
    if (const auto order = _ordersModel.CurrentOrder()) {
        // The order's start moves to now, so that the time spent on the lesson isn't counted from
        // it.
        order->SetLocalStartTime(_timeService.UtcNow());
    }

    _tutorialPanel.ShowFirstItemsIcons(_gamePanel.GetTutorialPoint().Position());
    co_await Delay(3);
    _tutorialPanel.HideDarkness();
}

Task<> LevelTutorial::TeachBooster(BoosterType boosterType)
{
    // For the hint the three flags become true, false, false; for the compass false, true, false;
    // for the magnet true, true, true.
    _tutorial.BoostersAnotherTemporaryLocked = boosterType != BoosterType::Compas;
    _tutorial.BoosterHintTemporaryLocked = boosterType != BoosterType::Hint;
    _tutorial.BoosterCompassTemporaryLocked = boosterType == BoosterType::Magnet;
    NeedLockHomeButton.Raise(true);
    SetCanUnlock(false);
    _collectablesSpawner.SetLocked(true);
    co_await Delay(LessonOf(boosterType).delay);

    const Task<> ring = ShowDarknessRing(boosterType);
    // The hint's ring isn't awaited and unlocks the spawner itself. For the other boosters the
    // spawner stays locked until the ring is shown and a short pause has passed.
    if (boosterType != BoosterType::Hint) {
        co_await ring;
        co_await Delay(0.2f);
        _collectablesSpawner.SetLocked(false);
    }
    SetCanUnlock(true);
}

Task<> LevelTutorial::ShowDarknessRing(BoosterType boosterType)
{
    LockCamera(true);
    // The icons are requested before the button's position is read, because the lesson's button
    // may have been hidden until now.
    NeedShowBoosterIcons.Raise(BoostersUpTo(boosterType));
    co_await Delay(0.1f);
    _tutorialPanel.ShowHintBooster(_gamePanel.GetBoosterPosition(boosterType), boosterType);
    if (boosterType == BoosterType::Hint) {
        co_await Delay(0.1f);
        _collectablesSpawner.SetLocked(false);
    }
    // Only the home button is released here. The camera stays locked until the booster is pressed
    // or `Dispose` runs.
    NeedLockHomeButton.Raise(false);
}

void LevelTutorial::SetCanUnlock(bool canUnlock)
{
    Log::Info("TUT UNLOCK {}", canUnlock ? "True" : "False");
    _canUnlock = canUnlock;
}

void LevelTutorial::LockCamera(bool locked)
{
    // Remembered for `Dispose`, which must know whether a lesson still holds the camera.
    _holdsCamera = locked;
    _cameraController.SetLockDrag(locked);
    _cameraController.SetLockScale(locked);
}

void LevelTutorial::UnlockBoosterButtons()
{
    _tutorial.BoosterHintTemporaryLocked = false;
    _tutorial.BoosterCompassTemporaryLocked = false;
    _tutorial.BoostersAnotherTemporaryLocked = false;
}

}  // namespace tuckaway
