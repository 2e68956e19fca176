#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "platform/RemoteConfig.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tuckaway {

/// One key of the remote configuration and the way into its field.
struct RemoteKey {
    /// The text that leaves a field as authored.
    static constexpr const char* Keep = "default";
    static constexpr int Lowest = std::numeric_limits<int>::min();
    static constexpr int Highest = std::numeric_limits<int>::max();
    /// More items than any level could hold.
    static constexpr int MostItems = 1000;
    /// A century, which keeps sums with dates inside the calendar.
    static constexpr int MostHours = 876'000;

    std::string name;
    RemoteDefault defaultValue;
    /// False, with the field untouched, when the game cannot use the value.
    std::function<bool(const IRemoteValues&)> apply;
    /// What is logged, before the key, for such a value.
    const char* complaint = "Unusable remote value for ";

    /// A number loses its fraction, also on its way into a float.
    static RemoteKey Number(const std::string& name, int& field, int least = Lowest, int most = Highest);
    static RemoteKey Number(const std::string& name, float& field, int least = Lowest);
    static RemoteKey Flag(const std::string& name, bool& field);
    /// `parse` gets every text but `Keep`.
    static RemoteKey Text(const std::string& name, std::function<bool(const std::string&)> parse);
    /// Whole numbers between semicolons, at least one.
    static RemoteKey List(const std::string& name, std::vector<int>& field, std::function<bool(int)> usable = {});
};

/// An asset whose fields the remote configuration may override, once, at the start. One list of keys gives both the
/// defaults and the update.
class RemoteAsset : public CSVPopulableAsset {
public:
    virtual ~RemoteAsset() = default;

    /// A value that the game cannot use is logged and leaves its field as it was.
    void UpdateFromRemoteConfig(const IRemoteValues& remote);
    /// In the order in which they apply. They write into this object.
    virtual std::vector<RemoteKey> RemoteKeys() = 0;

    static void CheckConfig(bool check, const std::function<void()>& callback);
};

}  // namespace tuckaway
