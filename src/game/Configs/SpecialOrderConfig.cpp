/*
 * Ties the special order's settings and garbage pictures to the names under which `Fields` handles
 * them, and the settings also to their remote keys. The remote entries are built on the members of
 * `_config` itself, so whoever holds the reference from `GetConfig` sees a remote value once it is
 * applied. The pictures have no remote key.
 */
#include "game/Configs/SpecialOrderConfig.h"

#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace tuckaway {

void SpecialOrderDataConfig::Describe(Fields& fields)
{
    // Data is matched by the quoted name, so a spelling such as this one can change only together
    // with the data.
    fields("FirsStartAfterOrders", FirsStartAfterOrders);
    fields("ItemsCount", ItemsCount);
    fields("UseMaxLocation", UseMaxLocation);
    fields("MinReward", MinReward);
    fields("MaxReward", MaxReward);
    fields("MinNextOrdersCount", MinNextOrdersCount);
    fields("MaxNextOrdersCount", MaxNextOrdersCount);
    fields("StartOnNewDay", StartOnNewDay);
    fields("HideOnNewtDay", HideOnNewtDay);
    fields("GiveDoubleReward", GiveDoubleReward);
}

void SpecialOrderConfig::Describe(Fields& fields)
{
    fields("_config", _config);
    fields("_itemSprites", _itemSprites);
}

std::vector<AuthoredSprite*> SpecialOrderConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (AuthoredSprite& sprite : _itemSprites) {
        // The pointers lead into `_itemSprites` and stay valid only while that vector is neither
        // resized nor replaced.
        sprites.push_back(&sprite);
    }
    return sprites;
}

std::vector<RemoteKey> SpecialOrderConfig::RemoteKeys()
{
    // The number keys also name rows in NumberRanges.cpp, where `specorder_items` runs from 1 to
    // 1000.
    return {
        RemoteKey::Number("specorder_start", _config.FirsStartAfterOrders),
        RemoteKey::Number("specorder_items", _config.ItemsCount),
        RemoteKey::Flag("specorder_max_location", _config.UseMaxLocation),
        RemoteKey::Number("specorder_reward_min", _config.MinReward),
        RemoteKey::Number("specorder_reward_max", _config.MaxReward),
        RemoteKey::Number("specorder_next_min", _config.MinNextOrdersCount),
        RemoteKey::Number("specorder_next_max", _config.MaxNextOrdersCount),
        RemoteKey::Flag("specorder_new_day", _config.StartOnNewDay),
        RemoteKey::Flag("specorder_newday_hide", _config.HideOnNewtDay),
        RemoteKey::Flag("specorder_double_reward", _config.GiveDoubleReward),
    };
}

Sprite SpecialOrderConfig::GetRandomSprite() const
{
    // An empty list gives a default `Sprite`, since there is no element to draw.
    return _itemSprites.empty() ? Sprite() : Sprite(Random::Element(_itemSprites));
}

}  // namespace tuckaway
