#pragma once

#include "engine/data/Value.h"

namespace tuckaway {

/// Far above anything that play reaches, and low enough that adding to it cannot overflow.
inline constexpr int LargestSavedCount = 1'000'000'000;

/// Rejects a loaded record with a `DataError`.
inline void RequireInSave(bool holds, const char* field, const char* problem)
{
    if (!holds) {
        throw DataError({}, problem, field);
    }
}

inline void RequireSavedCount(const char* field, int count, int least = 0)
{
    RequireInSave(count >= least && count <= LargestSavedCount, field, "is out of range");
}

}  // namespace tuckaway
