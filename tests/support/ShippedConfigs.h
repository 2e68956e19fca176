#pragma once

#include "engine/container/Container.h"
#include "engine/data/ContentFolder.h"
#include "game/Configs/ConfigsInstaller.h"
#include "support/Folders.h"

namespace tuckaway {

/// A container that holds a fresh copy of the game's real configuration, without pictures.
class ShippedConfigs {
public:
    ShippedConfigs()
    {
        container.BindInstance(content);
        ConfigsInstaller::InstallBindings(container);
    }

    template <class Asset>
    Asset& Get()
    {
        return container.Get<Asset>();
    }

    ContentFolder content{BakedContent()};
    Container container;
};

}  // namespace tuckaway
