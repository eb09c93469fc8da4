#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
class SqlSavepoint;

/// A key/value store in an SQLite file of the writable folder. Every value is sealed in the crypto envelope together
/// with its key, so editing the file can neither change a value nor move it to another key. A store whose file cannot
/// be opened gives defaults and refuses writes. Main thread only, after `Function::init`.
class ProfileSqlite
{
public:
    /// Stored with each value.
    enum class ValueType {
        Bool = 1,
        Char,
        Short,
        Int,
        Long,
        Int64,
        UChar,
        UShort,
        UInt,
        ULong,
        UInt64,
        Float,
        Double,
        LongDouble,
        String,
        /// Holds a count n; the elements are the keys "key_1" to "key_n".
        Array = 17,
    };

    /// Makes the writes of its lifetime land together: a crash or a kill of the program keeps all of them or none of
    /// them. Groups nest.
    class WriteGroup
    {
    public:
        explicit WriteGroup(ProfileSqlite& store);
        ~WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        std::unique_ptr<SqlSavepoint> savepoint_;
    };

    /// True for the keys it names.
    using KeyFilter = std::function<bool(std::string_view key)>;

    /// Opened on first use and never null. A null or empty name means "Profile.db".
    static ProfileSqlite* getInstance(const char* fileName = nullptr);
    /// Commits and closes one store; null closes them all.
    static void close(const char* fileName);

    ~ProfileSqlite();
    ProfileSqlite(const ProfileSqlite&) = delete;
    ProfileSqlite& operator=(const ProfileSqlite&) = delete;

    // A setter that fails leaves the old value.

    bool setBool(std::string_view key, bool value);
    bool setChar(std::string_view key, char value);
    bool setInt(std::string_view key, int value);
    bool setLong(std::string_view key, int value);
    bool setInt64(std::string_view key, int64_t value);
    bool setUInt64(std::string_view key, uint64_t value);
    bool setFloat(std::string_view key, float value);
    bool setDouble(std::string_view key, double value);
    /// Refuses a text that could not be read back: one with a zero byte or a separator of the stored form.
    bool setString(std::string_view key, std::string_view value);

    // Any stored number is converted to the type asked for, but a stored text is no number.

    /// True for a number above 0.
    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    int64_t getInt64(std::string_view key, int64_t defaultValue = 0) const;
    uint64_t getUInt64(std::string_view key, uint64_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Every readable value as text.
    std::map<std::string, std::string> getAll() const;

    /// A key that is not there is no failure.
    bool remove(std::string_view key);
    void clear();
    /// Begins a transaction, or commits it. Transactions do not nest.
    bool transaction(bool commit);

    /// The whole database as SQL, one statement to a line.
    bool dumpSql(std::string& script) const;
    /// Runs what `dumpSql` wrote; a line of any other kind or form, or for another table, fails. The keys that
    /// `ownKeys` names keep the values they had here, or stay absent, whatever the script says of them. When the
    /// result is false, nothing has changed.
    bool execScript(std::string_view script, bool continueOnError = false, const KeyFilter& ownKeys = {});

private:
    /// Its name and columns.
    static constexpr std::string_view kTableDefinition = "data (id TEXT PRIMARY KEY, value TEXT)";

    struct StoredValue
    {
        ValueType type;
        std::string text;
    };

    explicit ProfileSqlite(const std::string& path);

    void open(const std::string& path);
    bool markCreation();
    bool migrateOldTable();
    bool hasUsableTable() const;

    /// Whether a value of that key and text reads back once written; `writeValue` refuses any other.
    static bool canStore(std::string_view key, std::string_view text);
    bool writeValue(std::string_view key, std::string_view text, ValueType type);
    std::optional<StoredValue> readValue(std::string_view key) const;
    static std::optional<StoredValue> unseal(std::string_view key, std::string_view envelope);
    template <class Number>
    Number readNumber(std::string_view key, Number defaultValue) const;
    void removeElements(std::string_view key, int count);

    sqlite3* db_ = nullptr;
};
