#pragma once

namespace tuckaway {

class Container;

/// Binds what lives for the whole run. The platform and the configuration are bound before it.
class BootstrapInstaller {
public:
    static void InstallBindings(Container& container);
};

}  // namespace tuckaway
