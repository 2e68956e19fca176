#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <utility>

namespace tuckaway {

namespace fs = std::filesystem;

namespace {

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)";
constexpr const char* Insert = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

std::map<std::string, std::string> ReadAll(Database& database)
{
    if (database.Run("PRAGMA integrity_check").at(0).at(0) != "ok") {
        throw DatabaseError("its integrity check fails", true);
    }
    std::map<std::string, std::string> values;
    for (Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
        values[row[0]] = std::move(row[1]);
    }
    return values;
}

std::optional<std::string> Find(const std::map<std::string, std::string>& values, const std::string& key)
{
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

PreferenceStore::PreferenceStore(const FolderLock& lock)
    : _file(lock.Folder() / "save.db"), _copyFile(lock.Folder() / "save.copy.db")
{
    try {
        Open();
    } catch (const DatabaseError& error) {
        if (!error.fileIsAtFault) {
            throw;
        }
        Log::Error("The saved game cannot be read ({}); it is set aside and its last copy is used", error.what());
        ReplaceUnreadableStore();
    }
}

void PreferenceStore::Open()
{
    // To SQLite a file that was cut to nothing is a new store. Beside a copy it is not one, and must not pass for it.
    const bool mustHaveTable = fs::exists(_file) && fs::exists(_copyFile);
    _database.emplace(_file);
    if (!mustHaveTable) {
        Opened().Run(CreateTable);
    }
    _values = ReadAll(Opened());
    Opened().Run("PRAGMA journal_mode=WAL");
    Opened().Run("PRAGMA synchronous=FULL");
}

void PreferenceStore::ReplaceUnreadableStore()
{
    // The journal goes with its store, before closing the store can fold it in or drop it.
    const fs::path aside = NextDamagedFile();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (const fs::path part = _file.string() + suffix; fs::exists(part)) {
            fs::rename(part, aside.string() + suffix);
        }
    }
    _database.reset();

    const Values copied = ReadCopy();
    Open();
    Transaction([&] {
        for (const auto& [key, value] : copied) {
            SetString(key, value);
        }
    });
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const
{
    return Find(_values, key);
}

std::optional<int> PreferenceStore::GetInt(const std::string& key) const
{
    return ParseNumber<int>(GetString(key).value_or(""));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    Opened().Run(Insert, {key, value});
    _values[key] = value;
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    Opened().Run("DELETE FROM preferences WHERE key = ?", {key});
    _values.erase(key);
}

void PreferenceStore::Transaction(const std::function<void()>& writes)
{
    Values before = _values;
    Opened().Run("BEGIN IMMEDIATE");
    try {
        writes();
        Opened().Run("COMMIT");
    } catch (...) {
        _values = std::move(before);
        // After some failures SQLite has rolled back by itself.
        if (_database->InTransaction()) {
            Opened().Run("ROLLBACK");
        }
        throw;
    }
}

void PreferenceStore::KeepCopy()
{
    try {
        WriteSnapshot(_copyFile);
    } catch (const std::exception& error) {
        Log::Error("No copy of the saved game was kept: {}", error.what());
    }
}

std::optional<std::string> PreferenceStore::GetCopiedString(const std::string& key) const
{
    return Find(ReadCopy(), key);
}

void PreferenceStore::SetDamagedAside()
{
    if (std::exchange(_damagedSetAside, true)) {
        return;
    }
    try {
        WriteSnapshot(NextDamagedFile());
    } catch (const std::exception& error) {
        Log::Error("The damaged save was not set aside: {}", error.what());
    }
}

PreferenceStore::Values PreferenceStore::ReadCopy() const
{
    if (!fs::exists(_copyFile)) {
        return {};
    }
    try {
        Database copy(_copyFile);
        return ReadAll(copy);
    } catch (const StorageError& error) {
        Log::Error("The copy of the saved game cannot be read: {}", error.what());
        return {};
    }
}

void PreferenceStore::WriteSnapshot(const fs::path& file)
{
    // Under its real name only once it is whole, so that a crash never costs the file that it replaces.
    const fs::path unfinished = file.string() + ".new";
    fs::remove(unfinished);
    {
        Database snapshot(unfinished);
        snapshot.Run("BEGIN");
        snapshot.Run(CreateTable);
        for (const auto& [key, value] : _values) {
            snapshot.Run(Insert, {key, value});
        }
        snapshot.Run("COMMIT");
    }
    fs::rename(unfinished, file);
}

fs::path PreferenceStore::NextDamagedFile() const
{
    for (int number = 1;; ++number) {
        if (fs::path file = _file.parent_path() / fmt::format("save.damaged-{}.db", number); !fs::exists(file)) {
            return file;
        }
    }
}

}  // namespace tuckaway
