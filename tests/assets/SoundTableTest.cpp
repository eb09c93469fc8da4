/*
 * Checks the table that turns a set, a sound number and a role into the file names that may be
 * played, and the functions that turn tiles and winds into sound numbers.
 */
#include "assets/SoundTable.h"

#include "app/App.h"
#include "assets/Sound.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundTableTest, NumbersNameTheirFiles)
{
    struct Case
    {
        int set;
        int sound;
        int role;
        SoundTable::Entry names;
    };
    // File numbers do not simply repeat sound numbers: sound 5 of set 1 gives r1_4_1 and r1_4_2.
    // The role matters as well as the set: role 12 gets both of these names while role 10, asking
    // the same set, gets none. Rows with role -1 belong to sets 0 and 100, and an empty list means
    // silence.
    const Case cases[] = {
        {1, 4, 1, {"r1_3_1", "r1_3_2", "r1_3_3"}},
        {8, 2, 8, {"r8_1"}},
        {5, 7, 15, {"r5_6_1", "r5_6_2", "r5_6_3", "r5_6_4"}},
        {4, 9, 4, {"r4_1001"}},
        {4, 23, 4, {"r4_1015"}},
        {1, 19, 1, {"r1_1008"}},
        {6, 21, 6, {"r6_1012"}},
        {3, 21, 3, {}},
        {7, 24, 7, {}},
        {7, 34, 7, {"r7_1121"}},
        {7, 55, 7, {"r7_1144"}},
        {7, 58, 7, {"r7_1153"}},
        {1, 5, 12, {"r1_4_1", "r1_4_2"}},
        {1, 5, 10, {}},
        {1, 2, 14, {"r1_1_1"}},
        {1, 8, App::kUploadedRoleId, {"r1_7_2"}},
        {3, 10, 17, {}},
        {3, 11, 17, {"r3_1003"}},
        {3, 10, 19, {"r3_1002"}},
        {0, 71, -1, {"gameoversilizhi"}},
        {0, 75, -1, {"home4"}},
        {0, 82, -1, {"wind23"}},
        {0, 93, -1, {}},
        {0, 102, -1, {"ding"}},
        {100, 103, -1, {"click"}},
        {100, 126, -1, {"zeltitle"}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(SoundTable::ofSet(row.set).find(SOUNDID{row.sound}, row.role), row.names)
            << "set " << row.set << ", sound " << row.sound << ", role " << row.role;
    }
    // The rows above are samples; the size shows when set 2 gains or loses an entry.
    EXPECT_EQ(SoundTable::ofSet(2).sounds.size(), 56);
}

TEST(SoundTableTest, WhatIsNoTileOrWindHasNoSound)
{
    for (const int tile : {0, 10, 20, 45, 54, 61, 111})
        EXPECT_EQ(tileSound(tile), SOUNDID::NamelessTile) << tile;
    // Winds out of range give None, unlike tiles, which give NamelessTile.
    EXPECT_EQ(roundSound(1, 5), SOUNDID::None);
    EXPECT_EQ(seatWindSound(4), SOUNDID::None);
}

} // namespace
