/*
 * Gives the concrete boosters their shared checks, payment and panel updates, with payment, lesson
 * and count bound to the `_type` they pass at construction. A booster asks `CanShow` first, then
 * pays, and calls `ShowCount` after that to bring its button up to date.
 */
#include "game/Levels/Boosters/BaseBooster.h"

#include "game/Collectables/CollectablesSpawner.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Levels/LevelTutorial.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"

namespace tuckaway {

BaseBooster::BaseBooster(const Services& services, BoosterType type)
    : _services(services), _gameUI(services.uiService.Get<GameUI>()), _gamePanel(services.uiService.Get<GamePanel>()),
      _type(type)
{}

bool BaseBooster::TryUse()
{
    return _services.playerInfo.UseBooster(_type);
}

bool BaseBooster::CanShow() const
{
    return !_services.spawner.Locked() && _services.spawner.IsCollectables();
}

bool BaseBooster::IsLessonDone() const
{
    return _services.levelTutorial.TutorialLevelComplete(_type);
}

void BaseBooster::ShowCount()
{
    // The count is read afresh from the player, so this must follow the payment or the gift that
    // changed it.
    _gamePanel.UpdateBoostersCount(_type, _services.playerInfo.GetBoosterCount(_type));
}

void BaseBooster::OpenShop()
{
    _services.soundManager.PlayUISound(UISoundId::ButtonClick);
    _gameUI.ShowShopPanel(ShopType::All);
}

}  // namespace tuckaway
