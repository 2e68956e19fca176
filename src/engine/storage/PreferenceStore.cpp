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
    : _file(lock.Folder() / "save.db"), _copyFile(lock.Folder() / "save.copy.db"),
      _rebuiltFile(lock.Folder() / "save.rebuilt.db")
{
    FinishRebuild();
    try {
        Open();
    } catch (const DatabaseError& error) {
        if (!error.fileIsAtFault) {
            throw;
        }
        Log::Error("The saved game cannot be read ({}); it is set aside and its last copy is used", error.what());
        _lostProgress = true;
        Rebuild(ReadCopy());
    }
    TryWrite();
    AdoptHeldGame();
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
    // A store left in the rollback journal is written to turn the log on. One that was read and refuses that is not
    // unreadable: it stays in its journal, and the first write finds the refusal and rebuilds it from what it held.
    try {
        Opened().Run("PRAGMA journal_mode=WAL");
    } catch (const DatabaseError& error) {
        if (!error.fileIsAtFault) {
            throw;
        }
    }
    Opened().Run("PRAGMA synchronous=FULL");
}

void PreferenceStore::TryWrite()
{
    // A damaged header can leave a store that reads well and refuses every write.
    try {
        Opened().Run("BEGIN IMMEDIATE");
        Opened().Run(Insert, {"", ""});
        Opened().Run("ROLLBACK");
    } catch (const DatabaseError& error) {
        if (Opened().InTransaction()) {
            Opened().Run("ROLLBACK");
        }
        // Trouble around the file, as with a full disk, is for the saves to meet and report.
        if (error.fileIsAtFault) {
            Log::Error("The saved game cannot be written ({}); it is set aside and rebuilt", error.what());
            _rebuiltForWrites = true;
            TryRebuild();
        }
    }
}

void PreferenceStore::FinishRebuild()
{
    for (const fs::path& file : {_rebuiltFile, _copyFile}) {
        fs::remove(file.string() + ".new");
    }
    // Only a whole store is under this name, and it holds what the one it replaces should have held.
    if (fs::exists(_rebuiltFile)) {
        Log::Warning("A rebuilt saved game was left beside the store; it takes the store's place");
        MoveAside();
        fs::rename(_rebuiltFile, _file);
    }
}

void PreferenceStore::AdoptHeldGame()
{
    if (!_values.empty()) {
        return;
    }
    // An empty store is a new game only when nothing else holds one.
    std::vector<fs::path> holders = {_copyFile};
    for (int number = NextDamagedNumber() - 1; number >= 1; --number) {
        holders.push_back(DamagedFile(number));
    }
    for (const fs::path& holder : holders) {
        Values held;
        try {
            if (fs::exists(holder)) {
                Database database(holder);
                held = ReadAll(database);
            }
        } catch (const StorageError&) {
            continue;
        }
        if (!held.empty()) {
            Log::Error("The saved game is empty; the game in {} takes its place", holder.filename().string());
            _lostProgress = true;
            Transaction([&] {
                for (const auto& [key, value] : held) {
                    SetString(key, value);
                }
            });
            return;
        }
    }
}

void PreferenceStore::Rebuild(const Values& values)
{
    try {
        WriteSnapshot(values, _rebuiltFile);
        MoveAside();
        _database.reset();
        fs::rename(_rebuiltFile, _file);
    } catch (const fs::filesystem_error& error) {
        throw StorageError(fmt::format("the saved game cannot be rebuilt: {}", error.what()));
    }
    Open();
}

void PreferenceStore::TryRebuild()
{
    try {
        Rebuild(_values);
    } catch (const StorageError& error) {
        // As on a full disk. The game plays on what it loaded, and its saves report the trouble; should the store
        // have gone aside already, the next start finds the game there.
        Log::Error("The saved game was not rebuilt: {}", error.what());
        if (!_database) {
            Open();
        }
    }
}

void PreferenceStore::MoveAside()
{
    // The journal goes first, and with its store, before closing the store can fold it in or drop it: a journal left
    // under the store's name would be played into the rebuilt one.
    const fs::path aside = DamagedFile(NextDamagedNumber());
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const fs::path part = _file.string() + suffix; fs::exists(part)) {
            fs::rename(part, aside.string() + suffix);
        }
    }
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
    Write([&] {
        Opened().Run(Insert, {key, value});
        _values[key] = value;
    });
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    Write([&] {
        Opened().Run("DELETE FROM preferences WHERE key = ?", {key});
        _values.erase(key);
    });
}

void PreferenceStore::Transaction(const std::function<void()>& writes)
{
    Write([&] { RunTransaction(writes); });
}

void PreferenceStore::Write(const std::function<void()>& write)
{
    if (_inTransaction) {
        write();
        return;
    }
    try {
        write();
    } catch (const DatabaseError& error) {
        if (!error.fileIsAtFault || std::exchange(_rebuiltForWrites, true)) {
            throw;
        }
        Log::Error("The saved game cannot be written ({}); it is set aside and rebuilt", error.what());
        TryRebuild();
        write();
    }
}

void PreferenceStore::RunTransaction(const std::function<void()>& writes)
{
    Values before = _values;
    Opened().Run("BEGIN IMMEDIATE");
    _inTransaction = true;
    try {
        writes();
        _inTransaction = false;
        Opened().Run("COMMIT");
    } catch (...) {
        _inTransaction = false;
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
        WriteSnapshot(_values, _copyFile);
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
        WriteSnapshot(_values, DamagedFile(NextDamagedNumber()));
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

void PreferenceStore::WriteSnapshot(const Values& values, const fs::path& file) const
{
    // Under its real name only once it is whole, so that a crash never costs the file that it replaces.
    const fs::path unfinished = file.string() + ".new";
    fs::remove(unfinished);
    {
        Database snapshot(unfinished);
        snapshot.Run("BEGIN");
        snapshot.Run(CreateTable);
        for (const auto& [key, value] : values) {
            snapshot.Run(Insert, {key, value});
        }
        snapshot.Run("COMMIT");
    }
    fs::rename(unfinished, file);
}

fs::path PreferenceStore::DamagedFile(int number) const
{
    return _file.parent_path() / fmt::format("save.damaged-{}.db", number);
}

int PreferenceStore::NextDamagedNumber() const
{
    int number = 1;
    while (fs::exists(DamagedFile(number))) {
        ++number;
    }
    return number;
}

}  // namespace tuckaway
