#pragma once

#include "engine/data/Value.h"

namespace tuckaway {

/// Throws a `DataError` for anything that is not JSON, or is nested absurdly deep.
Value ParseJson(std::string_view text);

std::string WriteJson(const Value& value, bool indented = false);

}  // namespace tuckaway
