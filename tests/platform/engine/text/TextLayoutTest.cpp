#include "platform/engine/text/TextLayout.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/Utf8.h"
#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace ax;
using testing::ElementsAre;

constexpr auto kFontFile = "fonts/font.ttc";

// Takes the format by value because it fills in the font itself. The text has to be set before it
// is arranged.
TextLayout arranged(std::string_view text, TextFormat format)
{
    format.font = Font::fromFile(kFontFile);
    TextLayout layout;
    layout.setText(decodeUtf8(text));
    layout.arrange(format);
    return layout;
}

std::vector<std::string> linesOf(const TextLayout& layout)
{
    std::vector<std::string> lines;
    // Line bounds count decoded characters, not bytes, so the piece is cut out first and encoded
    // after. Lines that are not shown are left out.
    for (const auto& line : layout.getLines()) {
        if (line.shown)
            lines.push_back(encodeUtf8(layout.getText().substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST(Utf8, RoundTripsTextAndReplacesDamagedBytes)
{
    EXPECT_EQ(decodeUtf8("aé麻🀄"), U"aé麻🀄");
    EXPECT_EQ(encodeUtf8(U"aé麻🀄"), "aé麻🀄");
    // Cut short, overlong, a surrogate, a stray continuation.
    EXPECT_EQ(decodeUtf8("\xE9\xBAz\xC0\x80z\xED\xA0\x80z\x80\xE9"),
              U"\uFFFD\uFFFDz\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Font, MissingAndDamagedFilesGiveNoFont)
{
    LogCapture log;
    const TempFolder folder;
    // Enough of a real font to look like one at its start, but with the rest missing.
    const std::string start = FileUtils::getInstance()->getStringFromFile(kFontFile).substr(0, 2000);

    EXPECT_EQ(Font::fromFile("fonts/none.ttf"), nullptr);
    // A file that is not there is logged as missing, one that cannot be read as a font as a
    // warning, one entry for each file.
    EXPECT_EQ(log.take(LogLevel::Missing).size(), 1u);
    for (const std::string& path :
         {folder.write("text.ttf", "no font"), folder.write("empty.ttf", ""), folder.write("cut.ttc", start)})
        EXPECT_EQ(Font::fromFile(path), nullptr) << path;
    EXPECT_EQ(log.take(LogLevel::Warning).size(), 3u);
}

TEST(Font, TheScriptChoosesTheRegionalGlyphFormsOfFileAndSystemFonts)
{
    const auto shapes = [](ChineseScript script) {
        // A static setting and not one of the font, so it has to be set before rasterizing, and it
        // stays at the last value after the test.
        Font::setChineseScript(script);
        return std::pair(Font::fromFile(kFontFile)->rasterize(U'骨', {.size = 40}).coverage,
                         Font::fromSystem("No Such Family")->rasterize(U'骨', {.size = 40}).coverage);
    };
    const auto simplified = shapes(ChineseScript::Simplified);
    const auto traditional = shapes(ChineseScript::Traditional);

    EXPECT_NE(simplified.first, traditional.first);
    // The unknown family falls back to a font that draws the same shape as the file does, in
    // either script.
    EXPECT_EQ(simplified.second, simplified.first);
    EXPECT_EQ(traditional.second, traditional.first);
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript)
{
    // The box holds four characters of 20. A comma may not begin a line, so it pulls the character
    // before it down, and an opening bracket may not end one. Words break after a blank, which
    // stays on the upper line, and a newline at the end opens one more, empty line.
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"東南西北中發白", {"東南西北", "中發白"}}, {"東南西北，中發白", {"東南西", "北，中發", "白"}},
        {"東南西「北」", {"東南西", "「北」"}},     {"win by self draw", {"win by ", "self ", "draw"}},
        {"東南西 draw", {"東南西 ", "draw"}},       {"0123456789", {"0123456", "789"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(arranged(c.text, {.fontSize = 20, .box = {80, 0}})), c.lines);
    // Narrower than a single character, the box still gets one on each line, so the layout always
    // moves forward.
    EXPECT_THAT(linesOf(arranged("東南", {.fontSize = 20, .box = {5, 0}})), ElementsAre("東", "南"));
}

TEST(TextLayout, AlignsLinesInTheBox)
{
    EXPECT_EQ(arranged("東南\n西", {.fontSize = 20}).getBoxSize(), Size(40, 48));
    // The spacing replaces the line height rather than adding to it: 2 * 30 = 60.
    EXPECT_EQ(arranged("東南\n西", {.fontSize = 20, .lineSpacing = 30}).getBoxSize(), Size(40, 60));

    const auto corner = [](std::string_view text, TextHAlignment horizontal, TextVAlignment vertical) {
        const auto line =
            arranged(text, {.fontSize = 20, .box = {100, 50}, .horizontal = horizontal, .vertical = vertical})
                .getLines()[0];
        return Vec2(line.left, line.bottom);
    };
    // A line is 40 by 24 in a box of 100 by 50. At the top its bottom is 50 - 24 = 26, in the
    // middle it stands at (30, 13), and at the right it starts at 60.
    EXPECT_EQ(corner("東南", TextHAlignment::LEFT, TextVAlignment::TOP), Vec2(0, 26));
    EXPECT_EQ(corner("東南", TextHAlignment::CENTER, TextVAlignment::CENTER), Vec2(30, 13));
    EXPECT_EQ(corner("東南", TextHAlignment::RIGHT, TextVAlignment::BOTTOM), Vec2(60, 0));
    // Blanks at the end keep their width, so they push the word away from the right edge.
    EXPECT_LT(corner("東南   ", TextHAlignment::RIGHT, TextVAlignment::BOTTOM).x, 50);
}

TEST(TextLayout, ShrinksNoMoreThanItMust)
{
    // The last line needs only the font size in height: two lines of 30 take 36 + 30 = 66. Four
    // characters fit a width of 100 at 25, sizes may end in a half, and at 4 the shrinking stops
    // even if the text still does not fit.
    const struct
    {
        const char* text;
        Size box;
        bool wrap;
        float fontSize;
        size_t lines;
    } cases[] = {
        {"東南", {100, 40}, true, 40, 1},        {"東南", {100, 30}, true, 30, 1},
        {"東南西北", {100, 40}, true, 25, 1},    {"東南西北中發", {100, 66}, true, 30, 2},
        {"東南西北", {100, 100}, false, 25, 1},  {"1234567", {100, 100}, true, 25.5f, 1},
        {"東南西北中發白", {10, 2}, true, 4, 4},
    };
    for (const auto& c : cases) {
        const auto layout =
            arranged(c.text, {.fontSize = 40, .box = c.box, .overflow = TextOverflow::SHRINK, .wrap = c.wrap});
        EXPECT_EQ(layout.getFontSize(), c.fontSize) << c.text;
        EXPECT_EQ(layout.getLines().size(), c.lines) << c.text;
    }

    const auto link =
        arranged(std::string(200, 'x'), {.fontSize = 20, .box = {400, 200}, .overflow = TextOverflow::SHRINK});
    EXPECT_EQ(link.getFontSize(), 20) << "a very long word is split rather than made unreadable";
}

TEST(TextLayout, ClampLeavesOutLinesWithoutRoomButKeepsTheFirst)
{
    const auto clamped = [](float height) {
        return linesOf(arranged("a\nb\nc", {.fontSize = 20, .box = {80, height}, .overflow = TextOverflow::CLAMP}));
    };
    // Two lines take up to 48 of the 50, and a third has no room. The first is kept even in a
    // height of 10.
    EXPECT_THAT(clamped(50), ElementsAre("a", "b"));
    EXPECT_THAT(clamped(10), ElementsAre("a"));
}

TEST(TextLayout, FindsTheCaretPlaceNearestToAPoint)
{
    // Three characters fit in a width of 60, so the lines begin at 0, 3 and 5, with the newline at
    // 4.
    const auto layout = arranged("東南西北\n中", {.fontSize = 20, .box = {60, 0}});
    EXPECT_EQ(layout.getIndexAt({-5, 500}), 0u);
    // On the top line, 31 is nearer to the edge at 40 than to the one at 20. Points outside the
    // text go to the nearest line and its nearer end.
    EXPECT_EQ(layout.getIndexAt({31, 60}), 2u);
    EXPECT_EQ(layout.getIndexAt({500, 36}), 4u);
    EXPECT_EQ(layout.getIndexAt({500, -9}), 6u);
    // Place 3 is both the end of the first line and the start of the second, and counts as the
    // second.
    EXPECT_EQ(layout.getLineAt(3).begin, 3u);
    EXPECT_EQ(layout.getLineAt(4).begin, 3u);
}

} // namespace
