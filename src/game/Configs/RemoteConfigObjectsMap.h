#pragma once

#include "platform/RemoteConfig.h"

#include <array>

namespace tuckaway {

class GameConfiguration;
class RemoteAsset;
class ShopConfig;
class SpecialOrderConfig;
class TournamentsConfig;

/// Gathers the defaults of all remote keys from the assets' present values.
class RemoteConfigObjectsMap {
public:
    RemoteConfigObjectsMap(GameConfiguration& game, ShopConfig& shop, TournamentsConfig& tournaments,
                           SpecialOrderConfig& specialOrder);

    RemoteDefaults GetDefault() const;

private:
    std::array<RemoteAsset*, 4> _assets;
};

}  // namespace tuckaway
