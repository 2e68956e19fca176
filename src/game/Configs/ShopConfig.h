#pragma once

#include "game/Configs/RemoteAsset.h"
#include "game/Core/BoosterType.h"

#include <string>
#include <string_view>
#include <vector>

namespace tuckaway {

class Fields;

struct ShopBoosterItem {
    std::string ItemId;
    tuckaway::BoosterType BoosterType = tuckaway::BoosterType::Hint;
    /// In gems.
    float Price = 0;
    int BoosterCount = 0;

    void Describe(Fields& fields);
};

/// Both the amount and the gem price of energy come from `GameConfiguration`.
struct ShopEnergyItem {
    std::string ItemId;
    /// Above 0 the offer is paid with gems, else with an advert.
    float Price = 0;
    int EnergyCount = 0;

    void Describe(Fields& fields);
};

/// What the shop sells. Remote values address the booster packs by position: two of hints, two of compasses, two of
/// magnets.
class ShopConfig final : public RemoteAsset {
public:
    ShopConfig() = default;
    ShopConfig(std::vector<ShopBoosterItem> simpleBoosterItems, std::vector<ShopEnergyItem> energyItems)
        : _simpleBoosterItems(std::move(simpleBoosterItems)), _energyItems(std::move(energyItems))
    {}

    void Describe(Fields& fields);

    std::vector<RemoteKey> RemoteKeys() override;

    const ShopBoosterItem* GetSimpleBoosterItemById(std::string_view itemId) const;
    const ShopEnergyItem* GetEnergyItemById(std::string_view itemId) const;

private:
    std::vector<ShopBoosterItem> _simpleBoosterItems;
    std::vector<ShopEnergyItem> _energyItems;
};

}  // namespace tuckaway
