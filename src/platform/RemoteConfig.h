#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tuckaway {

/// The remote values in force: what was fetched and activated, over the registered defaults.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Whether the key has a default or an activated value.
    virtual bool HasKey(const std::string& key) const = 0;
    /// Empty for an unknown key.
    virtual std::string Text(const std::string& key) const = 0;
    /// Nothing when the value is not a finite number.
    virtual std::optional<double> Number(const std::string& key) const = 0;
    /// Nothing when the value is none of true, false, 1, 0, yes, no, on and off.
    virtual std::optional<bool> Flag(const std::string& key) const = 0;
};

using RemoteDefault = std::variant<int, float, bool, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

}  // namespace tuckaway
