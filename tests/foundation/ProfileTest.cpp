/*
 * Exercises the profile store, which keeps sealed values in the data table of an SQLite file,
 * through restarts, edits from outside, an older table, killed processes and scripts. Closing the
 * store and asking for it again stands for a restart: the next read comes from the file. edit
 * closes the store and then works on the file with plain SQLite, and plant and makeOldTable use it
 * to create rows that the setters would not write. Values are sealed with Function's keys, so a
 * test that spoils the keys has to restore them before it reads.
 */
#include "foundation/ProfileSqlite.h"

#include "foundation/core/Envelope.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "platform/engine/base/FileUtils.h"
#include "support/files/LogCapture.h"
#include "support/foundation/FreshInstall.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>

#include <sys/wait.h>

using namespace std::literals;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

namespace {

class ProfileTest : public testing::Test
{
protected:
    // Asks for the instance at every call, since the tests close it in between and a kept pointer
    // could outlive it.
    static ProfileSqlite& profile() { return *ProfileSqlite::getInstance(); }

    /// Runs SQL on the file while the game is not running, and collects the first column of the rows it gives.
    bool edit(const std::string& sql, std::vector<std::string>* firstColumn = nullptr) const
    {
        // The next call to profile() then opens the file afresh and sees the edit.
        ProfileSqlite::close(nullptr);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        const auto collect = [](void* rows, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(rows)->emplace_back(values[0] ? values[0] : "");
            return 0;
        };
        // The plus turns the lambda into a function pointer, without which the two branches would
        // have no common type. Without a vector the rows are dropped.
        const int result = sqlite3_exec(db, sql.c_str(), firstColumn ? +collect : nullptr, firstColumn, nullptr);
        sqlite3_close(db);
        return result == SQLITE_OK;
    }

    // Stores a sealed record made of raw fields. As the tests use them, these are a first field
    // "1f", the mark "MW", a type number, the value and, optionally, the key.
    void plant(std::string_view key, std::initializer_list<std::string_view> fields) const
    {
        // Opening the store first makes sure that the data table exists.
        profile();
        ASSERT_TRUE(edit(fmt::format("REPLACE INTO data VALUES ('{}', '{}')", key,
                                     Function::encrypt(fmt::format("{}", fmt::join(fields, "\x01\x03\x02"))))));
    }

    // Has to come before the first use of profile() in a test, because the old rows are taken over
    // when the store opens.
    void makeOldTable(const std::string& rows) const
    {
        ASSERT_TRUE(edit("CREATE TABLE profile (id, type, sealed, value); INSERT INTO profile VALUES " + rows));
    }

    // Gives the script of a second store that lies beside Profile.db. It holds _FirstCreate_ and
    // one nickname whose line break, quote and comment sign would break a script that pasted texts
    // in unencoded.
    static std::string dumpOfAnotherDevice()
    {
        ProfileSqlite* other = ProfileSqlite::getInstance("Other.db");
        other->setString("Games_Nickname", "阿明\n'); --");
        std::string script;
        EXPECT_TRUE(other->dumpSql(script));
        return script;
    }

    FreshInstall install;
    const std::string path = install.writable.path("Profile.db");
};

} // namespace

TEST_F(ProfileTest, ValuesSurviveARestartAndConvertBetweenNumbers)
{
    profile().transaction(false);
    // A second transaction is refused while the first is open. Nothing here ends the first one, so
    // the values below survive only if close keeps them.
    EXPECT_FALSE(profile().transaction(false));
    profile().setBool("on", true);
    profile().setInt("minus", -3);
    profile().setInt64("wide", 0x1'0000'0005);
    profile().setUInt64("mask", UINT64_MAX);
    profile().setFloat("speed", 1.1f);
    profile().setDouble("huge", 1e19);
    profile().setChar("digit", '7');
    profile().setString("it's", "42");
    profile().setString("empty", "");
    ProfileSqlite::close("");

    // An empty name stands for Profile.db.
    EXPECT_EQ(ProfileSqlite::getInstance(""), ProfileSqlite::getInstance("Profile.db"));
    EXPECT_EQ(profile().getInt("on", 9), 1);
    // A negative number is false, and the default of true is not used because the value exists.
    EXPECT_FALSE(profile().getBool("minus", true));
    EXPECT_EQ(profile().getString("minus"), "-3");
    EXPECT_EQ(profile().getInt64("wide"), 0x1'0000'0005);
    // 0x1'0000'0005 does not fit an int, which gets the low 32 bits, 5.
    EXPECT_EQ(profile().getInt("wide"), 5);
    EXPECT_EQ(profile().getUInt64("mask"), UINT64_MAX);
    EXPECT_EQ(profile().getFloat("speed"), 1.1f);
    // The text is the short form of the float, not the digits of its nearest double, 1.10000002...
    EXPECT_EQ(profile().getString("speed"), "1.1");
    EXPECT_EQ(profile().getInt("speed"), 1);
    // 1e19 lies above INT64_MAX, about 9.22e18, so a conversion by way of a signed number would
    // lose it.
    EXPECT_EQ(profile().getUInt64("huge"), 10'000'000'000'000'000'000u);
    // A digit stored as a char reads as its value 7, not as its character code 55.
    EXPECT_EQ(profile().getInt("digit"), 7);
    // A stored text is not converted to a number, even if it looks like one, so the default is
    // returned.
    EXPECT_EQ(profile().getInt("it's", 9), 9);
    EXPECT_EQ(profile().getString("it's"), "42");
    // An empty text is a value; the default is for keys that do not exist.
    EXPECT_EQ(profile().getString("empty", "default"), "");
    EXPECT_EQ(profile().getString("missing", "default"), "default");

    profile().clear();
    // Even a cleared profile lists this key, which is why other tests expect it too.
    EXPECT_THAT(profile().getAll(), ElementsAre(Key("_FirstCreate_")));
}

