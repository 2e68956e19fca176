#pragma once

#include <string_view>

namespace tuckaway {

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const auto scope = name.rfind(':', name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 1);
}

/// Identifies a type and points at its name. Unlike `typeid`, it works for a type that is only declared.
using TypeId = const std::string_view*;

template <class T>
inline constexpr std::string_view TypeTag = TypeName<T>();

template <class T>
constexpr TypeId IdOf()
{
    return &TypeTag<T>;
}

}  // namespace tuckaway
