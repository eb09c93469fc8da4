/*
 * Prepares, binds and steps one SQLite statement, and builds a savepoint out of such statements. A
 * failed constructor leaves a null handle, and stepping a null handle counts as an error, so `run`
 * may be called without a check. The column readers need a `nextRow` that has just returned true.
 */
#include "foundation/SqlStatement.h"

#include <sqlite3.h>

#include <utility>

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql, std::initializer_list<std::string_view> parameters)
{
    const char* tail = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &handle_, &tail) != SQLITE_OK)
        return;

    // SQLite points the tail behind the first statement, so anything left after its semicolon
    // makes the text invalid.
    bool valid = tail == sql.data() + sql.size();
    int number = 0;
    for (const std::string_view parameter : parameters) {
        // A null pointer would bind NULL in place of the empty text.
        const char* text = parameter.empty() ? "" : parameter.data();
        valid &=
            sqlite3_bind_text64(handle_, ++number, text, parameter.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    if (!valid)
        sqlite3_finalize(std::exchange(handle_, nullptr));
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(handle_);
}

bool SqlStatement::run()
{
    while (nextRow()) {
    }
    return done_;
}

bool SqlStatement::nextRow()
{
    const int result = handle_ ? sqlite3_step(handle_) : SQLITE_ERROR;
    done_ = result == SQLITE_DONE;
    return result == SQLITE_ROW;
}

std::optional<std::string_view> SqlStatement::text(int column) const
{
    if (sqlite3_column_type(handle_, column) != SQLITE_TEXT)
        return std::nullopt;
    // The text is fetched before its size, because fetching may convert the encoding and so change
    // the byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return std::string_view(bytes, static_cast<size_t>(sqlite3_column_bytes(handle_, column)));
}

int SqlStatement::integer(int column) const
{
    return sqlite3_column_int(handle_, column);
}

SqlSavepoint::SqlSavepoint(sqlite3* db) : db_(db), open_(SqlStatement(db, "SAVEPOINT whole").run()) {}

SqlSavepoint::~SqlSavepoint()
{
    // ROLLBACK TO undoes the changes but leaves the savepoint set, so `keep` must still release
    // it.
    if (isOpen() && SqlStatement(db_, "ROLLBACK TO whole").run())
        keep();
}

bool SqlSavepoint::isOpen() const
{
    // A savepoint holds autocommit off; once SQLite has rolled everything back it is on again and
    // there is nothing left to release.
    return open_ && !sqlite3_get_autocommit(db_);
}

bool SqlSavepoint::keep()
{
    if (!isOpen() || !SqlStatement(db_, "RELEASE whole").run())
        return false;
    open_ = false;
    return true;
}
