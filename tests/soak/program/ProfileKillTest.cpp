// Kills the real game with SIGKILL at seeded random moments of a player's evening: while it starts, while it writes
// the profile, in the middle of a hand and while it quits. After each kill the profile must open, pass SQLite's own
// check and still hold all that it held just before the kill, and each hand's record must be whole. Every start uses
// the profile that the kills before it left. ZELOMAR_SOAK_KILLS sets how many kills a run makes; without it the run
// is short enough for every build.

#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/FileUtils.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/SoakSize.h"
#include "support/files/TempFolder.h"
#include "support/foundation/FreshInstall.h"
#include "support/program/OfflineMoves.h"
#include "support/program/PixelLooks.h"
#include "support/program/RunningProgram.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

namespace {

using namespace offline;
using looks::isVermilion;
using looks::isWhite;

constexpr int kDefaultKills = 1;
constexpr uint32_t kSeed = 15;
constexpr std::string_view kNickname = "Night Owl";
/// The table's speed, at which a hand takes the least time.
constexpr float kFastest = 0.5f;
/// The history keeps a hand's points in nine characters, for the last hundred hands.
constexpr size_t kHistoryEntryLength = 9;
constexpr size_t kHistoryEntries = 100;
/// What the window is resized to now and then; the game stores the size half a second later.
constexpr std::array<std::pair<int, int>, 3> kWindowSizes{{{1280, 720}, {1600, 900}, {1422, 800}}};

enum class Moment { StartingUp, Naming, Writing, MidHand, Quitting };

constexpr std::string_view nameOf(Moment moment)
{
    constexpr std::array<std::string_view, 5> kNames{"starting up", "naming", "writing the result", "mid-hand",
                                                     "quitting"};
    return kNames[static_cast<size_t>(moment)];
}

/// What the test compares of a profile.
struct Record
{
    std::string nickname;
    int64_t points = 0;
    /// With and without tile swaps.
    int64_t hands = 0;
    int64_t drawnHands = 0;
    int64_t tables = 0;
    size_t historyEntries = 0;
    /// Rows whose value could not be read.
    int64_t damagedRows = 0;
};

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

/// How long a reader waits while the game that is quitting folds its log into the database.
constexpr int kBusyMillis = 5000;

Database openDatabase(const std::string& path, int flags)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    sqlite3_busy_timeout(db, kBusyMillis);
    return {db, &sqlite3_close};
}

/// Nothing when the statement fails, and then a failure of the test that says why, unless the table is missing.
std::optional<std::string> firstColumn(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> text;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* column = sqlite3_column_text(statement, 0);
        text = column ? reinterpret_cast<const char*>(column) : "";
    } else if (!std::string_view(sqlite3_errmsg(db)).starts_with("no such table")) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return text;
}

/// Reads the game's profile, as it is on the disk now, through a copy: the store opened on the game's own file could
/// write to it, and the game may still be running.
class ProfileReader
{
public:
    explicit ProfileReader(std::string gameFolder)
        : gameFolder_(std::move(gameFolder)), gameFile_(gameFolder_ + "Profile.db")
    {
    }

    /// Before the first start, as the table's options would store it.
    void presetSpeed(float stepTimeFactor)
    {
        ax::FileUtils::getInstance()->setWritablePath(gameFolder_);
        ProfileSqlite::getInstance()->setFloat("GameSpeed", stepTimeFactor);
        ProfileSqlite::close(nullptr);
        ax::FileUtils::getInstance()->setWritablePath(install_.writable.path());
    }

