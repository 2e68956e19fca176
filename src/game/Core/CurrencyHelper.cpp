/*
 * Translates between reward kinds and their outside words through one table, so a word written by
 * `ConvertToString` reads back as the same kind.
 */
#include "game/Core/CurrencyHelper.h"

#include <algorithm>
#include <array>

namespace tuckaway {
namespace {

struct CurrencyWord {
    CurrencyDataType type;
    std::string_view word;
};

// A new kind needs a row here and a larger array size. Matching is exact: "compas" gives
// `Compass`, but "compass" falls back to `Gems`.
constexpr std::array<CurrencyWord, 5> Words{{
    {CurrencyDataType::Gems, "gem"},
    {CurrencyDataType::Energy, "energy"},
    {CurrencyDataType::Bulb, "lamp"},
    {CurrencyDataType::Compass, "compas"},
    {CurrencyDataType::Magnet, "magnet"},
}};

}  // namespace

CurrencyDataType CurrencyHelper::ConvertToType(std::string_view stringType)
{
    const auto found = std::ranges::find(Words, stringType, &CurrencyWord::word);
    return found != Words.end() ? found->type : CurrencyDataType::Gems;
}

std::string CurrencyHelper::ConvertToString(CurrencyDataType dataType)
{
    const auto found = std::ranges::find(Words, dataType, &CurrencyWord::type);
    return std::string(found != Words.end() ? found->word : "");
}

}  // namespace tuckaway
