#include "foundation/core/Scrambler.h"

#include "platform/engine/base/FileUtils.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(Scrambler, UnscramblesAStreamFromWhereItBegins)
{
    constexpr size_t kStart = 5;
    for (const size_t length : {0, 1, 255, 256, 257, 70000}) {
        std::vector<uint8_t> plain(kStart + length);
        std::iota(plain.begin(), plain.end(), uint8_t{0});
        std::vector<uint8_t> bytes = plain;
        EXPECT_EQ(scrambleBytes(std::span(bytes).subspan(kStart)), length);
        EXPECT_EQ(bytes == plain, length == 0);
        EXPECT_EQ(unscrambleBytesAt(bytes, length + 1, kStart), 0);
        EXPECT_EQ(unscrambleBytesAt(bytes, length, kStart), length);
        EXPECT_EQ(bytes, plain);
    }
}

TEST(Scrambler, RefusesDamagedTables)
{
    ax::Data file = ax::FileUtils::getInstance()->getDataFromFile("a.game");
    ASSERT_TRUE(checkScrambleTables(file.bytes()));
    EXPECT_FALSE(checkScrambleTables(file.bytes().first(1023)));
    file.bytes()[512] = file.bytes()[513];
    EXPECT_FALSE(checkScrambleTables(file.bytes()));
}