    /// Nothing while there is no profile; a failure of the test when it does not open or is damaged.
    std::optional<Record> read()
    {
        if (!std::filesystem::exists(gameFile_))
            return std::nullopt;
        const Database game = openDatabase(gameFile_, SQLITE_OPEN_READONLY);
        EXPECT_EQ(sqlite3_errcode(game.get()), SQLITE_OK) << sqlite3_errmsg(game.get());
        EXPECT_EQ(firstColumn(game.get(), "PRAGMA integrity_check").value_or(""), "ok");
        // The game creates its table as it opens the file; a kill before that leaves an empty database.
        const std::optional<std::string> rows = firstColumn(game.get(), "SELECT count(*) FROM data");
        if (!rows)
            return std::nullopt;
        copy(game.get());

        ProfileSqlite& store = *ProfileSqlite::getInstance();
        const auto number = [&](std::string_view key) {
            return store.getInt64(key) + store.getInt64(std::string(key) + "C");
        };
        Record record{.nickname = store.getString("Games_Nickname"),
                      .points = store.getInt64("Games_Point"),
                      .hands = number("Games_TotalRound"),
                      .drawnHands = number("Games_GameOver"),
                      .tables = store.getInt64("Games_Play"),
                      .historyEntries = store.getString("Games_History").size() / kHistoryEntryLength};
        record.damagedRows = std::stoll(*rows) - static_cast<int64_t>(store.getAll().size());
        ProfileSqlite::close(nullptr);
        return record;
    }

private:
    void copy(sqlite3* game)
    {
        const Database copy =
            openDatabase(install_.writable.path("Profile.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", game, "main");
        ASSERT_NE(backup, nullptr) << sqlite3_errmsg(copy.get());
        EXPECT_EQ(sqlite3_backup_step(backup, -1), SQLITE_DONE);
        sqlite3_backup_finish(backup);
    }

    FreshInstall install_;
    std::string gameFolder_;
    std::string gameFile_;
};

/// Tells when the game writes to its profile, by the changes to the database's files.
class WriteWatch
{
public:
    explicit WriteWatch(const std::string& folder) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        std::filesystem::create_directories(folder);
        inotify_add_watch(inotify_, folder.c_str(), IN_MODIFY);
    }
    ~WriteWatch() { close(inotify_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    /// Forgets the writes so far.
    void forget() { countWrites(); }

    /// Waits until the game writes, and gives false when the time runs out first.
    bool awaitWrite(std::chrono::milliseconds limit)
    {
        pollfd ready{.fd = inotify_, .events = POLLIN, .revents = 0};
        const auto end = std::chrono::steady_clock::now() + limit;
        for (auto left = limit; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            if (poll(&ready, 1, static_cast<int>(left.count())) > 0 && countWrites() > 0)
                return true;
        }
        return false;
    }

private:
    int countWrites()
    {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        int writes = 0;
        for (ssize_t length; (length = ::read(inotify_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                writes += static_cast<int>(event->len > 0 && std::string_view(event->name).starts_with("Profile.db"));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

    int inotify_;
};

class ProfileKill : public testing::Test
{
protected:
    std::string gameFolder() const { return home.path("zelomar-mahjong/"); }

    template <class Number>
    Number randomIn(Number lowest, Number highest)
    {
        if constexpr (std::is_integral_v<Number>)
            return std::uniform_int_distribution<Number>(lowest, highest)(random);
        else
            return std::uniform_real_distribution<Number>(lowest, highest)(random);
    }

    /// Plays a life of the program up to the moment and kills it there; gives what the profile held just before.
    std::optional<Record> liveUntil(Moment moment)
    {
        const std::optional<Record> earlier = reader.read();
        RunningProgram program({"/offline"});
        if (moment == Moment::StartingUp) {
            pause(randomIn(0.0, 2.5));
            return killNow(program);
        }
        // The prompt comes after the menu.
        if (!earlier || earlier->nickname.empty()) {
            const auto name = [&] { enterNickname(program, kNickname); };
            if (moment == Moment::Naming)
                return killAtWrite(program, name);
            name();
        }
        program.awaitPixel(kStartButton, isVermilion);
        const auto [width, height] = kWindowSizes[randomIn<size_t>(0, kWindowSizes.size() - 1)];
        program.resizeWindow(width, height);
        pause(randomIn(0.0, 1.0));
        program.resizeWindow(1280, 720);
        startTable(program);
        // The own panel comes with the seats, after the table's opening.
        pause(3);
        const auto playOn = [&] { program.click(kAutoPlay); };
        switch (moment) {
        case Moment::Naming:
        case Moment::Writing:
            // During a hand the profile is written when the hand ends: the points, then the record.
            return killAtWrite(program, playOn);
        case Moment::MidHand:
            playOn();
            pause(randomIn(0.0, 30.0));
            return killNow(program);
        default:
            playOn();
            pause(randomIn(0.0, 8.0));
            program.closeWindow();
            pause(randomIn(0.0, 0.6));
            return killNow(program);
        }
    }

    /// Kills the program as soon as it writes after the lead's moves; what it held is read before them, so that the
    /// kill comes in the middle of what it writes together.
    std::optional<Record> killAtWrite(RunningProgram& program, const std::function<void()>& lead)
    {
        std::optional<Record> before = reader.read();
        writes.forget();
        lead();
        // Auto-play ends a hand well within this.
        writes.awaitWrite(std::chrono::minutes(2));
        program.kill();
        return before;
    }

    std::optional<Record> killNow(RunningProgram& program)
    {
        std::optional<Record> before = reader.read();
        program.kill();
        return before;
    }

    /// What the profile must show after a kill that came after `before` was read.
    std::optional<Record> checkAfterKill(const std::optional<Record>& before)
    {
        std::optional<Record> after = reader.read();
        checkWindowSettings();
        if (before && !after)
            ADD_FAILURE() << "the profile is gone";
        if (!after)
            return after;
        EXPECT_EQ(after->damagedRows, 0);
        // Every hand counts once, either as drawn or with an entry of its points.
        if (after->historyEntries < kHistoryEntries) {
            EXPECT_EQ(after->hands, after->drawnHands + static_cast<int64_t>(after->historyEntries));
        }
        EXPECT_GE(after->points, 0);
        EXPECT_TRUE(after->nickname.empty() || after->nickname == kNickname) << after->nickname;
        if (!before)
            return after;
        if (!before->nickname.empty()) {
            EXPECT_EQ(after->nickname, before->nickname);
        }
        EXPECT_GE(after->hands, before->hands);
        EXPECT_GE(after->drawnHands, before->drawnHands);
        EXPECT_GE(after->tables, before->tables);
        return after;
    }

    /// The window's settings are a file of their own, written whole or not at all.
    void checkWindowSettings()
    {
        std::ifstream file(gameFolder() + "ZelKiv.conf");
        if (!file)
            return;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const bool known = std::ranges::any_of(kWindowSizes, [&](const auto& size) {
            return text == fmt::format("Width={}\nHeight={}\nFullScreen=0", size.first, size.second);
        });
        EXPECT_TRUE(known) << text;
    }

    TempFolder home;
    std::mt19937 random{kSeed};
    ProfileReader reader{home.path("zelomar-mahjong/")};
    WriteWatch writes{home.path("zelomar-mahjong")};

private:
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ProgramEnvironment environment_;
};

} // namespace

TEST_F(ProfileKill, NoKillLosesOrDamagesTheProfile)
{
    const VirtualDisplay display(1920, 1200);
    const int kills = soakSize("ZELOMAR_SOAK_KILLS", kDefaultKills);
    reader.presetSpeed(kFastest);
    for (int kill = 1; kill <= kills; ++kill) {
        // The first life always plays a hand to its end, so that every run writes a nickname and a result.
        const Moment moment = kill == 1 ? Moment::Writing : static_cast<Moment>(randomIn(0, 4));
        SCOPED_TRACE(fmt::format("kill {} of {}, {}", kill, kills, nameOf(moment)));
        const std::optional<Record> before = liveUntil(moment);
        const std::optional<Record> after = checkAfterKill(before);
        if (after)
            fmt::print("kill {} ({}): {} hands, {} tables, {} points\n", kill, nameOf(moment), after->hands,
                       after->tables, after->points);
        if (HasFailure())
            return;
    }

    RunningProgram last({"/offline"});
    last.awaitPixel(kStartButton, isVermilion);
    pause(2);
    EXPECT_FALSE(shows(last, kNicknameField, isWhite)) << "the nickname was asked for again";
    last.closeWindow();
    EXPECT_EQ(last.awaitExit(), 0);
    const std::optional<Record> kept = checkAfterKill(std::nullopt);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->nickname, kNickname);
}
