/*
 * Keeps component types and shorthands in two tables, which the static initialisers of component
 * source files fill and content is looked up in by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace tuckaway {
namespace {

template <class Entry>
std::map<std::string, Entry, std::less<>>& Table()
{
    // Made on first use, because initialisers in other source files may run before a global of
    // this one would exist.
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

template <class Entry>
const Entry* LookUp(std::string_view name)
{
    const auto found = Table<Entry>().find(name);
    return found == Table<Entry>().end() ? nullptr : &found->second;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, Type type)
{
    // A name already taken keeps its first entry, and the result is false.
    return Table<Type>().emplace(name, type).second;
}

bool ComponentRegistry::AddShorthand(std::string_view key, std::string_view component, std::string_view field)
{
    return Table<Shorthand>().emplace(key, Shorthand{std::string(component), std::string(field)}).second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name)
{
    return LookUp<Type>(name);
}

const ComponentRegistry::Shorthand* ComponentRegistry::FindShorthand(std::string_view key)
{
    return LookUp<Shorthand>(key);
}

}  // namespace tuckaway
