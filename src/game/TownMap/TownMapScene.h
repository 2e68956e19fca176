/*
 * Ties the scene's life cycle to the work of a visit. The services come in as references through
 * the constructor and must outlive the scene, while the map and the camera limits are filled in
 * through Describe. OnFirstFrame starts SetUp and Run starts Enter, and neither waits for its
 * task, so Initialized is the way to learn that SetUp is done.
 */
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Infrastructure/ScenesLoader/ISceneController.h"

namespace tuckaway {

class GameConfiguration;
class GameUI;
class HUD;
class ICameraController;
class ISoundManager;
class LocationBounds;
class OrdersModel;
class PlayerInfo;
class Stage;
class TournamentsModel;
class TownMap;
class UiService;
class UserInputWrapper;

/// One visit to the town: sets up the HUD, camera and music, chooses what greets the player, and turns taps into
/// clicks on buildings.
class TownMapScene final : public Component, public ISceneController {
public:
    TownMapScene(UiService& uiService, OrdersModel& ordersModel, PlayerInfo& playerInfo,
                 TournamentsModel& tournamentsModel, ICameraController& cameraController, UserInputWrapper& input,
                 ISoundManager& soundManager, GameConfiguration& gameConfig, Stage& stage);

    void Describe(Fields& fields) override;

    bool Initialized() const override { return _initialized; }
    void Run() override { Enter(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override { SetUp(); }
    void OnDestroyed() override;

private:
    Task<> SetUp();
    Task<> Enter();
    Task<> Greet();
    void OnPointerUp(Vec2 position);
    void Click(Vec2 position);

    UiService& _uiService;
    OrdersModel& _ordersModel;
    PlayerInfo& _playerInfo;
    TournamentsModel& _tournamentsModel;
    ICameraController& _cameraController;
    UserInputWrapper& _input;
    ISoundManager& _soundManager;
    GameConfiguration& _gameConfig;
    Stage& _stage;

    Ref<LocationBounds> _cameraLimits;
    Ref<TownMap> _townMap;
    Ref<HUD> _hud;
    Ref<GameUI> _gameUI;

    bool _initialized = false;
    // Pointers now pressed, never below 0. A tap can only end when this comes back to 0.
    int _touches = 0;
    // Set by a pointer move and cleared by the next release or a cancel.
    bool _inMove = false;
    // Set by scaling while something is pressed, and kept until the last pointer is up or the
    // gesture is cancelled.
    bool _inScale = false;
};

}  // namespace tuckaway
