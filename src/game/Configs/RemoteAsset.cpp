#include "game/Configs/RemoteAsset.h"

#include "engine/core/Log.h"
#include "game/Configs/RemoteText.h"

#include <algorithm>
#include <cmath>

namespace tuckaway {
namespace {

template <class Field>
RemoteKey WholeNumber(const std::string& name, Field& field, int least, int most)
{
    return {name, field, [name, &field, least, most](const IRemoteValues& remote) {
                const auto number = remote.Number(name);
                const bool usable = number && std::trunc(*number) >= least && std::trunc(*number) <= most;
                if (usable) {
                    field = static_cast<Field>(std::trunc(*number));
                }
                return usable;
            }};
}

}  // namespace

RemoteKey RemoteKey::Number(const std::string& name, int& field, int least, int most)
{
    return WholeNumber(name, field, least, most);
}

RemoteKey RemoteKey::Number(const std::string& name, float& field, int least)
{
    return WholeNumber(name, field, least, Highest);
}

RemoteKey RemoteKey::Flag(const std::string& name, bool& field)
{
    return {name, field, [name, &field](const IRemoteValues& remote) {
                const auto flag = remote.Flag(name);
                field = flag.value_or(field);
                return flag.has_value();
            }};
}

RemoteKey RemoteKey::Text(const std::string& name, std::function<bool(const std::string&)> parse)
{
    return {name, std::string(Keep), [name, parse = std::move(parse)](const IRemoteValues& remote) {
                const std::string text = remote.Text(name);
                return text == Keep || parse(text);
            }};
}

RemoteKey RemoteKey::List(const std::string& name, std::vector<int>& field, std::function<bool(int)> usable)
{
    return Text(name, [&field, usable = std::move(usable)](const std::string& text) {
        const auto numbers = ParseNumberList(text);
        if (!numbers || (usable && !std::ranges::all_of(*numbers, usable))) {
            return false;
        }
        field = *numbers;
        return true;
    });
}

void RemoteAsset::UpdateFromRemoteConfig(const IRemoteValues& remote)
{
    for (const RemoteKey& key : RemoteKeys()) {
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
