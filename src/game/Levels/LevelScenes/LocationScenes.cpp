/*
 * Starts a map's traffic before the common level start and, in the town, deactivates it before the
 * common disable; the other locations only get registered as components here.
 */
#include "game/Levels/LevelScenes/LocationScenes.h"

#include "engine/scene/Authoring.h"
#include "engine/scene/Pool.h"
#include "game/Scenery/Traffic/TownCar.h"
#include "game/Scenery/Traffic/TrafficManager.h"

namespace tuckaway {

void TrafficLevelScene::Init(ILevelBehaviour& levelBehaviour)
{
    // The scene's container must already hold a car pool, which `TrafficLocationInstaller` binds.
    TrafficManager::InitAll(GetNode(), GetScene().Services().Get<Pool<TownCar>>());
    LevelScene::Init(levelBehaviour);
}

void TownLevelScene::Disable()
{
    for (TrafficManager* manager : GetNode().GetAllInChildren<TrafficManager>()) {
        manager->Deactivate();
    }
    LevelScene::Disable();
}

TUCKAWAY_COMPONENT(ParkLevelScene);
TUCKAWAY_COMPONENT(MarketLevelScene);
TUCKAWAY_COMPONENT(BeachLevelScene);
TUCKAWAY_COMPONENT(TutorialLevelScene);
TUCKAWAY_COMPONENT(SnowLevelScene);
TUCKAWAY_COMPONENT(TownLevelScene);

}  // namespace tuckaway
