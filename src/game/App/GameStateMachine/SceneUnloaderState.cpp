/*
 * Takes the flow out of a scene: it covers the screen with the loading popup, unloads the scene
 * and, where the configuration allows, shows an interstitial before going on. The flow continues
 * either at once or when the ad ends.
 */
#include "game/App/GameStateMachine/SceneUnloaderState.h"

#include "game/Configs/GameConfiguration.h"
#include "game/Configs/InterstitialPolicy.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"

namespace tuckaway {

SceneUnloaderState::SceneUnloaderState(UiService& uiService, ScenesLoader& scenesLoader, PlayerInfo& playerInfo,
                                       IAdsSystem& adsSystem, GameConfiguration& gameConfiguration)
    : _gameUI(uiService.Get<GameUI>()), _scenesLoader(scenesLoader), _playerInfo(playerInfo), _adsSystem(adsSystem),
      _gameConfiguration(gameConfiguration)
{}

void SceneUnloaderState::Exit()
{
    _adsSystem.OnInterstitialEnded.Unsubscribe(this);
}

Task<> SceneUnloaderState::Run(StateMashineStateType newState, StateMashineStateType oldState)
{
    // Awaited first, so the popup is up before the scene goes away.
    co_await _gameUI.ShowLoadingPopup();

    const InterstitialPolicy policy(_gameConfiguration);
    const bool leavingTown = oldState == StateMashineStateType::House;
    // From town an ad is considered only on the way to a level, with the `BeforeLevel` timing.
    // From elsewhere `AfterOrder` decides, whatever the target.
    const bool needCheckAds =
        leavingTown ? newState == StateMashineStateType::Level && policy.IsTimedAt(InterstitialTiming::BeforeLevel)
                    : policy.IsTimedAt(InterstitialTiming::AfterOrder);
    co_await (leavingTown ? _scenesLoader.UnloadMainScene() : _scenesLoader.UnloadLevelScene());

    // `TryShowInterstitial` is not called when the timing does not fit, so the player's permission
    // for a try is kept.
    if (needCheckAds && TryShowInterstitial()) {
        _adsSystem.OnInterstitialEnded.Subscribe(this, &SceneUnloaderState::GoOn);
    } else {
        GoOn();
    }
}

bool SceneUnloaderState::TryShowInterstitial()
{
    const bool shown = _playerInfo.CanTryInterstitalAds() && _adsSystem.ShowInterstitial();
    // The permission is used up even when no ad was shown, so a failed try is not repeated until
    // it is set again.
    _playerInfo.SetCanTryInterstitalAds(false);
    return shown;
}

}  // namespace tuckaway
