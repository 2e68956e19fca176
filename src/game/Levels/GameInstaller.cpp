/*
 * Registers the item pools and spawner, the boosters, the scene controller and the tutorial with
 * the container, so that they can be handed to one another: `Boosters`, for one, takes the spawner
 * and the tutorial in its constructor.
 */
#include "game/Levels/GameInstaller.h"

#include "engine/scene/Authoring.h"
#include "game/Collectables/CollectablePools.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Levels/Boosters/Boosters.h"
#include "game/Levels/LevelSceneController.h"
#include "game/Levels/LevelTutorial.h"

namespace tuckaway {

void GameInstaller::InstallBindings(Container& container)
{
    container.Bind<CollectablePools>();
    container.Bind<CollectablesSpawner>();
    container.Bind<Boosters>();
    BindComponent<LevelSceneController>(container);
    container.Bind<LevelTutorial>();
}

TUCKAWAY_COMPONENT(GameInstaller);

}  // namespace tuckaway
