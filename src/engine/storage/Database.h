#pragma once

#include "engine/storage/FolderLock.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tuckaway {

class DatabaseError : public StorageError {
public:
    DatabaseError(const std::string& message, bool fileIsAtFault) : StorageError(message), fileIsAtFault(fileIsAtFault)
    {}

    /// False when the trouble lies around the file, as with a full disk.
    bool fileIsAtFault;
};

/// One SQLite file whose values are all texts. Every failure throws `DatabaseError`.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* statement, std::initializer_list<std::string_view> arguments = {});
    bool InTransaction() const;

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace tuckaway
