#pragma once

#include "game/Configs/CSVPopulableAsset.h"
#include "platform/RemoteConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace tuckaway {

/// One key of the remote configuration and the way into its field.
struct RemoteKey {
    /// The text that leaves a field as authored.
    static constexpr const char* Keep = "default";
    /// What a number out of its range is called in the warning.
    static constexpr const char* What = "Remote value";

    std::string name;
    RemoteDefault defaultValue;
    /// False, with the field untouched, when the game cannot use the value. A number out of its range is used at
    /// the nearest end of it, with a warning.
    std::function<bool(const IRemoteValues&)> apply;
    /// Whether the fields that the key writes hold numbers of their ranges, whatever was applied.
    std::function<bool()> inRange = [] { return true; };
    /// What is logged, before the key, for a value that cannot be used.
    const char* complaint = "Unusable remote value for ";

    /// A number loses its fraction, also on its way into a float. Its range is the one of `NumberRanges.h` that
    /// bears its name.
    static RemoteKey Number(const std::string& name, int& field);
    static RemoteKey Number(const std::string& name, float& field);
    static RemoteKey Flag(const std::string& name, bool& field);
    /// `parse` gets every text but `Keep`.
    static RemoteKey Text(const std::string& name, std::function<bool(const std::string&)> parse);
    /// Whole numbers between semicolons, at least one, each read into the key's range.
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
