#include "foundation/core/Text.h"

#include "foundation/core/CryptNum.h"
#include "foundation/core/FormatText.h"
#include "foundation/core/Function.h"
#include "support/files/LogCapture.h"

#include <gmock/gmock.h>

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, SplitKeepsEmptyPartsAndDropsWhatLiesPastTheLimit)
{
    EXPECT_THAT(splitString("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitString("a,b,c", ",", 2), ElementsAre("a", "b"));
    EXPECT_THAT(splitString("a-b--c", "--"), ElementsAre("a-b", "c"));
    EXPECT_THAT(splitString("", ","), ElementsAre(""));
    EXPECT_THAT(splitString("a", ""), IsEmpty());
}

TEST(Text, SplitIntoViewsSkipsEmptyRuns)
{
    EXPECT_THAT(splitStringView("&a=1&&b&", "&="), ElementsAre("a", "1", "b"));
    EXPECT_THAT(splitStringView("&a&b", "&", 1), ElementsAre("a"));
    EXPECT_THAT(splitStringView("a&b", ""), ElementsAre("a&b"));
    EXPECT_THAT(splitStringView("&&", "&"), IsEmpty());
}

TEST(Text, ReplacementsAreNotSearchedAgain)
{
    std::string text = "aaa";
    replaceAll(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    EXPECT_EQ(replaceReservedCharacters("a<b>[%\\'\"]麻&"), "a＜b＞［％＼’＂］麻&");
}

TEST(Text, ComparesWithoutCase)
{
    EXPECT_EQ(compareNoCase("Result", "rESULT"), 0);
    EXPECT_EQ(compareNoCase("z", "aa"), -1);
    EXPECT_EQ(compareNoCase("aZ", "Ab"), 1);
    EXPECT_EQ(strcmpNoCase("Msg", "mSG"), 0);
    EXPECT_GT(strcmpNoCase("z", "AA"), 0);
    EXPECT_LT(strcmpNoCase("a", "ab"), 0);
    EXPECT_LT(strcmpNoCase(nullptr, ""), 0);
    EXPECT_GT(strcmpNoCase("", nullptr), 0);
    EXPECT_EQ(strcmpNoCase(nullptr, nullptr), 0);
    EXPECT_EQ(toUpperCopy("tw台É"), "TW台É");
}

TEST(Text, GroupsThousands)
{
    for (const auto& [digits, grouped] :
         {std::pair{"", ""}, {"-123", "-123"}, {"-1000", "-1,000"}, {"123456", "123,456"}, {"1234567", "1,234,567"}})
        EXPECT_EQ(formatThousands(digits), grouped);
}

TEST(Text, WritesDecimalNumbersAndJoinsKeys)
{
    for (const auto& [text, expected] : {std::pair{intToString(0), "0"},
                                         {intToString(-7), "-7"},
                                         {intToString(INT32_MIN), "-2147483648"},
                                         {toStringInt64(5'000'000'000), "5000000000"},
                                         {toStringInt64(INT64_MIN), "-9223372036854775808"},
                                         {prependString("card_num_", intToString(5)), "card_num_5"},
                                         {prependString("", "style_"), "style_"},
                                         {prependString(nullptr, "plain"), "plain"}})
        EXPECT_EQ(text, expected);
}

TEST(Text, WritesOtherBasesAndQueryValues)
{
    EXPECT_EQ(Function::toBaseString(36, 0), "0");
    EXPECT_EQ(Function::toBaseString(36, INT32_MAX), "zik0zj");
    EXPECT_EQ(Function::toBaseString(62, 61), "Z");
    EXPECT_THROW(Function::toBaseString(63, 62), std::out_of_range);
    EXPECT_THROW(Function::toBaseString(1, 1), std::out_of_range);
    EXPECT_EQ(Function::urlEncode("a b&c~\xE4+\0d"sv), "a+b%26c~%E4%2B");
}

TEST(FormatText, TakesNumbersOfAnyWidthAndTexts)
{
    EXPECT_EQ(formatText("%s: %d台 %02d %.1f%%", "東"s, uint8_t{3}, 7, 12.34f), "東: 3台 07 12.3%");
    EXPECT_EQ(formatText("%d %lld %u %x", 5'000'000'000, CryptNum(-6), -1, 255u), "5000000000 -6 4294967295 ff");
    EXPECT_EQ(formatText("%2$s %1$s", "a"sv, "b", "spare"), "b a");
    EXPECT_EQ(formatText("100%% of 20000"), "100% of 20000");
}

TEST(FormatText, AFormatThatDoesNotFitComesBackAsItIs)
{
    LogCapture log;
    for (const char* format : {"%d %d %d", "%d %d", "50%", "%n", "%9$d", "%2000000000d", "%.99999f", "%*s"}) {
        EXPECT_EQ(formatText(format, 2'000'000'000, "text"), format);
        EXPECT_EQ(log.take(ax::LogLevel::Warning).size(), 1) << format;
    }
}
