#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// One prepared SQL statement with texts for its parameters. On a null connection, and for a text that is not
/// exactly one statement, it is invalid and does nothing.
class SqlStatement
{
public:
    SqlStatement(sqlite3* db, std::string_view sql, std::initializer_list<std::string_view> parameters = {});
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isValid() const { return handle_ != nullptr; }
    sqlite3_stmt* handle() const { return handle_; }

    /// Runs it to its end; false on an error.
    bool run();
    /// False after the last row, and on an error.
    bool nextRow();
    /// Whether the rows ended without an error.
    bool isDone() const { return done_; }

    /// Nothing unless the column holds a text. The view lasts until the next row.
    std::optional<std::string_view> text(int column) const;
    int integer(int column) const;

private:
    sqlite3_stmt* handle_ = nullptr;
    bool done_ = false;
};

/// Makes the changes of its lifetime all or nothing: they are undone unless `keep` succeeds.
class SqlSavepoint
{
public:
    explicit SqlSavepoint(sqlite3* db);
    ~SqlSavepoint();
    SqlSavepoint(const SqlSavepoint&) = delete;
    SqlSavepoint& operator=(const SqlSavepoint&) = delete;

    /// False when it could not be set, or an error has made SQLite roll back on its own.
    bool isOpen() const;
    bool keep();

private:
    sqlite3* db_;
    bool open_;
};
