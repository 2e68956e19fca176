/*
 * Splits the text of an enumeration's declaration into names and values once, then answers lookups
 * by a linear search in declaration order.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace tuckaway {

EnumNames::EnumNames(std::string_view declaration)
{
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        // Counts as C++ does: "Sun, Rain, Snow = 5" gives 0, 1 and 5, and a member after Snow
        // would get 6.
        const int value = sides.size() > 1 ? std::stoi(sides[1]) : next;
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            _members.push_back({std::string(name), value});
        }
        next = value + 1;
    }
}

bool EnumNames::Has(int value) const
{
    return std::any_of(_members.begin(), _members.end(), [value](const Member& m) { return m.value == value; });
}

std::string EnumNames::NameOf(int value) const
{
    // When two members share a value, the first declared gives the name.
    for (const Member& member : _members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const
{
    for (const Member& member : _members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace tuckaway
