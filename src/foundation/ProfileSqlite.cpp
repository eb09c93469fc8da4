/*
 * Keeps one open store per file name and passes each value through text. Setters turn a value into
 * text, which `writeValue` seals together with its type and key and writes as one row. Getters go
 * back through `readValue` and `unseal`, then convert by the stored type, not the one asked for.
 * Opening a store also takes over the old table, once, before the caller gets the pointer.
 */
#include "foundation/ProfileSqlite.h"

#include "foundation/SqlStatement.h"
#include "foundation/core/Envelope.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "foundation/core/Random.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace {

constexpr const char* kDefaultFile = "Profile.db";
/// When the store was made or last cleared; while it is there, the old table is not looked for.
constexpr std::string_view kCreationKey = "_FirstCreate_";
// The conflict clause needs a unique `id`, so this statement cannot even be prepared for a table
// without one. `hasUsableTable` relies on that.
constexpr std::string_view kWriteRow =
    "INSERT INTO data VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET value = excluded.value";
/// How long to wait for another copy of the game that is writing.
constexpr int kBusyMillis = 1000;

// A stored value is the envelope of: random number, tag, type, text, key.
constexpr std::string_view kSeparator = "\x01\x03\x02";
constexpr std::string_view kTag = "MW";
// Position 0, the random number, is not read back. `kKeyField` is 4, which is also the number of
// fields in a value without a key; with one there are `kFieldCount`, 5.
enum Field { kTagField = 1, kTypeField, kTextField, kKeyField, kFieldCount };

std::map<std::string, std::unique_ptr<ProfileSqlite>>& stores()
{
    static std::map<std::string, std::unique_ptr<ProfileSqlite>> instance;
    return instance;
}

const char* orDefaultFile(const char* fileName)
{
    return fileName && *fileName ? fileName : kDefaultFile;
}

bool fitsField(std::string_view text)
{
    // A separator inside a key or text would add a field, and `unseal` would then reject the
    // count.
    return Envelope::canCarry(text) && text.find(kSeparator) == std::string_view::npos;
}

/// Towards zero for an integer, and 0 for what 64 bits cannot hold.
template <class Number>
Number fromReal(double real)
{
    if (std::is_floating_point_v<Number>)
        return static_cast<Number>(real);
    // Goes through a 64-bit integer because converting a negative real straight to an unsigned
    // type is undefined. So -1.5 becomes -1 and then wraps for `uint64_t`, and 3e9 wraps to
    // -1294967296 for `int`. NaN fails both comparisons and gives 0.
    if (real >= 0 && real < 0x1p64)
        return static_cast<Number>(static_cast<uint64_t>(real));
    return real < 0 && real >= -0x1p63 ? static_cast<Number>(static_cast<int64_t>(real)) : 0;
}

} // namespace

ProfileSqlite::WriteGroup::WriteGroup(ProfileSqlite& store) : savepoint_(std::make_unique<SqlSavepoint>(store.db_)) {}

// What was written stays, also when one of the writes failed: each setter already keeps the old value then.
ProfileSqlite::WriteGroup::~WriteGroup()
{
    savepoint_->keep();
}

ProfileSqlite* ProfileSqlite::getInstance(const char* fileName)
{
    const char* name = orDefaultFile(fileName);
    // A null name, an empty one and "Profile.db" share this entry. The map owns the store, so the
    // pointer handed out is good until `close` erases it.
    auto& store = stores()[name];
    if (!store)
        store.reset(new ProfileSqlite(ax::FileUtils::getInstance()->getWritablePath() + name));
    return store.get();
}

void ProfileSqlite::close(const char* fileName)
{
    // An empty name closes only the default store. A `WriteGroup` on a store must end before this,
    // since its destructor still uses the connection.
    if (fileName)
        stores().erase(orDefaultFile(fileName));
    else
        stores().clear();
}

ProfileSqlite::ProfileSqlite(const std::string& path)
{
    open(path);
    if (getInt64(kCreationKey) != 0)
        return;
    // The takeover and the creation mark land together. If either fails, the savepoint is not
    // kept, the mark stays absent and the next opening tries again.
    SqlSavepoint savepoint(db_);
    if (savepoint.isOpen() && migrateOldTable() && markCreation())
        savepoint.keep();
}

ProfileSqlite::~ProfileSqlite()
{
    // Closing would roll back a transaction that is still open. With none open the commit fails,
    // which does no harm.
    transaction(true);
    sqlite3_close(db_);
}

