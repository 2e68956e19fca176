#pragma once

#include "engine/scene/Component.h"
#include "game/Infrastructure/ScenesLoader/ISceneController.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"

#include <memory>

namespace tuckaway {

class Collider;
class GameConfiguration;
class GameUI;
class ICameraController;
class ISoundManager;
class LevelFactory;
class LevelScene;
class LevelsConfig;
class OrdersModel;
class PlayerInfo;
class PointerRouter;
class Stage;
class UiService;
class UserInputWrapper;
struct LevelConfig;

/// The root of a location's scene. It builds the chosen sub-level with its mode, and then turns presses and releases
/// into finds and misses. Both take having more than one energy, though only a miss spends any.
class LevelSceneController : public Component, public ISceneController {
public:
    LevelSceneController(const UiService& uiService, const LevelsConfig& levelsConfig, UserInputWrapper& inputWrapper,
                         ICameraController& cameraController, LevelFactory& levelFactory, PlayerInfo& playerInfo,
                         ISoundManager& soundManager, OrdersModel& ordersModel, const GameConfiguration& gameConfig,
                         const Stage& stage, const PointerRouter& pointers);

    bool Initialized() const override { return _initialized; }
    void Run() override;

protected:
    /// Whether the press is the tap. A miss still waits for the release, as the press may begin a drag.
    virtual bool CollectsOnTap() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override { OnExitGame(); }

    bool LoadLevel(const LevelConfig& levelConfig);
    std::unique_ptr<ILevelBehaviour> CreateLevelBehaviour() const;
    void ListenToInput();
    void OnEnterGame();
    void OnExitGame();

    void OnPointerDown(Vec2 position);
    void OnPointerUp(Vec2 position);
    void OnPointerMove();
    void OnPointerScale();

    bool TakesTaps() const;
    void OnClick(Vec2 position);
    void OnHit(const Collider& collider);
    void OnNothingHit(Vec2 position);
    bool CheckPaidClicks(bool isHit);
    Vec2 ToWorld(Vec2 screenPoint) const;

    const UiService& _uiService;
    const LevelsConfig& _levelsConfig;
    UserInputWrapper& _inputWrapper;
    ICameraController& _cameraController;
    LevelFactory& _levelFactory;
    PlayerInfo& _playerInfo;
    ISoundManager& _soundManager;
    OrdersModel& _ordersModel;
    const GameConfiguration& _gameConfig;
    const Stage& _stage;
    const PointerRouter& _pointers;
    GameUI& _gameUI;

    Ref<LevelScene> _currentLevelScene;
    std::unique_ptr<ILevelBehaviour> _levelBehaviour;
    bool _initialized = false;
    int _touches = 0;
    bool _inMove = false;
    /// The next release over nothing ends a pinch, and is no miss.
    bool _inScale = false;
    bool _wasHit = false;
};

/// Collects on the press whatever the configuration says. No scene uses it yet.
class LevelSceneControllerWithCollectOnTap final : public LevelSceneController {
public:
    using LevelSceneController::LevelSceneController;

private:
    bool CollectsOnTap() const override { return true; }
};

}  // namespace tuckaway