TEST_F(ProfileTest, EditedRowsReadAsMissing)
{
    profile().setInt("rich", 1000000);
    // The copied value opens correctly but names "rich" as its key, so it does not count under
    // another id. The other rows hold no envelope or have no id.
    ASSERT_TRUE(edit("INSERT INTO data SELECT 'copied', value FROM data WHERE id = 'rich';"
                     "INSERT INTO data VALUES ('plain', '5'), ('null', NULL), (NULL, 'x')"));
    plant("tag", {"1f", "XX", "4", "5", "tag"});
    // A record that carries no key is accepted, in contrast to one that carries the wrong key.
    plant("without key", {"1f", "MW", "4", "5"});

    for (const char* key : {"copied", "plain", "null", "tag"})
        EXPECT_EQ(profile().getInt(key, -1), -1) << key;
    EXPECT_THAT(profile().getAll(),
                ElementsAre(Key("_FirstCreate_"), Pair("rich", "1000000"), Pair("without key", "5")));
}

TEST_F(ProfileTest, AWriteThatCouldNotBeReadBackKeepsTheOldValue)
{
    profile().setString("name", "old");
    // A zero byte, the mark between fields and the mark between envelope parts: each would make
    // the sealed record split wrongly or end early when it is read.
    for (const std::string& text : {"a\0b"s, "a\x01\x03\x02"s, std::string(Envelope::separator())})
        EXPECT_FALSE(profile().setString("name", text));
    // With short keys sealing gives an empty text, which must not replace the stored value.
    Function::init("", "short", "short", "");
    EXPECT_FALSE(profile().setString("name", "new"));
    Function::initFromConfiguration("");
    EXPECT_EQ(profile().getString("name"), "old");
}

TEST_F(ProfileTest, RemovingAnArrayRemovesItsElements)
{
    // Type 17 is an array and its value the number of elements, here list_1 and list_2.
    plant("list", {"1f", "MW", "17", "2"});
    // An element that is an array itself. With a count of 2147483647, removal cannot afford to try
    // every possible number.
    plant("list_2", {"1f", "MW", "17", "2147483647"});
    for (const char* key : {"list_1", "list_2_1", "list_3", "list_1x"})
        profile().setInt(key, 1);
    EXPECT_EQ(profile().getString("list", "no text"), "no text");
    EXPECT_TRUE(profile().remove("list"));
    // list_3 lies beyond the count of 2 and list_1x is no element name, so both stay, while
    // list_2_1 goes with its parent.
    EXPECT_THAT(profile().getAll(), ElementsAre(Key("_FirstCreate_"), Key("list_1x"), Key("list_3")));
}

