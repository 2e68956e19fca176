/*
 * Looks up remote values in two maps of texts, the activated ones before the defaults. Number and
 * Flag convert what Text finds, so they follow the same precedence.
 */
#include "platform/RemoteValues.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace tuckaway {

void RemoteValues::SetDefaults(const RemoteDefaults& defaults)
{
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        // Defaults become texts too, so one conversion serves both maps: true is kept as "true"
        // and 5 as "5".
        _defaults[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
}

bool RemoteValues::HasKey(const std::string& key) const
{
    return _activated.contains(key) || _defaults.contains(key);
}

std::string RemoteValues::Text(const std::string& key) const
{
    // An activated value wins even when its text is empty; the default counts only if the key is
    // absent.
    for (const Texts* texts : {&_activated, &_defaults}) {
        if (const auto found = texts->find(key); found != texts->end()) {
            return found->second;
        }
    }
    return {};
}

std::optional<double> RemoteValues::Number(const std::string& key) const
{
    return ParseNumber<double>(Text(key));
}

std::optional<bool> RemoteValues::Flag(const std::string& key) const
{
    // Lower case first, so "TRUE" and "On" are also understood.
    const std::string text = ToLower(Text(key));
    if (text == "true" || text == "1" || text == "yes" || text == "on") {
        return true;
    }
    if (text == "false" || text == "0" || text == "no" || text == "off") {
        return false;
    }
    return std::nullopt;
}

}  // namespace tuckaway
