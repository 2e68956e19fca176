#pragma once

#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tuckaway {

/// Texts by key, in `save.db` of a locked folder. A write is on the disk when it returns, and throws
/// `StorageError` when it is not.
///
/// Beside the store lie `save.copy.db`, the last state known to be good, and any `save.damaged-N.db` that was set
/// aside. A store that cannot be read is set aside on opening, and the copy takes its place.
class PreferenceStore {
public:
    /// Throws `StorageError` when no store can be had, as on a full disk.
    explicit PreferenceStore(const FolderLock& lock);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::optional<std::string> GetString(const std::string& key) const;
    /// Nothing when the key is missing or holds no whole number.
    std::optional<int> GetInt(const std::string& key) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void DeleteKey(const std::string& key);

    /// Stores all that `writes` writes, or none of it: whatever it or the store throws is passed on.
    void Transaction(const std::function<void()>& writes);

    /// Makes the present state the copy. A failure is logged, and leaves the earlier copy.
    void KeepCopy();
    /// What the copy holds under the key.
    std::optional<std::string> GetCopiedString(const std::string& key) const;
    /// Keeps the present state under another name, for whoever wants to mend it by hand. Call it before overwriting
    /// a value that made no sense; only the first call does anything. A failure is logged.
    void SetDamagedAside();

private:
    using Values = std::map<std::string, std::string>;

    void Open();
    void ReplaceUnreadableStore();
    Values ReadCopy() const;
    void WriteSnapshot(const std::filesystem::path& file);
    std::filesystem::path NextDamagedFile() const;
    /// Open from the constructor on; only a replacement closes it for a moment.
    Database& Opened() { return _database.value(); }

    std::filesystem::path _file;
    std::filesystem::path _copyFile;
    std::optional<Database> _database;
    Values _values;
    bool _damagedSetAside = false;
};

}  // namespace tuckaway
