/*
 * Fills the container with the game's flow, scenes, UI and save, and lets two further installers
 * add their own bindings. `PreferencesSave` subscribes to the models in its constructor and cannot
 * note a change made before it exists, which is why its eager binding matters.
 */
#include "game/App/Installers/BootstrapInstaller.h"

#include "game/App/GameStateMachine/StateMashine.h"
#include "game/App/SaveSystem/PreferencesSave.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"
#include "game/Progression/InstallProgression.h"
#include "game/UI/Framework/AnimatablePopupUnroller.h"
#include "game/UI/Framework/ButtonSounds.h"
#include "game/UI/Framework/UiService.h"

namespace tuckaway {

void BootstrapInstaller::InstallBindings(Container& container)
{
    container.Bind<StateMashine>();
    container.Bind<ScenesLoader>();
    container.Bind<UiService>();
    container.Bind<PreferencesSave>().As<ISaveSystem>().Eagerly();
    InstallInfrastructure(container);
    InstallProgression(container);
    container.Bind<AnimatablePopupUnroller>().As<IPopupAnimatable>();
    container.Bind<ButtonSounds>().Eagerly();
}

}  // namespace tuckaway
