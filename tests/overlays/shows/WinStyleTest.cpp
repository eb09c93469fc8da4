/*
 * Runs WinStyle's show for special winning patterns and inspects the result once everything is in
 * place: which patterns count, which animation is chosen, how words and tiles are laid out. A last
 * test damages the skeleton and expects the show to end regardless.
 */
#include "overlays/WinStyle.h"

#include "overlays/shows/ShowChecks.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <numeric>

namespace {

using Patterns = std::vector<uint16_t>;

const Patterns kSpecials{36, 37, 39, 45, 46, 48, 49, 51, 55, 56, 57, 58, 59, 60, 61, 62, 63, 71, 72};

class WinStyleTest : public testing::Test
{
protected:
    /// Plays up to the moment when everything is in place.
    spine::SkeletonAnimation* play(const Patterns& patterns, const MeldKinds& melds = {}, const HandSlots& tiles = {})
    {
        // Lets a test play several shows in a row. Nodes found in an earlier show must not be used
        // after this.
        style.hide();
        EXPECT_TRUE(style.show(patterns, "Amy", 2, 0, melds, tiles));
        table.advance(2.4f);
        return table.find<spine::SkeletonAnimation>("winstyle");
    }

    BareTable table;
    WinStyle style{table.node()};
};

TEST_F(WinStyleTest, NineteenPatternsHaveAShowAndAllTheirCharacters)
{
    Patterns everyId(300);
    std::iota(everyId.begin(), everyId.end(), 0);
    EXPECT_EQ(WinStyle::selectSpecialStyles(everyId), kSpecials);
    // The given order and the duplicate are kept; 3 is dropped for having no show.
    EXPECT_EQ(WinStyle::selectSpecialStyles({59, 3, 49, 59}), (Patterns{59, 49, 59}));
    EXPECT_FALSE(style.show({}, "Amy", 2, 0, {}, {}));

    for (const uint16_t id : kSpecials)
        EXPECT_EQ(childrenNamed(play({id}), "word").size(), 1u) << id;
}

TEST_F(WinStyleTest, TheFirstPatternChoosesTheAnimationAndTheirNumberTheLayout)
{
    EXPECT_EQ(play({59, 49})->getCurrent()->getAnimation().name, "Result22");
    EXPECT_EQ(play({49, 59})->getCurrent()->getAnimation().name, "Result21");
    // The list was {49, 59}, so this is the word of 59, in second place.
    const ax::Node* second = table.find("w_qing")->getParent();
    EXPECT_PRED2(isNear, Journey::centerOf(second), ax::Vec2(940, 360));
    EXPECT_EQ(second->getScale(), 0.75f);
    // However many patterns are given, here 19, eight words are shown.
    EXPECT_EQ(childrenNamed(play(kSpecials), "word").size(), 8u);
}

TEST_F(WinStyleTest, TheHandRisesCentredWithItsKongsStacked)
{
    // The 0 is an empty slot and is skipped. A concealed kong, whose tiles are coded 100 higher,
    // becomes three tiles with tag 0 and a fourth showing its face, 115 - 100 = 15.
    const auto tiles = childrenNamed(
        play({59}, {MeldKind::Pong, MeldKind::ConcealedKong}, {0, 11, 11, 11, 115, 115, 115, 115, 19, 19}), "tile");
    std::vector<int> faces;
    faces.reserve(tiles.size());
    for (const ax::Node* tile : tiles)
        faces.push_back(tile->getTag());
    ASSERT_EQ(faces, (std::vector{11, 11, 11, 0, 0, 0, 15, 19, 19}));
    // Columns are 69.7 wide. The pong starts at column -4; the kong takes three columns, its
    // fourth tile lying on the middle one at x = 0 and 23.8 higher; the pair follows from column 2
    // after a gap of 10.
    EXPECT_PRED2(isNear, tiles[0]->getPosition(), ax::Vec2(-4 * 69.7f, -330));
    EXPECT_PRED2(isNear, tiles[6]->getPosition(), ax::Vec2(0, -306.2f));
    EXPECT_PRED2(isNear, tiles[7]->getPosition(), ax::Vec2(2 * 69.7f + 10, -330));
}

TEST_F(WinStyleTest, ItEndsOnceWhateverItsSkeletonLacks)
{
    for (const char* word : {"nothing", kVitalWord, "Result22", "word_in", "End"}) {
        SCOPED_TRACE(word);
        const AlteredSkeleton altered("result2", word);
        // Accepted even when the skeleton cannot be loaded, so the one event must still come or
        // the caller would wait for ever.
        EXPECT_TRUE(style.show({59}, "Amy", 2, 0, {}, {}));
        table.advance(5);
        EXPECT_EQ(table.takeEvents(), (Events{{TableEvent::SpecialPatternsShown}}));
        EXPECT_EQ(table.node()->getChildrenCount(), 0u);
    }
    table.takeMisses();
}

} // namespace
