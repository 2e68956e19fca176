/*
 * Keeps event parameters as a list in which each name occurs once, and writes them as a JSON
 * object. Both the list constructor and SetAll go through Set, so the same rule for repeated names
 * holds everywhere.
 */
#include "platform/AnalyticsParameters.h"

#include "engine/data/Json.h"

#include <algorithm>

namespace tuckaway {

AnalyticsValue::AnalyticsValue(float number) : held(Value(number).AsReal()) {}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        Set(entry.name, entry.value);
    }
}

AnalyticsParameters& AnalyticsParameters::Set(std::string name, AnalyticsValue value)
{
    // With {"a", 1}, {"b", 2}, setting "a" to 3 gives a=3, b=2: the value changes and the order
    // stays.
    if (const auto found = std::ranges::find(_entries, name, &Entry::name); found != _entries.end()) {
        found->value = std::move(value);
    } else {
        _entries.push_back({std::move(name), std::move(value)});
    }
    return *this;
}

AnalyticsParameters& AnalyticsParameters::SetAll(const AnalyticsParameters& others)
{
    for (const Entry& entry : others._entries) {
        Set(entry.name, entry.value);
    }
    return *this;
}

// The pointer leads into the vector, so a later Set that adds a name may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : &found->value;
}

std::string AnalyticsParameters::ToJson() const
{
    Value object = Value::Map();
    for (const Entry& entry : _entries) {
        // The visit hands over the held type itself, so a flag stays a flag and does not become a
        // number or a text.
        object.Set(entry.name, std::visit([](const auto& held) { return Value(held); }, entry.value.held));
    }
    return WriteJson(object);
}

}  // namespace tuckaway
