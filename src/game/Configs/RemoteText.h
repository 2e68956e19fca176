#pragma once

#include "game/Core/ShopPurchaseData.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tuckaway {

/// "4;8;11". Nothing when any element is not a whole number.
std::optional<std::vector<int>> ParseNumberList(std::string_view text);

/// "lamp_3". A word that names no currency reads as gems.
std::optional<ShopPurchaseData> ParseReward(std::string_view text);

}  // namespace tuckaway
