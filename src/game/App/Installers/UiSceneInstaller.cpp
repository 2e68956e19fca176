#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Scene.h"
#include "game/Infrastructure/CameraController/CameraController.h"
#include "game/Infrastructure/UserInput/UiCanvasMouseUserInput.h"
#include "game/Infrastructure/UserInput/UiCanvaseTouchUserInput.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"
#include "game/UI/Debug/FpsCounter.h"
#include "game/UI/GameUI.h"
#include "game/UI/Views.h"
#include "platform/Device.h"

namespace tuckaway {

/// Binds the camera and the input for every scene that follows, and makes the screens known.
class UiSceneInstaller final : public Installer {
public:
    explicit UiSceneInstaller(IDevice& device) : _isMobile(device.IsMobile()) {}

    void InstallBindings(Container& container) override
    {
        container.Bind<CameraController>().As<ICameraController>().Eagerly();
        if (_isMobile) {
            BindComponent<UiCanvaseTouchUserInput>(container).As<IUserInput>();
        } else {
            BindComponent<UiCanvasMouseUserInput>(container).As<IUserInput>();
        }
        container.Bind<UserInputWrapper>().Eagerly();
        BindComponent<FpsCounter>(container);
    }

    void OnComposed(Container& container) override
    {
        Find<UiCanvaseTouchUserInput>().GetNode().SetActive(_isMobile);
        Find<UiCanvasMouseUserInput>().GetNode().SetActive(!_isMobile);
        Register<GameUI, HUD, GamePanel, OrdersPanel, DiaryPanel, DailyQuestPanel, RewardsPanel, DailyQuestRewardsPanel,
                 ActionsPanel, TutorialPanel, ShopPanel, LevelUpPanel, Attractors, HintRing, TournamentsPanel,
                 UnlockNewContentPanel, DriveQuestsPanel, DriveQuestsRewardsPanel, BuildingPanel>(
            container.Get<UiService>());
    }

private:
    template <class T>
    T& Find() const
    {
        return *Ref<T>(GetScene().Root().GetInChildren<T>(true));
    }

    template <class... View>
    void Register(UiService& uiService) const
    {
        (uiService.Register(Find<View>()), ...);
    }

    bool _isMobile;
};

TUCKAWAY_COMPONENT(UiSceneInstaller);

}  // namespace tuckaway
