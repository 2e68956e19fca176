#pragma once

#include "engine/scene/Installer.h"

namespace tuckaway {

/// Binds the services that live for one level, in whichever location.
class GameInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace tuckaway