TEST_F(ProfileTest, TakesOverTheOldTable)
{
    // Each row is id, type, whether it is sealed, and value. By type, 'true' becomes 0, 'A' its
    // code 65, '65537' wraps in 16 bits to 1, and '-1' wraps in 32 bits to 4294967295. The last
    // four rows are skipped: a value marked as sealed that does not open, an empty number, an
    // integer where text is expected (the untyped column keeps it as one), and an unknown type.
    makeOldTable(fmt::format("('a', 1, 0, 'true'), ('b', 7, 0, 'A'), ('c', 3, 0, '65537'), ('d', 15, 1, '{}'),"
                             "('e', 12, 0, '0.50'), ('f', 9, 0, '-1'), ('lost', 2, 1, 'no envelope'),"
                             "('empty', 4, 0, ''), ('number', 4, 0, 5), ('unknown', 16, 0, 'x')",
                             Function::encrypt("sealed")));
    EXPECT_THAT(profile().getAll(), ElementsAre(Key("_FirstCreate_"), Pair("a", "0"), Pair("b", "65"), Pair("c", "1"),
                                                Pair("d", "sealed"), Pair("e", "0.5"), Pair("f", "4294967295")));
    // The old table is dropped afterwards, along with the rows that were skipped.
    EXPECT_FALSE(edit("SELECT * FROM profile"));
}

TEST_F(ProfileTest, AnOldValueThatCannotBeStoredStaysBehindAndHoldsBackNoOther)
{
    LogCapture log;
    // char(1, 3, 2) is the mark between fields, a text that setString refuses as well.
    makeOldTable("('points', 4, 0, '500'), ('bad', 15, 0, char(1, 3, 2)), ('name', 15, 0, 'Mei')");
    EXPECT_THAT(profile().getAll(), ElementsAre(Key("_FirstCreate_"), Pair("name", "Mei"), Pair("points", "500")));
    EXPECT_THAT(log.take(ax::LogLevel::Warning), ElementsAre(testing::HasSubstr("bad")));

    // The old table still exists because of "bad", so the next opening goes through it again. Had
    // the row for points stayed there, it would bring back 500.
    profile().setInt("points", 600);
    ProfileSqlite::close(nullptr);
    EXPECT_EQ(profile().getInt("points"), 600);
    std::vector<std::string> keptBehind;
    EXPECT_TRUE(edit("SELECT id FROM profile", &keptBehind));
    EXPECT_THAT(keptBehind, ElementsAre("bad"));
}

TEST_F(ProfileTest, AFailedMigrationLosesNothingAndIsTriedAgain)
{
    makeOldTable("('points', 4, 0, '500')");
    // Nothing can be sealed without its keys.
    Function::init("", "short", "short", "");
    // Not even _FirstCreate_ could be written.
    EXPECT_TRUE(profile().getAll().empty());
    Function::initFromConfiguration("");
    // The takeover is tried when the store opens, so it needs a new start as well as the restored
    // keys.
    ProfileSqlite::close(nullptr);
    EXPECT_EQ(profile().getInt("points"), 500);
}

TEST_F(ProfileTest, ADamagedOrReadOnlyFileRefusesWrites)
{
    const LogCapture log;
    // Made first, because the loop needs a valid script that fails only on account of the file.
    const std::string script = dumpOfAnotherDevice();
    profile().setInt("points", 500);
    ProfileSqlite::close(nullptr);
    // A write version from the future makes the file read-only even for root.
    std::string readOnly = ax::FileUtils::getInstance()->getStringFromFile(path);
    // Offset 18 of the SQLite header holds the write version, for which 1 and 2 are the known
    // values.
    readOnly.at(18) = 3;

    // The read-only file still gives its 500; 9000 letters are no database, so the default of -1
    // comes back.
    for (const auto& [bytes, points] : {std::pair{readOnly, 500}, {std::string(9000, 'x'), -1}}) {
        install.writable.write("Profile.db", bytes);
        EXPECT_FALSE(profile().setInt("points", 1));
        EXPECT_FALSE(profile().remove("points"));
        EXPECT_FALSE(profile().execScript(script));
        // Reports nothing itself; the read that follows shows that no value was removed.
        profile().clear();
        EXPECT_EQ(profile().getInt("points", -1), points);
        ProfileSqlite::close(nullptr);
    }
}

TEST_F(ProfileTest, AProcessKilledWhileItWritesLeavesAWholeValue)
{
    // Both texts span many database pages, so a write takes several steps that the alarm can
    // interrupt, and the different lengths make a mixture visible.
    const std::string values[] = {std::string(30000, 'a'), std::string(50000, 'b')};
    profile().setString("record", values[0]);
    for (int round = 0; round < 8; ++round) {
        // An SQLite connection must not be carried across a fork, so the child opens its own.
        ProfileSqlite::close(nullptr);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until the alarm ends it.
        if (writer == 0) {
            for (unsigned i = 0;; ++i) {
                profile().setString("record", values[i % 2]);
                // Set only after the first write, so that opening the file does not use up the
                // time. The delay grows from 500 to 500 + 1700 * 7 = 12400 microseconds to hit
                // different moments.
                if (i == 0)
                    ualarm(500 + 1700 * round, 0);
            }
        }
        int status = 0;
        waitpid(writer, &status, 0);
        // Makes sure that the alarm ended the child and not a crash or a failed write.
        ASSERT_EQ(WTERMSIG(status), SIGALRM);
        EXPECT_THAT(profile().getString("record"), testing::AnyOfArray(values));
    }
}

