/*
 * Splits remote texts into typed values and returns nothing when the form is wrong. Neither parser
 * checks ranges; that is left to the caller.
 */
#include "game/Configs/RemoteText.h"

#include "engine/core/Strings.h"
#include "game/Core/CurrencyHelper.h"

namespace tuckaway {

std::optional<std::vector<int>> ParseNumberList(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& element : Split(text, ';')) {
        const auto number = ParseNumber<int>(element);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<ShopPurchaseData> ParseReward(std::string_view text)
{
    const auto parts = Split(text, '_');
    // Exactly two parts are needed: "lamp_3" gives 3, while "lamp" and "big_lamp_3" are rejected.
    const auto count = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!count) {
        return std::nullopt;
    }
    return ShopPurchaseData{CurrencyHelper::ConvertToType(parts[0]), *count};
}

}  // namespace tuckaway
