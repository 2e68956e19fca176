/*
 * Looks up shop items by id and lets remote texts override the booster packs. `RemoteKeys` makes a
 * key for each name in `PackKeys`, whose closure parses the text, fits both numbers into their
 * ranges and writes them to the pack in the same position. The closures hold `this`, so the keys
 * must not outlive the config or be used after it moves.
 */
#include "game/Configs/ShopConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/RemoteText.h"
#include "game/Core/NumberRanges.h"

#include <array>

namespace tuckaway {
namespace {

// The position of a name is the row it writes in `_simpleBoosterItems`. Reordering either list
// alone would send a count and price to another pack.
constexpr std::array PackKeys{"buy_lamp_1",    "buy_lamp_2",   "buy_compass_1",
                              "buy_compass_2", "buy_magnet_1", "buy_magnet_2"};

}  // namespace

void ShopBoosterItem::Describe(Fields& fields)
{
    fields("ItemId", ItemId);
    fields("BoosterType", BoosterType);
    fields("Price", Price);
    fields("BoosterCount", BoosterCount);
}

void ShopEnergyItem::Describe(Fields& fields)
{
    fields("ItemId", ItemId);
    fields("Price", Price);
    fields("EnergyCount", EnergyCount);
}

void ShopConfig::Describe(Fields& fields)
{
    fields("_simpleBoosterItems", _simpleBoosterItems);
    fields("_energyItems", _energyItems);
}

std::vector<RemoteKey> ShopConfig::RemoteKeys()
{
    std::vector<RemoteKey> keys;
    for (std::size_t row = 0; row < PackKeys.size(); ++row) {
        keys.push_back(RemoteKey::Text(PackKeys[row], [this, row](const std::string& text) {
            const auto countAndPrice = ParseNumberList(text);
            // The row is checked when the key is applied, as the table may have fewer rows than
            // there are names. Nothing has been written yet, so a refusal leaves the pack
            // untouched.
            if (!countAndPrice || countAndPrice->size() != 2 || row >= _simpleBoosterItems.size()) {
                return false;
            }
            const auto part = [&](const char* range, int number) {
                return IntoRange(RangeOf(range), RemoteKey::What, PackKeys[row], number);
            };
            // The text is count, then price: "3;50" sets a count of 3 and a price of 50 if both
            // lie in their ranges.
            _simpleBoosterItems[row].BoosterCount = part("booster_pack_count", countAndPrice->front());
            _simpleBoosterItems[row].Price = static_cast<float>(part("booster_pack_price", countAndPrice->back()));
            return true;
        }));
        keys.back().inRange = [this, row] {
            // A pack that does not exist has no numbers to be wrong, so it passes.
            return row >= _simpleBoosterItems.size() ||
                   (RangeOf("booster_pack_count").Holds(_simpleBoosterItems[row].BoosterCount) &&
                    RangeOf("booster_pack_price").Holds(_simpleBoosterItems[row].Price));
        };
        keys.back().complaint = "Error for value - count for item ";
    }
    return keys;
}

// The first item with this id, or null after a log line. The pointer leads into the config's own
// list.
const ShopBoosterItem* ShopConfig::GetSimpleBoosterItemById(std::string_view itemId) const
{
    const ShopBoosterItem* item = FindFirst(_simpleBoosterItems, &ShopBoosterItem::ItemId, itemId);
    if (!item) {
        Log::Info(" ERROR TAKE SHOP BOOSTER ITEM WITH ID: {}", itemId);
    }
    return item;
}

const ShopEnergyItem* ShopConfig::GetEnergyItemById(std::string_view itemId) const
{
    const ShopEnergyItem* item = FindFirst(_energyItems, &ShopEnergyItem::ItemId, itemId);
    if (!item) {
        Log::Info(" ERROR TAKE SHOP ENERGY ITEM WITH ID: {}", itemId);
    }
    return item;
}

}  // namespace tuckaway
