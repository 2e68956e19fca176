#pragma once

#include <algorithm>
#include <vector>

namespace tuckaway {

/// The first record whose field has this value, or null.
template <class Record, class Field, class Key>
const Record* FindFirst(const std::vector<Record>& records, Field Record::* field, const Key& key)
{
    const auto found = std::ranges::find_if(records, [&](const Record& record) { return record.*field == key; });
    return found != records.end() ? &*found : nullptr;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item)
{
    return std::ranges::find(list, item) != list.end();
}

/// For sets that have to keep the order in which their members came.
template <class T>
void AddOnce(std::vector<T>& list, const T& item)
{
    if (!Contains(list, item)) {
        list.push_back(item);
    }
}

}  // namespace tuckaway
