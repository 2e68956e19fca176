/*
 * Runs the compass as a countdown. `Show` pays and starts it, `Update` takes off the frame time
 * and turns the needle, and `Stop` ends it when the time is up or the booster is disposed of.
 * `_blinkItem` remembers from frame to frame which item pulses, so that the old one can be calmed
 * when another comes nearer.
 */
#include "game/Levels/Boosters/CompassBooster.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Levels/LevelTutorial.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"

namespace tuckaway {

CompassBooster::CompassBooster(const Services& services, const GameConfiguration& gameConfig)
    : BaseBooster(services, BoosterType::Compas), _gameConfig(gameConfig),
      _shopPanel(services.uiService.Get<ShopPanel>()), _actionsPanel(services.uiService.Get<ActionsPanel>())
{}

void CompassBooster::Show()
{
    // A press during a running compass is ignored, so it neither costs a second use nor restarts
    // the time.
    if (!CanShow() || _active) {
        return;
    }
    // Payment is tried only when the lesson is done; before that the use is free and cannot lead
    // to the shop.
    if (IsLessonDone() && !TryUse()) {
        OpenShop();
        return;
    }
    _active = true;
    _endTime = _gameConfig.CompasDuration();
    _services.soundManager.PlayMetaGameSound(MetaGameSoundId::HintCompass);
    _services.levelTutorial.CheckTutorialOnBoosterClick(BoosterType::Compas);
    _gamePanel.ShowCompass();
    ShowCount();
    SendAnalytics.Raise(BoosterType::Compas);
}

void CompassBooster::Update()
{
    // While paused, neither the time nor the needle moves, so seconds spent in the shop or the
    // settings are not lost.
    if (!_active || IsPaused()) {
        return;
    }
    _endTime -= Clock::DeltaTime();
    if (_endTime > 0) {
        PointAtNearestItem();
    } else {
        Stop();
    }
}

void CompassBooster::Dispose()
{
    if (_active) {
        Stop();
    }
}

bool CompassBooster::IsPaused() const
{
    return _shopPanel.IsActive() || _actionsPanel.SettingPopupActive() || _actionsPanel.ConnectionLostPopupActive();
}

void CompassBooster::PointAtNearestItem()
{
    const Camera& camera = *_services.cameraController.CurrentCamera();
    Ref<ICollectable> item;
    if (!_services.spawner.GetNearestItem(camera.ScreenToWorldPoint(_gamePanel.GetCompassPosition()), item)) {
        _blinkItem = nullptr;  // It was found, and may come back from its pool as a new item.
        return;
    }
    // The second argument is the share of time left: 6 seconds of 10 give 0.6.
    _gamePanel.CompassLookAtPosition(camera.WorldToScreenPoint(item->GetPosition()),
                                     _endTime / _gameConfig.CompasDuration(), false);
    // Acts only on a change of item, or `Blink` would be called on each frame.
    if (item != _blinkItem) {
        if (_blinkItem) {
            _blinkItem->Blink(false);
        }
        item->Blink(true);
        _blinkItem = item;
    }
}

void CompassBooster::Stop()
{
    _active = false;
    _gamePanel.HideCompass();
    _services.spawner.StopBlink();
    _blinkItem = nullptr;
    _gamePanel.CompassLookAtPosition({}, 0, true);
}

}  // namespace tuckaway
