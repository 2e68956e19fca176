#pragma once

#include "engine/data/Value.h"

#include <algorithm>

namespace tuckaway {

/// Far above anything that play reaches, and low enough that adding to it cannot overflow.
inline constexpr int LargestSavedCount = 1'000'000'000;

/// More items than a level could ever ask for. A level lists them one by one, so a damaged count must not reach it.
inline constexpr int MostItemsInLevel = 100'000;

inline bool AreCounts(std::initializer_list<int> counts, int most = LargestSavedCount)
{
    return std::min(counts) >= 0 && std::max(counts) <= most;
}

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
