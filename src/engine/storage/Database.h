#pragma once

#include "engine/storage/FolderLock.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tuckaway {

class DatabaseError : public StorageError {
public:
    DatabaseError(const std::string& message, bool fileIsAtFault) : StorageError(message), fileIsAtFault(fileIsAtFault)
    {}

    /// False when the trouble lies around the file, as with a full disk.
    bool fileIsAtFault;
};

/// One SQLite file whose values are all texts. Every failure throws `DatabaseError`.
///
/// A statement is compiled at its first run and kept for the next ones: the store runs the same few all the time.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* statement, std::initializer_list<std::string_view> arguments = {});
    bool InTransaction() const;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* statement);
    [[noreturn]] void Fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// Declared after the connection, which cannot close while they are left.
    std::map<std::string, Statement, std::less<>> _prepared;
};

}  // namespace tuckaway
