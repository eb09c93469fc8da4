/*
 * Plays ShowWord's banners and its spelt-out winds on bare tables, checking how long a banner
 * counts as showing, which codes are ignored, and where the words of a wind pair are placed in two
 * languages.
 */
#include "overlays/ShowWord.h"

#include "overlays/shows/ShowChecks.h"

namespace {

TEST(ShowWordTest, ABannerShowsForItsTimeEvenWithoutItsRipples)
{
    BareTable table;
    ShowWord words(table.node());
    // Stays in force for the whole test, so no banner here has ripples to wait for.
    const AlteredSkeleton altered("water", kVitalWord);
    // Kind and seconds. Kind 8, for instance, must still show at 3.5 seconds and be gone at 3.7.
    const std::pair<int, float> banners[] = {{1, 2}, {6, 2}, {7, 2.3f}, {8, 3.6f}, {9, 2.6f}, {24, 2.6f}};
    for (const auto& [kind, seconds] : banners) {
        SCOPED_TRACE(kind);
        words.show(static_cast<SHOWWORD>(kind));
        table.advance(seconds - 0.1f);
        EXPECT_TRUE(words.isShowing());
        table.advance(0.2f);
        EXPECT_FALSE(words.isShowing());
        EXPECT_EQ(table.node()->getChildrenCount(), 0u);
    }
    table.takeMisses();

    // None of these kinds and codes has anything to show, and isShowing must not get stuck on
    // them.
    for (const int kind : {0, 25})
        words.show(static_cast<SHOWWORD>(kind));
    for (const uint8_t code : {0, 4, 15, 20, 51})
        words.showHomeWindPair(code);
    EXPECT_FALSE(words.isShowing());
}

TEST(ShowWordTest, TheWindsAreSpeltRoundFirstAndCanBeCutShort)
{
    using Spelling = std::vector<std::pair<std::string, float>>;
    // Words stand 200 apart around x = 640: four run from 340 to 940, three from 440 to 840.
    const std::pair<uint8_t, Spelling> languages[] = {
        {Language::kTraditionalChinese, {{"word10", 340}, {"wordw", 540}, {"word30", 740}, {"wordr0", 940}}},
        {Language::kEnglish, {{"word11", 440}, {"wordr1", 640}, {"word31", 840}}},
    };
    for (const auto& [language, expected] : languages) {
        BareTable table(language);
        ShowWord words(table.node());
        words.showHomeWindPair(24);
        Spelling spelt;
        for (const ax::Node* child : table.find("homewind")->getChildren()) {
            // Children without a name are not part of the spelling.
            if (!child->getName().empty())
                spelt.emplace_back(child->getName(), child->getX());
        }
        EXPECT_EQ(spelt, expected);

        words.hideHomeWind();
        EXPECT_FALSE(table.find("homewind"));
        EXPECT_FALSE(words.isShowing());
    }
}

} // namespace
