/*
 * Wraps one SQLite connection: Run prepares a statement at its first use, keeps it for later calls
 * and returns the rows as text. Transact puts BEGIN and COMMIT around a function that calls Run.
 * Failures of SQLite pass through Check, which turns them into exceptions, and those are what make
 * Transact roll back.
 */
#include "standin/data/database.h"

#include <sqlite3.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace reef::standin {

// sqlite3_close refuses while statements are open. `statements` is declared after `connection`, so
// it is destroyed first; keep that order.
void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) : path(path) {
    // Made beforehand because SQLite would choose wider permissions itself; it takes an empty file
    // as a new database.
    if (!Files::Exists(path)) Files::Write(path, "", Files::Access::OwnerOnly);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, since a failed open can still give a handle that must be closed and
    // that holds the error message.
    connection.reset(opened);
    Check(status);
    // Players are held in memory while they play, so a second server on this file would overwrite their balances.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
}

void Database::Check(int status) const {
    if (status == SQLITE_BUSY) Fail("{} is in use by another server; use --server or another --data-dir", path);
    if (status != SQLITE_OK) Fail("{}: {}", path, sqlite3_errmsg(connection.get()));
}

// The map's key only views the text, so `sql` must live as long as the database, as a literal
// does.
sqlite3_stmt* Database::Prepared(std::string_view sql) {
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* statement = Prepared(sql);
    int position = 0;
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            const char* bytes = text->empty() ? "" : text->data();  // a null pointer would bind NULL
            Check(sqlite3_bind_text(statement, ++position, bytes, static_cast<int>(text->size()), SQLITE_TRANSIENT));
        } else {
            Check(sqlite3_bind_int64(statement, ++position, std::get<int64_t>(argument)));
        }
    }
    // All rows are gathered before the reset, so the cached statement is free for its next use
    // when the caller sees them.
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // NULL and empty text look the same to callers.
            row.emplace_back(text ? text : "");
        }
    }
    Check(sqlite3_reset(statement));  // it repeats the failure of a step
    return rows;
}

// Calls cannot nest, as SQLite refuses a BEGIN inside a transaction.
void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures make SQLite roll back by itself. A second ROLLBACK would then throw and
        // hide the first error.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
}

}  // namespace reef::standin
