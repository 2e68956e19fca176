/*
 * Shows the player one item, by camera and by ring, and makes the button blink when nothing has
 * been found for a while. `Show` picks the item and settles the payment, then hands over to
 * `PointOut`, which runs on through the camera flight. The spawner's lock spans that flight:
 * `CanShow` refuses presses as long as it is set.
 */
#include "game/Levels/Boosters/HintBooster.h"

#include "engine/core/Log.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Levels/LevelTutorial.h"
#include "game/UI/GameUI.h"
#include "game/UI/HintRing.h"

namespace tuckaway {
namespace {

constexpr float FocusSize = 5;
constexpr double BlinkPause = 10;

}  // namespace

HintBooster::HintBooster(const Services& services, IAdsSystem& adsSystem, const TimeService& timeService)
    : BaseBooster(services, BoosterType::Hint), _timeService(timeService), _hintAd(adsSystem, AdsType::Hint),
      _blinkTime(timeService.UtcNow())
{}

void HintBooster::Show()
{
    if (!CanShow()) {
        return;
    }
    Ref<ICollectable> item;
    const bool isNew = _services.spawner.GetHintItem(_services.cameraController.GetCurrentCameraPosition(), item);
    // The order matters: an item already shown, or an unfinished lesson, ends the test before
    // `TryUse` can charge for it.
    if (isNew && IsLessonDone() && !TryUse()) {
        _services.soundManager.PlayUISound(UISoundId::ButtonClick);
        // Forgotten, or the next press would find the same item no longer new and show it unpaid.
        _services.spawner.ClearHintItem();
        OfferAdvert();
        return;
    }
    _services.soundManager.PlayMetaGameSound(MetaGameSoundId::HintLamp);
    _services.spawner.SetLocked(true);
    ShowCount();
    SendAnalytics.Raise(BoosterType::Hint);
    _services.levelTutorial.CheckTutorialOnBoosterClick(BoosterType::Hint);
    _gameUI.HideItemNotificator();
    PointOut(item);
}

void HintBooster::Update()
{
    // With finds at seconds 0 and 8, the button blinks just after second 18, and then about every
    // 10 seconds until the next find.
    if (_services.levelTutorial.HintBlinked() && (_timeService.UtcNow() - _blinkTime).TotalSeconds() > BlinkPause) {
        NeedAnimate.Raise(BoosterType::Hint);
        _blinkTime = _timeService.UtcNow();
    }
}

void HintBooster::ItemCollected()
{
    _blinkTime = _timeService.UtcNow();
}

Task<> HintBooster::PointOut(Ref<ICollectable> item)
{
    const Vec2 position = item->GetPosition();
    Log::Info("TO ({:.2f}, {:.2f})", position.x, position.y);
    co_await _services.cameraController.FocusOn(position, FocusSize, 0, true, true);

    // A level that was left meanwhile stays locked.
    if (_services.spawner.Active()) {
        _gameUI.GetHintRing().Show(item->GetTargetTransform());
        _services.spawner.SetLocked(false);
    }
}

void HintBooster::OfferAdvert()
{
    if (!_gameUI.NeedCheckConnect(false)) {
        return;
    }
    // The reward only adds a hint to the stock; it takes another press to use it.
    _hintAd.Show([this](bool rewarded) {
        if (rewarded) {
            _services.playerInfo.AddBooster(BoosterType::Hint, 1, "rewarded");
            ShowCount();
        }
    });
}

}  // namespace tuckaway
