#pragma once

#include <set>
#include <string>

namespace tuckaway {

class Container;

/// The names by which the configuration refers to other content.
struct NamedContent {
    std::set<std::string> pictures;
    /// The stems of the clips' files.
    std::set<std::string> sounds;
    std::set<std::string> textKeys;
};

/// Binds every configuration asset, loaded from the container's `ContentFolder`.
///
///     container.BindInstance(contentFolder);
///     ConfigsInstaller::InstallBindings(container);
///     auto& orders = container.Get<OrdersConfig>();
///
/// Pictures are looked up when the container has a `SpriteCatalog`. Only `ICameraConfig` needs a `Screen`.
class ConfigsInstaller {
public:
    static void InstallBindings(Container& container);

    /// Everything that the assets bound in `container` name, whether it exists or not.
    static NamedContent ListNamedContent(Container& container);
};

}  // namespace tuckaway
