#pragma once

#include "game/Core/CurrencyDataType.h"

#include <string>
#include <string_view>

namespace tuckaway {

/// The words by which remote values and analytics name the kinds of reward.
class CurrencyHelper {
public:
    /// Any text that is not exactly one of the words reads as gems.
    static CurrencyDataType ConvertToType(std::string_view stringType);
    static std::string ConvertToString(CurrencyDataType dataType);
};

}  // namespace tuckaway
