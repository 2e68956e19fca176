/*
 * Collects name and default pairs from four assets through their `RemoteKeys`. The pairs show the
 * fields as they are at the call, so authored numbers need `GetDefault` before any remote update.
 * The assets are held by plain pointer and must outlive this object.
 */
#include "game/Configs/RemoteConfigObjectsMap.h"

#include "game/Configs/GameConfiguration.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"

namespace tuckaway {

RemoteConfigObjectsMap::RemoteConfigObjectsMap(GameConfiguration& game, ShopConfig& shop,
                                               TournamentsConfig& tournaments, SpecialOrderConfig& specialOrder)
    : _assets{&game, &shop, &tournaments, &specialOrder}
{}

RemoteDefaults RemoteConfigObjectsMap::GetDefault() const
{
    RemoteDefaults defaults;
    for (RemoteAsset* asset : _assets) {
        for (const RemoteKey& key : asset->RemoteKeys()) {
            defaults.emplace_back(key.name, key.defaultValue);
        }
    }
    return defaults;
}

}  // namespace tuckaway
