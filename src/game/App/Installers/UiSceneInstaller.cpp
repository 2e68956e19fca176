/*
 * Works in two passes, because a screen's view can be looked up only after composition.
 * `InstallBindings` binds the camera and the input, includes a node for each declared screen and
 * stores a closure for it. `OnComposed` then activates the input that fits the device and runs the
 * closures, which hand the views to `UiService`.
 */
#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Scene.h"
#include "game/Infrastructure/CameraController/CameraController.h"
#include "game/Infrastructure/UserInput/UiCanvasMouseUserInput.h"
#include "game/Infrastructure/UserInput/UiCanvaseTouchUserInput.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"
#include "game/UI/Debug/FpsCounter.h"
#include "game/UI/GameUI.h"
#include "game/UI/Screens.h"
#include "platform/Device.h"

namespace tuckaway {

/// Binds the camera and the input for every scene that follows, and adds the declared screens to the scene and makes
/// them known. They come after the nodes of the scene's own file.
class UiSceneInstaller final : public Installer {
public:
    explicit UiSceneInstaller(IDevice& device) : _isMobile(device.IsMobile()) {}

    void InstallBindings(Container& container) override
    {
        container.Bind<CameraController>().As<ICameraController>().Eagerly();
        // Only one of the two stands behind `IUserInput`, chosen by what the device said at
        // construction.
        if (_isMobile) {
            BindComponent<UiCanvaseTouchUserInput>(container).As<IUserInput>();
        } else {
            BindComponent<UiCanvasMouseUserInput>(container).As<IUserInput>();
        }
        container.Bind<UserInputWrapper>().Eagerly();
        BindComponent<FpsCounter>(container);
        Screens::ForEach([this]<class Entry> {
            Node& node = Include(Template{std::string(Entry::file)});
            // Holds the node by reference, so the node must stay in place until `OnComposed` runs
            // the closure.
            _registrations.emplace_back([&node](UiService& uiService) { uiService.Register(ViewIn<Entry>(node)); });
        });
    }

    void OnComposed(Container& container) override
    {
        // Both inputs are looked up whatever the device is, so the scene needs both components;
        // one node is left active and the other is not.
        Find<UiCanvaseTouchUserInput>().GetNode().SetActive(_isMobile);
        Find<UiCanvasMouseUserInput>().GetNode().SetActive(!_isMobile);
        auto& uiService = container.Get<UiService>();
        uiService.Register(Find<GameUI>());
        // The list is moved out first, so the closures and their node references are gone once the
        // loop ends.
        for (const auto& registration : std::exchange(_registrations, {})) {
            registration(uiService);
        }
    }

private:
    template <class T>
    T& Find() const
    {
        return *Ref<T>(GetScene().Root().GetInChildren<T>(true));
    }

    template <class Entry>
    static typename Entry::View& ViewIn(const Node& node)
    {
        auto* view = node.GetInChildren<typename Entry::View>(true);
        if (!view) {
            // Names both the file and the missing view type, since the entry and the scene file
            // have to agree on them.
            throw std::logic_error(fmt::format("{} has no {}", Entry::file, TypeName<typename Entry::View>()));
        }
        return *view;
    }

    bool _isMobile;
    /// The screens' views exist only once the scene is composed.
    std::vector<std::function<void(UiService&)>> _registrations;
};

TUCKAWAY_COMPONENT(UiSceneInstaller);

}  // namespace tuckaway
