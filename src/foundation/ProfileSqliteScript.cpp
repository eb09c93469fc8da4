// The store as an SQL script, in which a record travels to another device by way of the server.

#include "foundation/ProfileSqlite.h"

#include "foundation/SqlStatement.h"
#include "foundation/core/Text.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kPragmaLine = "PRAGMA foreign_keys=OFF;";
constexpr std::string_view kBeginLine = "BEGIN TRANSACTION;";
constexpr std::string_view kCommitLine = "COMMIT;";
constexpr std::string_view kDropLine = "DROP TABLE IF EXISTS data;";
constexpr std::string_view kInsertStart = "INSERT INTO \"data\" VALUES (";
constexpr std::string_view kInsertEnd = ");";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
/// The six decimals of a number written with "{:f}".
constexpr size_t kDecimals = 6;

std::string hexLiteral(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return fmt::format("X'{}'", toUpperCopy(toHex({bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))})));
}

std::string literal(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_column_int(row, column));
    case SQLITE_FLOAT:
        return fmt::format("'{:f}'", sqlite3_column_double(row, column));
    case SQLITE_TEXT:
        return fmt::format("CAST({} AS TEXT)", hexLiteral(row, column));
    case SQLITE_BLOB:
        return hexLiteral(row, column);
    default:
        return "NULL";
    }
}

bool dumpRows(sqlite3* db, std::string_view table, std::string& script)
{
    std::string escapedName(table);
    replaceAll(escapedName, "\"", "\"\"");
    SqlStatement rows(db, fmt::format("SELECT * FROM \"{}\"", escapedName));
    while (rows.nextRow()) {
        script += fmt::format("INSERT INTO \"{}\" VALUES (", escapedName);
        for (int column = 0; column < sqlite3_column_count(rows.handle()); ++column)
            script += (column > 0 ? "," : "") + literal(rows.handle(), column);
        script += ");\n";
    }
    return rows.isDone();
}

