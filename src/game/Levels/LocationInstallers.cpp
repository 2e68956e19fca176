/*
 * Binds the level factory for every location and, for those with traffic, also a pool of cars made
 * from the template in `_townCar`.
 */
#include "game/Levels/LocationInstallers.h"

#include "engine/scene/Authoring.h"
#include "engine/scene/Pool.h"
#include "game/Levels/LevelFactory.h"
#include "game/Scenery/Traffic/TownCar.h"

namespace tuckaway {

void LocationInstaller::InstallBindings(Container& container)
{
    BindComponent<LevelFactory>(container);
}

void TrafficLocationInstaller::InstallBindings(Container& container)
{
    // The override replaces the base version, so without this call a traffic location would have
    // no `LevelFactory`.
    LocationInstaller::InstallBindings(container);
    BindPool<TownCar>(container, _townCar);
}

void TrafficLocationInstaller::Describe(Fields& fields)
{
    fields("_townCar", _townCar);
}

TUCKAWAY_COMPONENT(BeachLevelTemplateInstaller);
TUCKAWAY_COMPONENT(MarketLevelTemplateInstaller);
TUCKAWAY_COMPONENT(ParkLevelTemplateInstaller);
TUCKAWAY_COMPONENT(SnowLevelTemplateInstaller);
TUCKAWAY_COMPONENT(TownLevelTemplateInstaller);

}  // namespace tuckaway