TEST_F(ProfileTest, AProcessKilledInAWriteGroupLeavesAllOfItOrNone)
{
    constexpr int kKeys = 10;
    const auto key = [](int number) { return fmt::format("count{}", number); };
    for (int round = 0; round < 8; ++round) {
        ProfileSqlite::close(nullptr);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until the alarm ends it.
        if (writer == 0) {
            for (int i = 1;; ++i) {
                // Ends with each pass of the outer loop, so the ten writes below reach the file
                // together. All ten keys get the same number, and a group written in part would
                // show as two different ones.
                const ProfileSqlite::WriteGroup group(profile());
                for (int number = 0; number < kKeys; ++number)
                    profile().setInt(key(number), i);
                if (i == 1)
                    ualarm(500 + 1700 * round, 0);
            }
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGALRM);
        const int first = profile().getInt(key(0));
        EXPECT_GT(first, 0);
        for (int number = 1; number < kKeys; ++number)
            EXPECT_EQ(profile().getInt(key(number)), first) << number;
    }
}

TEST_F(ProfileTest, ADumpReproducesTheProfileElsewhere)
{
    const std::string script = dumpOfAnotherDevice();
    // Key and value are both written as hexadecimal bytes cast to text, so no quote or line break
    // of theirs can appear in the script.
    const auto insertLine =
        testing::MatchesRegex(R"(INSERT INTO "data" VALUES \((CAST\(X'[0-9A-F]+' AS TEXT\),?){2}\);)");
    EXPECT_THAT(splitString(script, "\n"),
                ElementsAre("PRAGMA foreign_keys=OFF;", "BEGIN TRANSACTION;", "DROP TABLE IF EXISTS data;",
                            "CREATE TABLE data (id TEXT PRIMARY KEY, value TEXT);", insertLine, insertLine, "COMMIT;",
                            ""));

    // The script drops the table before it fills it, so this value has to disappear.
    profile().setInt("replaced", 1);
    ASSERT_TRUE(profile().execScript(script));
    // Makes the comparison read what reached the file.
    ProfileSqlite::close("Profile.db");
    EXPECT_EQ(profile().getAll(), ProfileSqlite::getInstance("Other.db")->getAll());
}

TEST_F(ProfileTest, ADumpWritesEveryKindOfColumn)
{
    ASSERT_TRUE(edit("CREATE TABLE t (a,b,c,d,e); INSERT INTO t VALUES (4294967297, 0.5, NULL, X'', X'0a')"));
    std::string script;
    ASSERT_TRUE(profile().dumpSql(script));
    // The integer is written with its low 32 bits, so 2^32 + 1 appears as 1. A fraction becomes
    // quoted text with six decimals, and blobs use capital hex digits.
    EXPECT_THAT(script, testing::HasSubstr("INSERT INTO \"t\" VALUES (1,'0.500000',NULL,X'',X'0A');\n"));
}

