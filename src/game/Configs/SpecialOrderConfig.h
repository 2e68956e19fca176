#pragma once

#include "game/Configs/AuthoredSprite.h"
#include "game/Configs/RemoteAsset.h"

#include <vector>

namespace tuckaway {

class Fields;

/// The upper bounds are never drawn.
struct SpecialOrderDataConfig {
    int FirsStartAfterOrders = 0;
    int ItemsCount = 0;
    /// Play in the location's last sub-level, and not in the last one that the player has opened.
    bool UseMaxLocation = false;
    int MinReward = 0;
    int MaxReward = 0;
    /// The orders between two special orders.
    int MinNextOrdersCount = 0;
    int MaxNextOrdersCount = 0;
    bool StartOnNewDay = false;
    bool HideOnNewtDay = false;
    bool GiveDoubleReward = false;

    void Describe(Fields& fields);
};

/// The rules of the Mayor's order. Remote values change the record in place, so hold on to it by reference.
class SpecialOrderConfig final : public RemoteAsset {
public:
    SpecialOrderConfig() = default;
    SpecialOrderConfig(SpecialOrderDataConfig config, std::vector<AuthoredSprite> itemSprites)
        : _config(std::move(config)), _itemSprites(std::move(itemSprites))
    {}

    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

    std::vector<RemoteKey> RemoteKeys() override;

    const SpecialOrderDataConfig& GetConfig() const { return _config; }
    /// The look of one piece of garbage.
    Sprite GetRandomSprite() const;

private:
    SpecialOrderDataConfig _config;
    std::vector<AuthoredSprite> _itemSprites;
};

}  // namespace tuckaway
