/*
 * Loads the level the player is in and turns touches into finds and misses. The first frame finds
 * the config, builds the scene and its behaviour, and only then subscribes to the pointer, so the
 * pointer handlers use the scene without checking it. Touches are counted, and a click is judged
 * on the first press when items are collected on tap, otherwise on the last release. A click on a
 * collider leads up to its item, which is collected; a click on nothing is shown as a miss and may
 * cost energy.
 */
#include "game/Levels/LevelSceneController.h"

#include "engine/core/Log.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "game/Collectables/ICollectableItem.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Core/OrderIds.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"
#include "game/Levels/LevelBehaviours/DailyQuestLevelBehaviour.h"
#include "game/Levels/LevelBehaviours/OrderLevelBehaviour.h"
#include "game/Levels/LevelBehaviours/SpecialOrderLevelBehaviour.h"
#include "game/Levels/LevelBehaviours/TrackLevelBehaviour.h"
#include "game/Levels/LevelFactory.h"
#include "game/Levels/LevelScenes/LevelScene.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"

#include <utility>

namespace tuckaway {
namespace {

constexpr int TutorialSubLevel = 0;
constexpr float MissPrice = 1;

/// An item's target sits two nodes below it, or three in a kind that moves its picture on a node of its own.
ICollectableItem* ItemAbove(const Node& collider)
{
    const Node* node = collider.Parent() ? collider.Parent()->Parent() : nullptr;
    // `level` counts the nodes above the collider, so 2 is its grandparent and 3 the node above
    // that. A tree too short for this ends the loop and gives null.
    for (int level = 2; node && level <= 3; ++level, node = node->Parent()) {
        if (auto* item = node->TryGet<ICollectableItem>()) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

LevelSceneController::LevelSceneController(const UiService& uiService, const LevelsConfig& levelsConfig,
                                           UserInputWrapper& inputWrapper, ICameraController& cameraController,
                                           LevelFactory& levelFactory, PlayerInfo& playerInfo,
                                           ISoundManager& soundManager, OrdersModel& ordersModel,
                                           const GameConfiguration& gameConfig, const Stage& stage,
                                           const PointerRouter& pointers)
    : _uiService(uiService), _levelsConfig(levelsConfig), _inputWrapper(inputWrapper),
      _cameraController(cameraController), _levelFactory(levelFactory), _playerInfo(playerInfo),
      _soundManager(soundManager), _ordersModel(ordersModel), _gameConfig(gameConfig), _stage(stage),
      _pointers(pointers), _gameUI(uiService.Get<GameUI>())
{}

void LevelSceneController::Run()
{
    _inputWrapper.SetCurrentCamera(_stage.MainCamera(), true);
}

bool LevelSceneController::CollectsOnTap() const
{
    return _gameConfig.CollectOnTap();
}

void LevelSceneController::OnCreated()
{
    _gameUI.OnEnterGame.Subscribe(this, &LevelSceneController::OnEnterGame);
    _gameUI.OnExitGame.Subscribe(this, &LevelSceneController::OnExitGame);
}

void LevelSceneController::OnFirstFrame()
{
    // The tutorial order has a fixed sub-level, whatever the player's saved one is.
    const int subLevel =
        _ordersModel.CurrentOrderId() == OrderIds::TutorialLevel ? TutorialSubLevel : _playerInfo.CurrentSubLevel();
    const LevelConfig* levelConfig = _levelsConfig.GetLevelConfig(_playerInfo.CurrentLevelId(), subLevel);
    if (!levelConfig) {
        Log::Error("CANT GET LEVEL CONFIG");
        return;
    }
    _cameraController.SetToDefault();
    _soundManager.PlayBackgroundMusic(BackgroundSoundId::MusicInGame, true);
    _soundManager.PlayAmbientMusic(AmbientSoundId::None, true);

    // Without a scene no input is connected and OnInitialized isn't raised.
    if (LoadLevel(*levelConfig)) {
        ListenToInput();
        _initialized = true;
        OnInitialized.Raise();
    }
}

bool LevelSceneController::LoadLevel(const LevelConfig& levelConfig)
{
    _currentLevelScene = _levelFactory.Create(levelConfig.SubLevelId, GetNode());
    if (!_currentLevelScene) {
        // `_levelBehaviour` is still null at this point, which OnExitGame relies on to tell that
        // no level was loaded.
        return false;
    }
    _currentLevelScene->GetNode().SetPosition({});
    _inputWrapper.SetCurrentCamera(_stage.MainCamera(), true);
    _currentLevelScene->ColorizeMaps(levelConfig.colorScheme);

    // The scene is given a reference to the behaviour, so this member has to exist before Init and
    // be kept for as long as the scene uses it.
    _levelBehaviour = CreateLevelBehaviour();
    _currentLevelScene->Init(*_levelBehaviour);
    _currentLevelScene->NeedClearInput.Subscribe(this, [this] { _inputWrapper.Clear(); });
    return true;
}

std::unique_ptr<ILevelBehaviour> LevelSceneController::CreateLevelBehaviour() const
{
    Container& services = GetScene().Services();
    const BaseOrderLevelBehaviour::Services orderServices{_gameUI,
                                                          _ordersModel,
                                                          _gameConfig,
                                                          services.Get<TimeService>(),
                                                          services.Get<IAdsSystem>(),
                                                          services.Get<AnalyticsService>(),
                                                          _playerInfo};
    switch (_playerInfo.CurrentLevelType()) {
    case LevelType::Order:
        return services.Create<OrderLevelBehaviour>(orderServices);
    case LevelType::Daily:
        // The quest model isn't passed here; the container supplies the constructor's remaining
        // argument. The same goes for the special order and the drive.
        return services.Create<DailyQuestLevelBehaviour>(_gameUI);
    case LevelType::SpecialOrder:
        return services.Create<SpecialOrderLevelBehaviour>(orderServices);
    case LevelType::Quest:
        return services.Create<TrackLevelBehaviour>(_gameUI);
    }
    throw std::out_of_range("levelType");
}

void LevelSceneController::ListenToInput()
{
    _inputWrapper.ProcessedPointerDownInputReceived.Subscribe(this, &LevelSceneController::OnPointerDown);
    _inputWrapper.ProcessedPointerUpInputReceived.Subscribe(this, &LevelSceneController::OnPointerUp);
    _inputWrapper.ProcessedPointerMoveInputReceived.Subscribe(this, &LevelSceneController::OnPointerMove);
    _inputWrapper.ProcessedPointerScaleInputReceived.Subscribe(this, &LevelSceneController::OnPointerScale);
    // A cancelled touch may get no release. Without this reset `_touches` would stay above zero,
    // and the next press would not count as the first.
    _inputWrapper.PointerCancelled.Subscribe(this, [this] {
        _touches = 0;
        _inMove = _inScale = _wasHit = false;
    });
}

void LevelSceneController::OnEnterGame()
{
    // Null if the level has not been loaded yet or could not be, as this listener is connected
    // before loading starts.
    if (_currentLevelScene) {
        _currentLevelScene->Enable();
    }
}

void LevelSceneController::OnExitGame()
{
    Log::Info("Onex");
    // The behaviour is created after the scene, so if it exists the scene does too.
    if (_levelBehaviour) {
        _currentLevelScene->NeedClearInput.Unsubscribe(this);
        _currentLevelScene->Disable();
        _levelBehaviour->Destroy();
    }
}

void LevelSceneController::OnPointerDown(Vec2 position)
{
    // Only the first finger collects. The second finger of a pinch finds `_touches` at 1 and does
    // nothing more than raise it to 2.
    if (_touches++ == 0 && CollectsOnTap()) {
        OnClick(position);
    }
}

void LevelSceneController::OnPointerUp(Vec2 position)
{
    // The press may have come before this level did.
    _touches = std::max(0, _touches - 1);
    if (_touches == 0) {
        // Without collect-on-tap the whole click is judged here. With it the press has already
        // looked for an item, so the release only settles whether the tap was a miss, and clears
        // `_wasHit` for the next one.
        if (!CollectsOnTap()) {
            OnClick(position);
        } else if (!std::exchange(_wasHit, false) && TakesTaps()) {
            OnNothingHit(position);
        } else {
            // OnNothingHit, which normally uses up the flag, isn't called on this path, so it is
            // cleared here. Otherwise an old pinch would swallow a later miss.
            _inScale = false;
        }
    }
    // Cleared after the click is judged, because TakesTaps reads it to tell a drag from a tap.
    _inMove = false;
}

void LevelSceneController::OnPointerMove()
{
    _currentLevelScene->OnInputAction();
    _inMove = true;
}

void LevelSceneController::OnPointerScale()
{
    _currentLevelScene->OnInputAction();
    // A wheel step has no release of its own, and must not swallow the next click.
    _inScale = _inScale || _touches > 0;
}

bool LevelSceneController::TakesTaps() const
{
    // A drag rules out a click only once the scene is initialized; before that a finger that moved
    // still counts as a tap.
    return !_pointers.BackKeyChanged() && !(_inMove && _currentLevelScene->Initialized()) &&
           !_currentLevelScene->Completed();
}

void LevelSceneController::OnClick(Vec2 position)
{
    if (!TakesTaps()) {
        return;
    }
    // Only colliders on the items' layer are looked for, so whatever else lies under the finger
    // counts as nothing hit. With collect-on-tap a press that finds nothing stays silent, and
    // OnPointerUp decides about the miss.
    if (const Collider* collider = _stage.ColliderAt(ToWorld(position), Layer("Items"))) {
        OnHit(*collider);
    } else if (!CollectsOnTap()) {
        OnNothingHit(position);
    }
}

void LevelSceneController::OnHit(const Collider& collider)
{
    ICollectableItem* item = ItemAbove(collider.GetNode());
    if (!item) {
        return;
    }
    // An item that blinks or that the hint ring points at can be collected without the energy
    // check, so a player short of energy can still take it.
    const bool isPointedOut =
        item->InBlink() || _gameUI.GetHintRing().CheckCurrentItemTransform(item->GetTargetTransform());
    if (isPointedOut || CheckPaidClicks(true)) {
        item->Collect();
        _wasHit = true;
    }
}

void LevelSceneController::OnNothingHit(Vec2 position)
{
    // The flag is read and cleared first, so the end of a pinch excuses one miss and costs no
    // energy: CheckPaidClicks, which takes the payment, isn't reached then.
    if (std::exchange(_inScale, false) || !CheckPaidClicks(false)) {
        return;
    }
    _soundManager.PlayMetaGameSound(MetaGameSoundId::MissSound);
    _gameUI.ShowMissed(position);
    _currentLevelScene->OnMissed(ToWorld(position));
    _currentLevelScene->OnInputAction();
}

// Answers whether the click may go on, and for a miss also takes the price, so it must be called
// once per click. A hit needs the same energy but isn't charged.
bool LevelSceneController::CheckPaidClicks(bool isHit)
{
    if (!_gameConfig.DecreaseEnergyForMissclick() || !_currentLevelScene->PaidMissClick()) {
        return true;
    }
    // Exactly the price is not enough: with 1 the panel opens and the click is refused, with 1.5 a
    // miss goes through and leaves 0.5.
    if (_playerInfo.Energy() <= MissPrice) {
        _gameUI.ShowAddEnergyPanel();
        return false;
    }
    if (!isHit) {
        _playerInfo.TakeEnergy(MissPrice, "missckick", "");
        _uiService.Get<GamePanel>().PlayEnergyInvoker();
    }
    return true;
}

Vec2 LevelSceneController::ToWorld(Vec2 screenPoint) const
{
    return _cameraController.CurrentCamera()->ScreenToWorldPoint(screenPoint);
}

TUCKAWAY_COMPONENT(LevelSceneController);
TUCKAWAY_COMPONENT(LevelSceneControllerWithCollectOnTap);

}  // namespace tuckaway
