#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/Core/LevelId.h"

namespace tuckaway {

class PlayerInfo;
class SceneManager;

/// Loads the game's scenes on top of the boot scene, and lets each one's `ISceneController` set itself up and run
/// before it reports the scene as loaded.
class ScenesLoader final : public Object, public ITickable {
public:
    ScenesLoader(SceneManager& scenes, PlayerInfo& playerInfo);

    /// Loads the UI scene, and raises `GameStarted`.
    Task<> Initialize();
    Task<> LoadMainHouseScene();
    Task<> LoadLevelScene();
    Task<> UnloadMainScene();
    /// Unloads the level that is loaded, though the player may already have chosen the next.
    Task<> UnloadLevelScene();

    static std::string GetSceneNameByLevelId(LevelId levelId);

    /// For the first loading screen. A level's load leaves it where it is.
    float LoadingValue() const { return _loadingValue; }
    void SetLoadingValue(float value) { _loadingValue = value; }

    void Tick() override;

    Event<> GameStarted;
    /// Both with the scene's name.
    Event<std::string> SceneLoaded;
    Event<std::string> SceneUnloaded;

private:
    void InitScene(const std::string& sceneName);
    Task<> Unload(std::string sceneName);

    SceneManager& _scenes;
    PlayerInfo& _playerInfo;
    Task<> _uiLoad;
    Task<> _townLoad;
    float _loadingValue = 0;
};

}  // namespace tuckaway
