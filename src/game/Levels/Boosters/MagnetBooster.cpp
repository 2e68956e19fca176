/*
 * Splits a use in two: `Show` starts the collecting, and the later `TryUse` pays for it.
 */
#include "game/Levels/Boosters/MagnetBooster.h"

#include "game/Collectables/CollectablesSpawner.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Levels/LevelTutorial.h"

#include <utility>

namespace tuckaway {

void MagnetBooster::Show()
{
    if (!CanShow()) {
        return;
    }
    if (_services.playerInfo.GetBoosterCount(BoosterType::Magnet) <= 0) {
        OpenShop();
        return;
    }
    _services.soundManager.PlayMetaGameSound(MetaGameSoundId::HintMagnet);
    // Read before the tutorial hears of the press, which may end the lesson, and kept for the
    // `TryUse` that comes later.
    _free = !IsLessonDone();
    _services.levelTutorial.CheckTutorialOnBoosterClick(BoosterType::Magnet);
    _services.spawner.UseMagnetBooster(_services.cameraController.GetCurrentCameraPosition());
    SendAnalytics.Raise(BoosterType::Magnet);
}

bool MagnetBooster::TryUse()
{
    // A free use is spent by the exchange, and the `||` then skips the charge; the next call pays
    // as usual.
    const bool paid = std::exchange(_free, false) || BaseBooster::TryUse();
    ShowCount();
    return paid;
}

}  // namespace tuckaway
