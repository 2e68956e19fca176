#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members can be printed, parsed and listed. Use it at namespace scope:
///
///     TUCKAWAY_ENUM(Weather, Sun, Rain, Snow = 5);
#define TUCKAWAY_ENUM(Name, ...)                                                                                       \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] inline const ::tuckaway::EnumNames& NamesOf(Name)                                                 \
    {                                                                                                                  \
        static const ::tuckaway::EnumNames names(#__VA_ARGS__);                                                        \
        return names;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace tuckaway {

/// The members of one enumeration, read from the text of its declaration.
class EnumNames {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    bool Has(int value) const;
    /// A value that is no member prints as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E member) { NamesOf(member); };

template <NamedEnum E>
std::string ToString(E member)
{
    return NamesOf(member).NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> MembersOf()
{
    std::vector<E> members;
    for (const auto& member : NamesOf(E{}).Members()) {
        members.push_back(static_cast<E>(member.value));
    }
    return members;
}

}  // namespace tuckaway

/// The log prints a member by its name.
template <tuckaway::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E member, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(tuckaway::ToString(member), context);
    }
};