void ProfileSqlite::open(const std::string& path)
{
    if (sqlite3_open(path.c_str(), &db_) == SQLITE_OK) {
        // Set before the first statement, so that the ones below already wait for another writer.
        sqlite3_busy_timeout(db_, kBusyMillis);
        // Values are written in the middle of a frame; with a write-ahead log that does not wait for the disk.
        if (SqlStatement(db_, "PRAGMA journal_mode=WAL").run())
            SqlStatement(db_, "PRAGMA synchronous=NORMAL").run();
        if (SqlStatement(db_, fmt::format("CREATE TABLE IF NOT EXISTS {}", kTableDefinition)).run())
            return;
    }
    // SQLite usually gives a handle even when opening fails. It holds the error message, so it is
    // closed only after the warning, and `db_` becomes null.
    ax::logWarning("cannot open {}: {}", path, sqlite3_errmsg(db_));
    sqlite3_close(std::exchange(db_, nullptr));
}

bool ProfileSqlite::markCreation()
{
    return setInt64(kCreationKey, Function::nowSeconds());
}

bool ProfileSqlite::hasUsableTable() const
{
    return SqlStatement(db_, kWriteRow).isValid();
}

bool ProfileSqlite::canStore(std::string_view key, std::string_view text)
{
    return fitsField(key) && fitsField(text);
}

bool ProfileSqlite::writeValue(std::string_view key, std::string_view text, ValueType type)
{
    if (!canStore(key, text))
        return false;
    // With | for the separator, the int 5 under "coins" might become `1f|MW|4|5|coins` before it
    // is encrypted.
    const std::string envelope =
        Function::encrypt(fmt::format("{1:x}{0}{2}{0}{3}{0}{4}{0}{5}", kSeparator, randomRange(0, INT32_MAX), kTag,
                                      static_cast<int>(type), text, key));
    // When encryption yields nothing the row is not touched, so the old value stays.
    return !envelope.empty() && SqlStatement(db_, kWriteRow, {key, envelope}).run();
}

std::optional<ProfileSqlite::StoredValue> ProfileSqlite::readValue(std::string_view key) const
{
    SqlStatement row(db_, "SELECT value FROM data WHERE id = ?", {key});
    return row.nextRow() ? unseal(key, row.text(0).value_or("")) : std::nullopt;
}

std::optional<ProfileSqlite::StoredValue> ProfileSqlite::unseal(std::string_view key, std::string_view envelope)
{
    auto fields = splitString(Function::decrypt(envelope), kSeparator);
    // Earlier versions wrote no key.
    const bool belongsHere = fields.size() == kKeyField || (fields.size() == kFieldCount && fields[kKeyField] == key);
    // `belongsHere` has to come first: it proves that there are at least 4 fields to index.
    if (!belongsHere || fields[kTagField] != kTag)
        return std::nullopt;
    // The type is cast unchecked, so callers must test its range before they use the text.
    return StoredValue{static_cast<ValueType>(textToInt(fields[kTypeField])), std::move(fields[kTextField])};
}

bool ProfileSqlite::setBool(std::string_view key, bool value)
{
    return writeValue(key, value ? "1" : "0", ValueType::Bool);
}

bool ProfileSqlite::setChar(std::string_view key, char value)
{
    return writeValue(key, {&value, 1}, ValueType::Char);
}

bool ProfileSqlite::setInt(std::string_view key, int value)
{
    return writeValue(key, std::to_string(value), ValueType::Int);
}

bool ProfileSqlite::setLong(std::string_view key, int value)
{
    return writeValue(key, std::to_string(value), ValueType::Long);
}

bool ProfileSqlite::setInt64(std::string_view key, int64_t value)
{
    return writeValue(key, std::to_string(value), ValueType::Int64);
}

bool ProfileSqlite::setUInt64(std::string_view key, uint64_t value)
{
    return writeValue(key, std::to_string(value), ValueType::UInt64);
}

bool ProfileSqlite::setFloat(std::string_view key, float value)
{
    // The shortest text that reads back as the same float, such as "0.1".
    return writeValue(key, fmt::format("{}", value), ValueType::Float);
}

bool ProfileSqlite::setDouble(std::string_view key, double value)
{
    return writeValue(key, fmt::format("{}", value), ValueType::Double);
}

