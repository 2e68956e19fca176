/*
 * Wraps one SQLite connection. Run fetches a compiled statement from Prepared, binds the arguments
 * as text, collects every row and leaves the statement reset for its next use. Each SQLite error
 * goes through Fail, which also judges whether the file itself is to blame; PreferenceStore relies
 * on that to choose between rebuilding the store and passing the error on.
 */
#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace tuckaway {

namespace {

constexpr int BusyTimeoutMilliseconds = 200;

}  // namespace

Database::Database(const std::filesystem::path& file) : _file(file), _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails; it is owned before the check,
    // so Fail can read its message and it still gets closed.
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        Fail();
    }
    // SQLite quietly falls back to reading when it may not write the file. That is no damage, so
    // the file is not blamed.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DatabaseError(fmt::format("{} is read-only", file.string()), false);
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<std::string_view> arguments)
{
    sqlite3_stmt* prepared = Prepared(statement);
    // Ready for the next run however this one ends; the arguments are the caller's and must not be kept.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetter(prepared, reset);

    int position = 1;
    for (const std::string_view argument : arguments) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL instead of a
        // text.
        const char* text = argument.empty() ? "" : argument.data();
        if (sqlite3_bind_text64(prepared, position++, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
            Fail();
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const unsigned char* text = sqlite3_column_text(prepared, column);
            // The length is asked for after the text, as the conversion to text can change it.
            row.emplace_back(text, text + sqlite3_column_bytes(prepared, column));
        }
    }
    if (result != SQLITE_DONE) {
        Fail();
    }
    return rows;
}

sqlite3_stmt* Database::Prepared(const char* statement)
{
    // Looked up by the text of the statement, not its address, so equal texts share one compiled
    // statement.
    if (const auto found = _prepared.find(std::string_view(statement)); found != _prepared.end()) {
        return found->second.get();
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(_connection.get(), statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
        SQLITE_OK) {
        Fail();
    }
    return _prepared.emplace(statement, Statement(prepared, sqlite3_finalize)).first->second.get();
}

bool Database::InTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again when the transaction ends, including when
    // it rolls back by itself.
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

void Database::Fail() const
{
    const int code = sqlite3_errcode(_connection.get());
    // A file that the constructor found writable and SQLite then refuses to write has a damaged header.
    const bool fileIsAtFault = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
                               code == SQLITE_CANTOPEN || code == SQLITE_READONLY ||
                               sqlite3_extended_errcode(_connection.get()) == SQLITE_IOERR_READ;
    throw DatabaseError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())), fileIsAtFault);
}

}  // namespace tuckaway