TEST_F(ProfileTest, AScriptRunsOnlyValuesInTheFormsThatTheDumpWrites)
{
    const std::string good = dumpOfAnotherDevice();
    // Without its COMMIT the script can take one more line inside the transaction.
    const std::string unfinished = good.substr(0, good.rfind("COMMIT;"));
    profile().setInt("points", 500);
    // Names the key "k" (0x6B) and leaves the value to each case.
    const std::string key = R"(INSERT INTO "data" VALUES (CAST(X'6B' AS TEXT),)";
    // Accepted are text casts, blobs in pairs of capital digits, NULL, plain integers and quoted
    // numbers with six decimals. Anything that SQLite would have to evaluate is refused, and so is
    // any deviation in spelling, even a space before NULL or a table name without quotes.
    const std::pair<std::string, bool> runsByLine[] = {
        {key + "CAST(X'76' AS TEXT));", true},
        {key + "CAST(X'' AS TEXT));", true},
        {key + "X'0A');", true},
        {key + "X'');", true},
        {key + "NULL);", true},
        {key + "-12);", true},
        {key + "'0.500000');", true},
        {key + "'-3.250000');", true},
        {R"(INSERT INTO "data" VALUES ('k'||'2','v');)", false},
        {key + "1+2);", false},
        {key + "-(1));", false},
        {key + "0x10);", false},
        {key + "1e3);", false},
        {key + "'v');", false},
        {key + "'0.5');", false},
        {key + "CAST(X'76' AS BLOB));", false},
        {key + "CAST(X'76' AS TEXT) COLLATE NOCASE);", false},
        {key + "X'0a');", false},
        {key + "X'0');", false},
        {key + "NULL); --", false},
        {key + "NULL) ON CONFLICT DO NOTHING;", false},
        {key + " NULL);", false},
        {key + "NULL),(CAST(X'6C' AS TEXT),NULL);", false},
        {R"(INSERT INTO data VALUES (CAST(X'6B' AS TEXT),NULL);)", false},
        {R"(INSERT INTO "data" SELECT 'k', 'v';)", false},
        {R"(INSERT INTO "data" VALUES ();)", false},
    };
    for (const auto& [line, runs] : runsByLine) {
        const auto before = profile().getAll();
        EXPECT_EQ(profile().execScript(unfinished + line + "\nCOMMIT;\n"), runs) << line;
        if (!runs) {
            EXPECT_EQ(profile().getAll(), before) << line;
        }
        // Puts back the value that an accepted script has removed, and shows that the store still
        // takes writes after a refused one.
        ASSERT_TRUE(profile().setInt("points", 500));
    }

    // Nor does the table take keys in another way than the store's own.
    const std::string table = "CREATE TABLE data (id TEXT PRIMARY KEY, value TEXT);";
    // The replacement below would throw if the text were not found.
    ASSERT_THAT(good, testing::HasSubstr(table));
    // These would treat keys that differ in case as equal, compute a default, or add a generated
    // column.
    for (const char* other : {"CREATE TABLE data (id TEXT PRIMARY KEY COLLATE NOCASE, value TEXT);",
                              "CREATE TABLE data (id TEXT PRIMARY KEY, value TEXT DEFAULT ('k'||'2'));",
                              "CREATE TABLE data (id TEXT PRIMARY KEY, value TEXT, extra AS (1));"}) {
        std::string script = good;
        script.replace(script.find(table), table.size(), other);
        EXPECT_FALSE(profile().execScript(script)) << other;
        EXPECT_EQ(profile().getInt("points"), 500) << other;
    }
}

TEST_F(ProfileTest, AScriptThatFailsChangesNothing)
{
    const std::string good = dumpOfAnotherDevice();
    const std::string unfinished = good.substr(0, good.rfind("COMMIT;"));
    // Running this would create the file "planted", whose absence is checked after the loop.
    const std::string attach = fmt::format("ATTACH '{}' AS planted;", install.writable.path("planted"));
    profile().setInt("points", 500);
    ASSERT_TRUE(edit("CREATE TABLE other (x)"));
    const auto before = profile().getAll();

    // Besides broken or incomplete scripts, these are good ones with a statement too many, mostly
    // after the COMMIT. Even then the valid part before it must leave no trace. The last two drop
    // the table without creating it again, or create it with other columns.
    for (const std::string& script : {
             ""s,
             unfinished,
             unfinished + "INSERT INTO \"data\" VALUES (;\nCOMMIT;\n",
             fmt::format("{}INSERT INTO \"data\" VALUES ('a','b'); {}\nCOMMIT;\n", unfinished, attach),
             good + attach,
             good + "INSERT INTO other VALUES (1);",
             good + "INSERT INTO data SELECT name, sql FROM sqlite_master;",
             good + "INSERT INTO data VALUES ('a', zeroblob(10));",
             good + "CREATE TABLE more (x);",
             good + "CREATE TABLE temp.data (x);",
             good + "DROP TABLE IF EXISTS other;",
             good + "DELETE FROM data;",
             good + "PRAGMA writable_schema=ON;",
             "DROP TABLE IF EXISTS data;"s,
             "DROP TABLE IF EXISTS data;\nCREATE TABLE data (id, value);"s,
         }) {
        EXPECT_FALSE(profile().execScript(script)) << script;
        // Compares with the content of the file, not with what an open connection still holds.
        ProfileSqlite::close(nullptr);
        EXPECT_EQ(profile().getAll(), before) << script;
    }
    EXPECT_FALSE(ax::FileUtils::getInstance()->isFileExist(install.writable.path("planted")));

    // The second argument lifts the restriction on statements, so the same kind of script now runs
    // and points is gone with the old table.
    EXPECT_TRUE(profile().execScript(good + attach, true));
    EXPECT_EQ(profile().getInt("points", -1), -1);
}