bool ProfileSqlite::setString(std::string_view key, std::string_view value)
{
    return writeValue(key, value, ValueType::String);
}

template <class Number>
Number ProfileSqlite::readNumber(std::string_view key, Number defaultValue) const
{
    const auto value = readValue(key);
    if (!value || value->type < ValueType::Bool || value->type > ValueType::LongDouble)
        return defaultValue;
    // A stored Bool read as a number gives 0 or 1.
    if (std::is_same_v<Number, bool> || value->type == ValueType::Bool)
        return textToInt(value->text) > 0;
    // These tests rest on the order of `ValueType`: signed types up to `Int64`, unsigned ones up
    // to `UInt64`, then reals. A Char goes by its digit, so '7' reads as 7 and not as its code.
    if (value->type <= ValueType::Int64)
        return static_cast<Number>(textToInt64(value->text));
    if (value->type <= ValueType::UInt64)
        return static_cast<Number>(textToUInt64(value->text));
    return fromReal<Number>(value->type == ValueType::Float ? textToFloat(value->text) : textToDouble(value->text));
}

bool ProfileSqlite::getBool(std::string_view key, bool defaultValue) const
{
    return readNumber(key, defaultValue);
}

int ProfileSqlite::getInt(std::string_view key, int defaultValue) const
{
    return readNumber(key, defaultValue);
}

int64_t ProfileSqlite::getInt64(std::string_view key, int64_t defaultValue) const
{
    return readNumber(key, defaultValue);
}

uint64_t ProfileSqlite::getUInt64(std::string_view key, uint64_t defaultValue) const
{
    return readNumber(key, defaultValue);
}

float ProfileSqlite::getFloat(std::string_view key, float defaultValue) const
{
    return readNumber(key, defaultValue);
}

std::string ProfileSqlite::getString(std::string_view key, std::string_view defaultValue) const
{
    const auto value = readValue(key);
    // The count of an `Array` lies above this range and gives the default, though `getAll` does
    // list it.
    const bool hasText = value && value->type >= ValueType::Bool && value->type <= ValueType::String;
    return hasText ? value->text : std::string(defaultValue);
}

std::map<std::string, std::string> ProfileSqlite::getAll() const
{
    std::map<std::string, std::string> values;
    for (SqlStatement rows(db_, "SELECT * FROM data"); rows.nextRow();) {
        const auto key = rows.text(0);
        if (const auto value = key ? unseal(*key, rows.text(1).value_or("")) : std::nullopt)
            values.emplace(*key, value->text);
    }
    return values;
}

bool ProfileSqlite::remove(std::string_view key)
{
    // The elements go first, while the count that bounds them can still be read. An element that
    // is itself an array takes its own elements along.
    if (const auto value = readValue(key); value && value->type == ValueType::Array)
        removeElements(key, textToInt(value->text));
    return SqlStatement(db_, "DELETE FROM data WHERE id = ?", {key}).run();
}

// Goes by the keys that exist, since the count of an imported record can be anything.
void ProfileSqlite::removeElements(std::string_view key, int count)
{
    const std::string prefix = fmt::format("{}_", key);
    std::vector<std::string> elements;
    // `instr` compares literally, whereas in a LIKE pattern the underscore of the prefix would
    // match any character.
    for (SqlStatement rows(db_, "SELECT id FROM data WHERE instr(id, ?) = 1", {prefix}); rows.nextRow();) {
        const std::string_view id = rows.text(0).value_or(prefix);
        const int number = textToInt(id.substr(prefix.size()));
        // Rebuilding the key rejects look-alikes. For "item" with a count of 3, "item_2" goes,
        // while "item_02", "item_2_1" and "item_4" stay.
        if (number >= 1 && number <= count && id == prefix + std::to_string(number))
            elements.emplace_back(id);
    }
    // Deletes only after the query has ended, so the table does not change while it is being
    // walked.
    for (const std::string& element : elements)
        remove(element);
}

void ProfileSqlite::clear()
{
    transaction(true);
    // The deletion takes the creation mark too. It is written anew, or the next opening would look
    // for the old table.
    if (SqlStatement(db_, "DELETE FROM data").run())
        markCreation();
}

bool ProfileSqlite::transaction(bool commit)
{
    // Fails when there is nothing to commit or a transaction is already open. COMMIT also ends
    // open savepoints, so it must not be called inside a `WriteGroup`.
    return SqlStatement(db_, commit ? "COMMIT;" : "BEGIN;").run();
}
