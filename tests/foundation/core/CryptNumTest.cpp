#include "foundation/core/CryptNum.h"

#include "foundation/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <span>
#include <thread>
#include <vector>

namespace {

std::span<uint8_t> memoryOf(CryptNum& number)
{
    return {reinterpret_cast<uint8_t*>(&number), sizeof number};
}

} // namespace

TEST(CryptNum, ReadsBackWhatIsNeverInMemory)
{
    for (const int64_t value : {int64_t{123'456'789}, int64_t{-987'654'321}, INT64_MAX, INT64_MIN}) {
        CryptNum number = value;
        EXPECT_EQ(number.toInt64(), value);
        const std::span plain(reinterpret_cast<const uint8_t*>(&value), sizeof value);
        const std::span<uint8_t> memory = memoryOf(number);
        EXPECT_EQ(std::search(memory.begin(), memory.end(), plain.begin(), plain.end()), memory.end());
    }
    EXPECT_EQ(CryptNum(UINT32_MAX).toInt64(), 4294967295);
    EXPECT_EQ(CryptNum(-1).toUInt(), UINT32_MAX);
}

TEST(CryptNum, ATamperedValueReadsAsZeroAndEveryReadIsCounted)
{
    // The check hash, the first offset, the scrambled word and the second offset.
    for (const size_t field : {0, 8, 16, 24}) {
        CryptNum points = 5000;
        cryptFailureCount() = 0;
        memoryOf(points)[field] ^= 1;
        EXPECT_EQ(points.toInt(), 0);
        EXPECT_TRUE(points == 0);
        EXPECT_EQ(cryptFailureCount().toInt(), 2);
        points += 7;
        EXPECT_EQ(points.toInt(), 7);
    }

    memoryOf(cryptFailureCount())[0] ^= 1;
    EXPECT_EQ(cryptFailureCount().toInt(), 0);
    EXPECT_EQ(cryptFailureCount().toInt(), 0);
}

TEST(CryptNum, TakesTextsWithoutTheirSign)
{
    for (const auto& [text, value] : {std::pair{"123", 123}, {"0x1f", 31}, {"-5", 5}, {"1a", 20}, {"", 9}}) {
        CryptNum number = 9;
        number = std::string(text);
        EXPECT_EQ(number.toInt(), value) << text;
    }
}

TEST(CryptNum, CalculatesAndComparesByValue)
{
    CryptNum number = 7;
    EXPECT_TRUE(uint16_t{7} == number && 3 < number && number >= 7u && UINT32_MAX > number);
    number -= 14;
    EXPECT_TRUE(number < 0u);
    EXPECT_EQ((number % 3).toInt(), -1);
    EXPECT_EQ((number * uint8_t{200} + CryptNum(1)).toInt(), -1399);
    number *= 2.9;
    EXPECT_EQ(number.toString(), "-14");
    EXPECT_EQ((CryptNum(INT64_MAX) + 1).toInt64(), INT64_MIN);
}

TEST(CryptNum, OnlyAFixedPointLeftOperandKeepsAFraction)
{
    const CryptNum fixed = CryptNum::fixedPoint(2.5);
    EXPECT_EQ((fixed + 1).toString(), "3.5");
    EXPECT_EQ((CryptNum(1) + fixed).toString(), "3");
    EXPECT_EQ(CryptNum(fixed).toDouble(), 2.5);
    EXPECT_TRUE(fixed > 2 && fixed != 2);
    CryptNum assigned;
    assigned = fixed;
    EXPECT_EQ(assigned.toDouble(), 2);
}

TEST(CryptNum, ADoubleOperandIsCutTowardZeroNotRounded)
{
    // An integer takes the operand's whole part; fixed point keeps what six decimals hold, cut toward minus infinity.
    struct Case
    {
        CryptNum start;
        bool multiply;
        double operand;
        double expected;
    };
    const Case cases[] = {
        {10, false, 0.9999996, 10},
        {10, true, 0.9999996, 0},
        {10, false, -1.9999996, 9},
        {10, true, 2.9999996, 20},
        {-7, true, -2.5, 14},
        {CryptNum::fixedPoint(2.5), false, 0.9999996, 3.499999},
        {CryptNum::fixedPoint(1), true, 0.9999996, 0.999999},
        {CryptNum::fixedPoint(-1), true, 0.9999996, -1},
        {CryptNum::fixedPoint(1), false, 0.0000004, 1},
        {CryptNum::fixedPoint(2), false, 1e300, INT64_MIN / 1e6},
    };
    for (const auto& [start, multiply, operand, expected] : cases) {
        CryptNum number = start;
        if (multiply)
            number *= operand;
        else
            number += operand;
        EXPECT_DOUBLE_EQ(number.toDouble(), expected) << start.toString() << (multiply ? " * " : " + ") << operand;
    }
}

TEST(CryptNum, ThreadsThatStoreAndDrawAtOnceReadBackTheirOwnValues)
{
    // The splash loader builds a request while the main thread keeps points: both scramble with fresh draws.
    cryptFailureCount() = 0;
    std::vector<std::thread> threads;
    threads.reserve(4);
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int64_t i = 0; i < 20'000; ++i) {
                CryptNum number = i * 7 + t;
                number += 3;
                if (number.toInt64() != i * 7 + t + 3 || randomRange(10, 12) < 10)
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(cryptFailureCount().toInt(), 0);
}
