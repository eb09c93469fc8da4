// Takes over the table "profile" of earlier versions, whose rows are: key, type, whether it is sealed, value.

#include "foundation/ProfileSqlite.h"

#include "foundation/SqlStatement.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "platform/engine/base/Log.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace {

// Positions in the rows of `SELECT *`, hence in the column order of the old table.
enum OldColumn { kKeyColumn, kTypeColumn, kSealedColumn, kValueColumn };

/// Nothing for a row that is not taken over.
std::optional<std::string> modernText(ProfileSqlite::ValueType type, const std::string& old)
{
    using enum ProfileSqlite::ValueType;
    // Numbers are parsed and written again, so each text has the form that the setters produce.
    // Short types wrap: a Short of "70000" becomes "4464".
    switch (type) {
    case Bool:
        return old == "1" ? "1" : "0";
    case Char:
        return old.empty() ? std::nullopt : std::optional(old.substr(0, 1));
    case UChar:
        // Stored as a number, unlike a Char: "A" becomes "65".
        return old.empty() ? std::nullopt : std::optional(std::to_string(static_cast<uint8_t>(old.front())));
    case Short:
        return std::to_string(static_cast<int16_t>(textToInt(old)));
    case UShort:
        return std::to_string(static_cast<uint16_t>(textToUInt(old)));
    case Int:
    case Long:
        return std::to_string(textToInt(old));
    case UInt:
    case ULong:
        return std::to_string(textToUInt(old));
    case Int64:
        return std::to_string(textToInt64(old));
    case UInt64:
        return std::to_string(textToUInt64(old));
    case Float:
        return fmt::format("{}", textToFloat(old));
    case Double:
    case LongDouble:
        return fmt::format("{}", textToDouble(old));
    case String:
        return old;
    default:
        return std::nullopt;
    }
}

} // namespace

// A value that would not read back is not taken over but left in the old table, and holds back none of the others.
bool ProfileSqlite::migrateOldTable()
{
    SqlStatement rows(db_, "SELECT * FROM profile");
    // No old table means nothing to take over. That counts as success, so the constructor can set
    // the creation mark.
    if (!rows.isValid())
        return true;

    // Keys that are finished with: rows written to the new table, and rows without a usable text,
    // which are dropped.
    std::set<std::string> passed;
    std::set<std::string> keptBehind;
    while (rows.nextRow()) {
        const auto key = rows.text(kKeyColumn);
        if (!key)
            continue;
        const std::string value(rows.text(kValueColumn).value_or(""));
        const auto type = static_cast<ValueType>(rows.integer(kTypeColumn));
        const auto text = value.empty()
                              ? std::nullopt
                              : modernText(type, rows.integer(kSealedColumn) ? Function::decrypt(value) : value);
        if (text && !canStore(*key, *text)) {
            keptBehind.emplace(*key);
            continue;
        }
        // A failed write gives up the whole takeover, and the constructor's savepoint undoes the
        // rows already written.
        if (text && !writeValue(*key, *text, type))
            return false;
        passed.emplace(*key);
    }
    // The loop also ends on a read error, and the old table must not be dropped after only part of
    // it was seen.
    if (!rows.isDone())
        return false;
    if (keptBehind.empty())
        return SqlStatement(db_, "DROP TABLE profile").run();

    ax::logWarning("left in the old profile table, as their values cannot be stored: {}", fmt::join(keptBehind, ", "));
    // Deleting goes by key, so a key that also has a row kept behind is passed over, or that row
    // would be lost.
    return std::ranges::all_of(passed, [&](const std::string& key) {
        return keptBehind.contains(key) || SqlStatement(db_, "DELETE FROM profile WHERE id = ?", {key}).run();
    });
}
