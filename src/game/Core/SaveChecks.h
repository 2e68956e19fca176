#pragma once

#include "engine/data/Fields.h"
#include "game/Core/NumberRanges.h"

#include <cmath>
#include <type_traits>

namespace tuckaway {

/// Rejects a loaded record with a `DataError`.
inline void RequireInSave(bool holds, const char* field, const char* problem)
{
    if (!holds) {
        throw DataError({}, problem, field);
    }
}

/// A number of a record's `Describe`. On reading, one that is merely out of its range, also beyond what `T` holds, is
/// read into it with a warning rather than losing the whole block. One that is not a number at all still rejects it,
/// and so does a fraction where a whole number belongs.
template <class T>
    requires std::is_same_v<T, int> || std::is_same_v<T, float>
void SavedNumber(Fields& fields, const char* name, T& field, std::string_view range = "saved count")
{
    if (!fields.IsReading()) {
        fields(name, field);
        return;
    }
    double number = field;
    fields(name, number);
    if constexpr (std::is_same_v<T, float>) {
        field = FractionIntoRange(RangeOf(range), "Saved value", name, number);
    } else {
        if (number != std::trunc(number)) {
            fields.Fail(name, "expected a whole number");
        }
        field = IntoRange(RangeOf(range), "Saved value", name, number);
    }
}

}  // namespace tuckaway
