/*
 * Checks what hands of the offline game leave behind in the profile: counters, best hands,
 * history, stakes and the computers' points. The tests write profile keys, call `OfflineRecord`
 * and read the keys back. The profile is reached through a single instance and the bonus timer is
 * a global, so the fixture gives each test a fresh install and stops the timer afterwards.
 */
#include "table/OfflineRecord.h"

#include "app/RewardTimers.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/NumberText.h"
#include "support/foundation/FreshInstall.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class TableRecord : public Test
{
protected:
    // The timer outlives the fixture. Stopping it here works even when a test ends early, and
    // keeps a running bonus out of the next test.
    ~TableRecord() override { factor5xTimer.restart(0); }

    /// The flower tells the wins apart.
    static void win(uint8_t tai, bool swapUsed = false, int64_t points = 0, Tile flower = 61)
    {
        // Tiles start at index 1, so the first entry stays 0.
        const GameMsgResult result{.meldKinds = {MeldKind::Pong}, .flowers = {flower}, .tiles = {0, 11, 11, 11, 25}};
        OfflineRecord::addResult({.seconds = 90, .swapUsed = swapUsed}, result,
                                 {1, ResultRole::SelfDrawn, 1200, 0, tai}, points);
    }

    // Stands before `profile`, since members are made in this order and the instance is to be
    // fetched after the install is fresh.
    FreshInstall install;
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
};

TEST_F(TableRecord, StakesOutOfRangeBecomeTheLowestAndTheBonusIsUsedUpLast)
{
    // Both stakes are out of range and become 50 and 25, which the bonus multiplies by five to 250
    // and 125. While the timer runs, the stored bonus is not touched; the second call uses it up,
    // and the third gets the plain stakes.
    profile.setInt("GameDi", 40);
    profile.setInt("GameTai", 6000);
    profile.setInt64("Games_Factor5x", 1);
    factor5xTimer.restart(1000);
    EXPECT_THAT(OfflineRecord::takeStakes(), FieldsAre(250, 125));
    factor5xTimer.restart(0);
    EXPECT_THAT(OfflineRecord::takeStakes(), FieldsAre(250, 125));
    EXPECT_THAT(OfflineRecord::takeStakes(), FieldsAre(50, 25));
}

TEST_F(TableRecord, EachOutcomeHasItsCountersAndASwapItsOwnSet)
{
    // The two negative values are treated differently. The time starts again from zero, 60 + 30 =
    // 90, while the loss keeps its size, 100 + 300 = 400.
    profile.setInt64("Games_TotalTime", -7);
    profile.setInt64("Games_LosePoint", -100);
    OfflineRecord::addDrawnHand({.seconds = 60});
    EXPECT_EQ(profile.getString("Games_History"), "");
    OfflineRecord::addResult({.seconds = 30}, {}, {1, ResultRole::Discarder, 300, 0, 4}, 0);
    // A win with a swap goes to the keys that end in C. Its 90 seconds are therefore missing from
    // `Games_TotalTime`, and `Games_TotalRound` counts only the two hands before it.
    win(5, true);

    const std::pair<const char*, int64_t> expected[] = {
        {"Games_GameOver", 1},  {"Games_TotalRound", 2}, {"Games_TotalTime", 90},   {"Games_Gun", 1},
        {"Games_Lose", 0},      {"Games_LoseTai", 4},    {"Games_LosePoint", 400},  {"Games_Zhimo", 0},
        {"Games_ZhimoC", 1},    {"Games_WinTaiC", 5},    {"Games_WinPointC", 1200}, {"Games_TotalRoundC", 1},
        {"Games_CardCount", 1}, {"Games_Dirty", 1}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(profile.getInt64(key), value) << key;
}

TEST_F(TableRecord, TheFiveBestHandsAreKeptByFallingTai)
{
    for (const uint8_t tai : {3, 120, 8, 5, 4, 2, 6})
        win(tai);
    std::string tais;
    // Reads one place more than is kept. The sixth is empty and adds only its blank, hence the two
    // at the end of the expected text; 120 tai are stored as 99.
    for (int place = 1; place <= 6; ++place)
        tais += profile.getString("Games_Card" + std::to_string(place)).substr(0, 2) + ' ';
    EXPECT_EQ(tais, "99 08 06 05 04  ");
    EXPECT_EQ(profile.getInt("Games_CardCount"), 5);
    EXPECT_THAT(profile.getString("Games_Card1"), MatchesRegex("99[0-9a-f]{10}020{8}610{14}111111250{40}"));
}

TEST_F(TableRecord, OfHandsOfEqualTaiTheSortWithItsPlaceholdersDecidesWhichStay)
{
    // The six places are sorted with the empty ones counted as 99 tai, which moves hands of equal tai about.
    const std::pair<std::vector<uint8_t>, std::string> cases[] = {
        {{5, 3, 5, 5, 3, 3}, "4 1 3 6 2 "},
        {{3, 3, 3, 3, 3, 3}, "6 2 1 4 3 "},
        {{2, 2, 2, 2, 2, 2, 2}, "7 6 2 1 4 "},
        {{5, 3, 3, 3, 3, 3}, "1 6 3 4 2 "},
    };
    for (const auto& [tais, kept] : cases) {
        // Without this the hands of the previous case would compete for the places.
        profile.clear();
        for (size_t number = 1; number <= tais.size(); ++number)
            win(tais[number - 1], false, 0, static_cast<Tile>(60 + number));
        std::string wins;
        // The flower stands at offset 22 of a stored hand, after 2 + 10 + 10 characters. Less 60
        // it gives the number of the win, so "4 1 3 6 2 " means that the fifth win was dropped.
        for (int place = 1; place <= profile.getInt("Games_CardCount"); ++place)
            wins +=
                std::to_string(textToInt(profile.getString("Games_Card" + std::to_string(place)).substr(22, 2)) - 60) +
                ' ';
        EXPECT_EQ(wins, kept) << ::testing::PrintToString(tais);
    }
}

TEST_F(TableRecord, TheHistoryKeepsTheLastHundredBalancesIn32Bits)
{
    // An entry is eight hexadecimal digits and a comma. The list is full with a hundred, so the
    // new one pushes out the first nine characters, and of 0x100002710 only the lower 32 bits,
    // 00002710, are written.
    std::string full = "00000001,";
    for (int entry = 1; entry < 100; ++entry)
        full += "00000002,";
    profile.setString("Games_History", full);
    win(1, false, 0x1'0000'2710);
    EXPECT_EQ(profile.getString("Games_History"), full.substr(9) + "00002710,");
}

TEST_F(TableRecord, ABankruptComputerStartsAfresh)
{
    profile.setInt64("Games_Point3", 2500);
    EXPECT_FALSE(OfflineRecord::settleComputer(3, -1000));
    EXPECT_EQ(profile.getInt64("Games_Point3"), 1500);
    // Exactly zero already counts as bankrupt: 1500 - 1500 = 0 brings 100000 new points and one
    // bankruptcy.
    EXPECT_TRUE(OfflineRecord::settleComputer(3, -1500));
    EXPECT_EQ(profile.getInt64("Games_Point3"), 100000);
    EXPECT_EQ(profile.getInt("Games_Bankrupt3"), 1);
}

} // namespace
