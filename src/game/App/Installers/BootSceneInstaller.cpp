#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/Loading/LoadingPopup.h"

namespace tuckaway {

/// Makes the loading screen known before there is a UI scene.
class BootSceneInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { BindComponent<LoadingPopup>(container); }
    void OnComposed(Container& container) override
    {
        container.Get<UiService>().Register(container.Get<LoadingPopup>());
    }
};

TUCKAWAY_COMPONENT(BootSceneInstaller);

}  // namespace tuckaway
