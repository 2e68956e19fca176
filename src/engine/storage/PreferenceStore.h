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
/// aside. A store that cannot be read is set aside on opening, and the copy takes its place; one that can be read but
/// not written is set aside too, on opening or at the first write that finds it so, and rebuilt from what it held. A
/// rebuilt store is whole under `save.rebuilt.db` before the damaged one leaves its place, so that a kill at any
/// moment leaves some file that holds the game, and the next opening finishes the move.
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
    /// All that the copy holds, read at once.
    std::map<std::string, std::string> GetCopiedStrings() const { return ReadCopy(); }
    /// The store could not be read, and what was played since the copy was made is lost.
    bool LostProgress() const { return _lostProgress; }

    /// Keeps the present state under another name, for whoever wants to mend it by hand. Call it before overwriting
    /// a value that made no sense; only the first call does anything. A failure is logged.
    void SetDamagedAside();

private:
    using Values = std::map<std::string, std::string>;

    void Open();
    void TryWrite();
    void FinishRebuild();
    void AdoptHeldGame();
    void Rebuild(const Values& values);
    /// Rebuilds from the present state, and plays on without a rebuilt store when none can be made.
    void TryRebuild();
    void MoveAside();
    /// Runs `write`, and runs it once more on a rebuilt store when the first attempt finds the file unwritable.
    void Write(const std::function<void()>& write);
    void RunTransaction(const std::function<void()>& writes);
    Values ReadCopy() const;
    void WriteSnapshot(const Values& values, const std::filesystem::path& file) const;
    std::filesystem::path DamagedFile(int number) const;
    int NextDamagedNumber() const;
    /// Open from the constructor on; only a replacement closes it for a moment.
    Database& Opened() { return _database.value(); }

    std::filesystem::path _file;
    std::filesystem::path _copyFile;
    std::filesystem::path _rebuiltFile;
    std::optional<Database> _database;
    Values _values;
    bool _damagedSetAside = false;
    bool _lostProgress = false;
    /// A store that cannot be written even when rebuilt is not rebuilt at every save.
    bool _rebuiltForWrites = false;
    bool _inTransaction = false;
};

}  // namespace tuckaway