bool skip(std::string_view& text, std::string_view start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

/// At least one digit, or exactly so many.
bool skipDigits(std::string_view& text, size_t exactly = 0)
{
    const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0 && (exactly == 0 || count == exactly);
}

/// X'...' with two upper-case hexadecimal digits to a byte.
bool skipBytes(std::string_view& text)
{
    if (!skip(text, "X'"))
        return false;
    const size_t count = text.find_first_not_of(kHexDigits);
    if (count == std::string_view::npos || count % 2 != 0)
        return false;
    text.remove_prefix(count);
    return skip(text, "'");
}

/// One value in one of the forms that `literal` writes, and nothing that SQLite would have to work out.
bool skipLiteral(std::string_view& text)
{
    if (skip(text, "NULL"))
        return true;
    if (skip(text, "CAST("))
        return skipBytes(text) && skip(text, " AS TEXT)");
    if (text.starts_with("X'"))
        return skipBytes(text);
    const bool quoted = skip(text, "'");
    skip(text, "-");
    if (!skipDigits(text))
        return false;
    return !quoted || (skip(text, ".") && skipDigits(text, kDecimals) && skip(text, "'"));
}

/// A row as `dumpRows` writes it for the table "data".
bool isDumpedRow(std::string_view line)
{
    if (!skip(line, kInsertStart))
        return false;
    do {
        if (!skipLiteral(line))
            return false;
    } while (skip(line, ","));
    return line == kInsertEnd;
}

/// Allows dropping, making and filling the table "data", and the book-keeping that SQLite does for that.
int authorize(void*, int action, const char* first, const char* second, const char* database, const char*)
{
    const auto is = [](const char* name, std::string_view expected) { return name && name == expected; };
    if (!is(database, "main"))
        return SQLITE_DENY;

    bool allowed = false;
    switch (action) {
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
        allowed = is(first, "data");
        break;
    case SQLITE_CREATE_INDEX:
        allowed = is(second, "data");
        break;
    case SQLITE_INSERT:
    case SQLITE_DELETE:
    case SQLITE_READ:
        allowed = is(first, "data") || is(first, "sqlite_master");
        break;
    case SQLITE_UPDATE:
        allowed = is(first, "sqlite_master");
        break;
    }
    return allowed ? SQLITE_OK : SQLITE_DENY;
}

/// Runs the lines of a script that came from outside. The script's own transaction is only followed, not begun and
/// committed, so that a failure behind its "COMMIT;" can still be undone.
class ScriptRunner
{
public:
    ScriptRunner(sqlite3* db, std::string createLine) : db_(db), createLine_(std::move(createLine)) {}

    bool isInTransaction() const { return inTransaction_; }

    bool run(std::string_view line)
    {
        if (line == kPragmaLine)
            return true;
        if (line == kBeginLine)
            return !std::exchange(inTransaction_, true);
        if (line == kCommitLine)
            return std::exchange(inTransaction_, false);
        if (line != kDropLine && line != createLine_ && !isDumpedRow(line))
            return false;

        sqlite3_set_authorizer(db_, authorize, nullptr);
        const bool succeeded = SqlStatement(db_, line).run();
        sqlite3_set_authorizer(db_, nullptr, nullptr);
        return succeeded;
    }

private:
    sqlite3* db_;
    /// Only the table as the store makes it: another definition could compare keys in another way.
    const std::string createLine_;
    bool inTransaction_ = false;
};

struct Row
{
    std::string id;
    std::string value;
};

/// The rows whose keys the filter names, as they lie in the table.
std::vector<Row> rowsOf(sqlite3* db, const ProfileSqlite::KeyFilter& filter)
{
    std::vector<Row> found;
    SqlStatement rows(db, "SELECT CAST(id AS TEXT), value FROM data");
    while (rows.nextRow()) {
        const auto id = rows.text(0);
        if (id && filter(*id))
            found.push_back({std::string(*id), std::string(rows.text(1).value_or(""))});
    }
    return found;
}

/// Puts those rows in the place of the rows that the filter names.
bool putBack(sqlite3* db, const std::vector<Row>& own, const ProfileSqlite::KeyFilter& filter)
{
    for (const Row& brought : rowsOf(db, filter)) {
        if (!SqlStatement(db, "DELETE FROM data WHERE CAST(id AS TEXT) = ?", {brought.id}).run())
            return false;
    }
    return std::ranges::all_of(own, [db](const Row& row) {
        return SqlStatement(db, "INSERT INTO data VALUES (?, ?)", {row.id, row.value}).run();
    });
}

} // namespace

bool ProfileSqlite::dumpSql(std::string& script) const
{
    SqlStatement tables(db_, "SELECT sql,tbl_name FROM sqlite_master WHERE type='table'");
    if (!tables.isValid())
        return false;

    script = fmt::format("{}\n{}\n", kPragmaLine, kBeginLine);
    while (tables.nextRow()) {
        const auto definition = tables.text(0);
        const auto name = tables.text(1);
        if (!definition || !name)
            return false;
        if (compareNoCase(*name, "sqlite_sequence") == 0)
            continue;
        script += fmt::format("DROP TABLE IF EXISTS {};\n{};\n", *name, *definition);
        if (!dumpRows(db_, *name, script))
            return false;
    }
    script += fmt::format("{}\n", kCommitLine);
    return tables.isDone();
}

bool ProfileSqlite::execScript(std::string_view script, bool continueOnError, const KeyFilter& ownKeys)
{
    if (script.empty())
        return false;

    SqlSavepoint savepoint(db_);
    const std::vector<Row> own = ownKeys ? rowsOf(db_, ownKeys) : std::vector<Row>();
    ScriptRunner runner(db_, fmt::format("CREATE TABLE {};", kTableDefinition));
    for (const std::string_view line : splitStringView(script, "\r\n")) {
        if (!savepoint.isOpen() || (!runner.run(line) && !continueOnError))
            return false;
    }
    return !runner.isInTransaction() && hasUsableTable() && (!ownKeys || putBack(db_, own, ownKeys)) &&
           savepoint.keep();
}
