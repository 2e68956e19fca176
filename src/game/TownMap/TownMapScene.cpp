/*
 * Runs a visit to the town. SetUp places the camera, starts the music and prepares the map before
 * it announces that the scene is ready, and Enter shows the HUD and lets Greet choose a greeting.
 * Pointer events keep a count of touches and two gesture flags, from which OnPointerUp decides
 * whether a release was a tap. Click then looks for a building under that point.
 */
#include "game/TownMap/TownMapScene.h"

#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/CameraController/LocationBounds.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/TownMap/TownMap.h"
#include "game/TownMap/TownMapBuildingBase.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/Popups/HUD/HUD.h"

namespace tuckaway {

TownMapScene::TownMapScene(UiService& uiService, OrdersModel& ordersModel, PlayerInfo& playerInfo,
                           TournamentsModel& tournamentsModel, ICameraController& cameraController,
                           UserInputWrapper& input, ISoundManager& soundManager, GameConfiguration& gameConfig,
                           Stage& stage)
    : _uiService(uiService), _ordersModel(ordersModel), _playerInfo(playerInfo), _tournamentsModel(tournamentsModel),
      _cameraController(cameraController), _input(input), _soundManager(soundManager), _gameConfig(gameConfig),
      _stage(stage)
{}

void TownMapScene::Describe(Fields& fields)
{
    fields("_cameraLimits", _cameraLimits);
    fields("_townMap", _townMap);
}

void TownMapScene::OnCreated()
{
    _hud = _uiService.Get<HUD>();
    _gameUI = _uiService.Get<GameUI>();

    _input.ProcessedPointerDownInputReceived.Subscribe(this, [this](Vec2) { ++_touches; });
    _input.ProcessedPointerUpInputReceived.Subscribe(this, &TownMapScene::OnPointerUp);
    _input.ProcessedPointerMoveInputReceived.Subscribe(this, [this](Vec2, Vec2) { _inMove = true; });
    // A turn of the wheel is followed by no release that could end it.
    _input.ProcessedPointerScaleInputReceived.Subscribe(this, [this](float) { _inScale |= _touches > 0; });
    // A cancelled gesture must leave nothing behind, or the next tap would be taken for the end of
    // a drag or pinch.
    _input.PointerCancelled.Subscribe(this, [this] {
        _touches = 0;
        _inMove = _inScale = false;
    });
}

void TownMapScene::OnDestroyed()
{
    _cameraController.SaveTownCameraPosition();
}

Task<> TownMapScene::SetUp()
{
    _hud->Init(false, _ordersModel.CompletedCount() > 1);
    // The bounds come first, or the remembered position would be kept within those of the level just left.
    _cameraController.SetBounds(_cameraLimits->GetBounds(), false);
    _cameraController.SetToTownMap(_cameraLimits->GetEntrancePosition());
    // Only now has the view its size: a corner that was left zoomed in would show what lies beyond the map.
    _cameraController.SetCurrentCameraPosition(_cameraController.GetCurrentCameraPosition());
    _soundManager.PlayBackgroundMusic(BackgroundSoundId::MusicMainMenu, true);
    _soundManager.PlayAmbientMusic(AmbientSoundId::AmbientMainMenu, true);

    co_await _townMap->Init();
    // Set before the event is raised, so that a listener that asks Initialized gets true.
    _initialized = true;
    OnInitialized.Raise();
}

Task<> TownMapScene::Enter()
{
    _gameUI->ShowHud();
    // CheckComplete stands first, so it runs on each entry, even with the quest panel open.
    if (_townMap->CheckComplete() && !_gameUI->DailyQuestPanelIsActive()) {
        co_await Greet();
    }
    // Cleared only after Greet, which asks for it when it chooses the quest popup.
    _gameUI->SetNeedShowDriveQuestsPopup(false);
    _gameUI->ShowSaveNotice();
}

// The branches exclude each other, so one call takes one path: the tournament, the quests, the
// question about push notifications, or else the map's own check for something to focus on.
Task<> TownMapScene::Greet()
{
    const bool tournamentHasEnded = _tournamentsModel.IsNotFinished() || _tournamentsModel.AllComplete();
    const bool tournamentIsNew = _tournamentsModel.IsActive() && !_tournamentsModel.IsFirstOpened();
    if (tournamentHasEnded || tournamentIsNew) {
        _gameUI->ShowTournamentPanel();
    } else if (_gameUI->NeedShowDriveQuestsPopup()) {
        _gameUI->ShowDriveQuestPopup();
    } else if (!_playerInfo.PushNotificatorPopupShown() &&
               _ordersModel.CompletedCount() > _gameConfig.AllowPushAfterOrder()) {
        // The comparison above is strict: with AllowPushAfterOrder at 3, the popup has to wait for
        // 4 completed orders.
        co_await NextFrame();
        _gameUI->TryShowPushNotificatorPopup();
        _playerInfo.SetPushNotoficatorPopupShown();
    } else {
        _townMap->CheckNeedFocus();
    }
}

void TownMapScene::OnPointerUp(Vec2 position)
{
    // The press may have begun before the town was there to count it.
    _touches = std::max(0, _touches - 1);
    // _inScale is tested before _inMove so that the exchange clears it even after a drag. In a
    // pinch, two fingers bring _touches to 2. The first release leaves 1 and keeps the flag; the
    // second leaves 0, clears the flag and gives no click, so the next tap counts again.
    if (_touches == 0 && !std::exchange(_inScale, false) && !_inMove) {
        Click(position);
    }
    _inMove = false;
}

void TownMapScene::Click(Vec2 position)
{
    // The pointer is given in screen coordinates, but the stage is searched in those of the world.
    const Vec2 point = _cameraController.CurrentCamera()->ScreenToWorldPoint(position);
    if (const Collider* hit = _stage.ColliderAt(point, Layer("Items"))) {
        // The collider is a child of the building, so the component is looked for on the parent. A
        // hit on something that is no building does nothing.
        if (auto* building = hit->GetNode().Parent()->TryGet<TownMapBuildingBase>()) {
            building->IconOnOnButtonClicked();
        }
    }
}

TUCKAWAY_COMPONENT(TownMapScene);

}  // namespace tuckaway
