/*
 * Loads and unloads scenes by name and announces the result. Loading the town or a level ends in
 * `InitScene`, which raises `SceneLoaded` once the scene's controller has run. The UI scene skips
 * that step and raises `GameStarted` instead. `Tick` turns the progress of the UI and town loads
 * into the loading value.
 */
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"

#include "engine/scene/SceneManager.h"
#include "game/Helpers/Constants.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/ScenesLoader/ISceneController.h"

namespace tuckaway {

ScenesLoader::ScenesLoader(SceneManager& scenes, PlayerInfo& playerInfo) : _scenes(scenes), _playerInfo(playerInfo) {}

Task<> ScenesLoader::Initialize()
{
    _loadingValue = 0.1f;
    _uiLoad = _scenes.LoadAsync(Constants::UIScene);
    co_await _uiLoad;
    GameStarted.Raise();
}

Task<> ScenesLoader::LoadMainHouseScene()
{
    // Kept in a member so that `Tick` can see it running.
    _townLoad = _scenes.LoadAsync(Constants::TownMapScene);
    co_await _townLoad;
    InitScene(Constants::TownMapScene);
}

Task<> ScenesLoader::LoadLevelScene()
{
    const std::string sceneName = GetSceneNameByLevelId(_playerInfo.CurrentLevelId());
    co_await _scenes.LoadAsync(sceneName);
    _playerInfo.SetLoadedLevelId(_playerInfo.CurrentLevelId());
    InitScene(sceneName);
}

Task<> ScenesLoader::UnloadMainScene()
{
    return Unload(Constants::TownMapScene);
}

Task<> ScenesLoader::UnloadLevelScene()
{
    return Unload(GetSceneNameByLevelId(_playerInfo.LoadedLevelId()));
}

std::string ScenesLoader::GetSceneNameByLevelId(LevelId levelId)
{
    if (levelId < LevelId::Park || levelId > LevelId::Market) {
        throw std::out_of_range("levelId");
    }
    return ToString(levelId);
}

void ScenesLoader::Tick()
{
    // The UI load covers 0.1 to 0.5 and the town's 0.5 to 1: a town half loaded gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    if (_uiLoad.IsRunning()) {
        _loadingValue = 0.1f + 0.4f * _scenes.LoadProgress();
    } else if (_townLoad.IsRunning()) {
        _loadingValue = 0.5f + 0.5f * _scenes.LoadProgress();
    }
}

void ScenesLoader::InitScene(const std::string& sceneName)
{
    Scene& scene = *_scenes.Find(sceneName);
    _scenes.SetActiveScene(scene);
    auto* controller = scene.Root().GetInChildren<ISceneController>();
    // Without a controller the scene is active, but `SceneLoaded` is not raised for it.
    if (!controller) {
        return;
    }

    const auto run = [this, controller, sceneName] {
        controller->OnInitialized.Unsubscribe(this);
        controller->Run();
        SceneLoaded.Raise(sceneName);
    };
    if (controller->Initialized()) {
        run();
    } else {
        controller->OnInitialized.Subscribe(this, run);
    }
}

// Takes the name by value, because the coroutine still needs it after the wait, when a caller's
// temporary would be gone.
Task<> ScenesLoader::Unload(std::string sceneName)
{
    co_await _scenes.Unload(sceneName);
    SceneUnloaded.Raise(sceneName);
}

}  // namespace tuckaway
