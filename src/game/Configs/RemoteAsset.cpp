/*
 * Turns remote values into writes to an asset's fields. The factories of `RemoteKey` pack a name,
 * a default and a closure that reads, checks and stores the value; `UpdateFromRemoteConfig` then
 * runs those closures for the keys that the remote side has. The closures hold references to the
 * fields, so a key must not outlive the object that made it.
 */
#include "game/Configs/RemoteAsset.h"

#include "engine/core/Log.h"
#include "game/Configs/RemoteText.h"
#include "game/Core/NumberRanges.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

namespace tuckaway {
namespace {

template <class Field>
RemoteKey WholeNumber(const std::string& name, Field& field)
{
    const NumberRange& range = RangeOf(name);
    RemoteKey key{name, field, [name, &field, &range](const IRemoteValues& remote) {
                      const auto number = remote.Number(name);
                      if (number) {
                          field = static_cast<Field>(IntoRange(range, RemoteKey::What, name, *number));
                      }
                      return number.has_value();
                  }};
    // Looks at the field itself, not at the remote value, so it also judges an authored number
    // that no remote value replaced.
    key.inRange = [&field, &range] { return range.Holds(field); };
    return key;
}

}  // namespace

RemoteKey RemoteKey::Number(const std::string& name, int& field)
{
    return WholeNumber(name, field);
}

RemoteKey RemoteKey::Number(const std::string& name, float& field)
{
    return WholeNumber(name, field);
}

RemoteKey RemoteKey::Flag(const std::string& name, bool& field)
{
    return {name, field, [name, &field](const IRemoteValues& remote) {
                const auto flag = remote.Flag(name);
                // Without a usable flag the field is assigned its own value, and the false result
                // leads to the log line.
                field = flag.value_or(field);
                return flag.has_value();
            }};
}

RemoteKey RemoteKey::Text(const std::string& name, std::function<bool(const std::string&)> parse)
{
    return {name, std::string(Keep), [name, parse = std::move(parse)](const IRemoteValues& remote) {
                const std::string text = remote.Text(name);
                // `Keep` counts as success without calling `parse`. It is also the registered
                // default, so a text key left at its default changes nothing and logs nothing.
                return text == Keep || parse(text);
            }};
}

RemoteKey RemoteKey::List(const std::string& name, std::vector<int>& field, std::function<bool(int)> usable)
{
    const NumberRange& range = RangeOf(name);
    RemoteKey key = Text(name, [name, &field, &range, usable = std::move(usable)](const std::string& text) {
        auto numbers = ParseNumberList(text);
        if (!numbers) {
            return false;
        }
        std::vector<int> used;
        // Numbers are moved into the range before `usable` sees them, so it judges what would be
        // stored. With a range of 1 to 10, "4;25" is tested as 4 and 10.
        std::ranges::transform(*numbers, std::back_inserter(used),
                               [&](int number) { return range.Nearest<int>(number); });
        if (usable && !std::ranges::all_of(used, usable)) {
            return false;
        }
        // One warning covers the whole list, showing the text received and the numbers used.
        if (used != *numbers) {
            WarnOutOfRange(What, name, text, fmt::format("{}", fmt::join(used, ";")));
        }
        // Assigned last, after the checks, so a rejected list leaves the field whole.
        field = std::move(used);
        return true;
    });
    key.inRange = [&field, &range] {
        return std::ranges::all_of(field, [&](int number) { return range.Holds(number); });
    };
    return key;
}

void RemoteAsset::UpdateFromRemoteConfig(const IRemoteValues& remote)
{
    for (const RemoteKey& key : RemoteKeys()) {
        // An absent key is skipped silently; the error is for a key that is present but cannot be
        // used.
        CheckConfig(remote.HasKey(key.name), [&] {
            if (!key.apply(remote)) {
                Log::Error("{}{}", key.complaint, key.name);
            }
        });
    }
}

void RemoteAsset::CheckConfig(bool check, const std::function<void()>& callback)
{
    if (check && callback) {
        callback();
    }
}

}  // namespace tuckaway
