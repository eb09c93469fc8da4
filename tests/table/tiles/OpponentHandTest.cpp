/*
 * Checks the hands of the other three seats, whose concealed tiles are mostly known only by number
 * and read back as 0. The tests follow that count through melds and discards, push it past its
 * limits, and compare where the flat view places the rows. The last ones cover what a concealed
 * kong gives away and the hop that runs along a waiting player's row.
 */
#include "table/tiles/TileTable.h"

#include <gtest/gtest.h>

namespace {

using enum MeldKind;

TEST(OpponentHand, MeldsTakeTheirTilesFromTheCount)
{
    TileTable table;
    CardBase& hand = table.right;
    hand.addCount(16);
    EXPECT_TRUE(hand.checkHandCount());

    ASSERT_TRUE(hand.addMeld(Pong, {33}, false));
    // The pong turns 16 tiles into 17 by adding the claimed one, so the count is only right again
    // after a discard.
    EXPECT_FALSE(hand.checkHandCount());
    hand.decCount();
    ASSERT_TRUE(hand.addMeld(Chow, {22, 24, 23}, false));
    hand.decCount();
    hand.incCount();
    // This kong extends the pong already on the table with a tile from the hand, so the total
    // stays 17. The next one is new and brings in a tile from outside, giving 18: 11 melded and 7
    // unknown.
    ASSERT_TRUE(hand.addMeld(ExposedKong, {33}, false));
    ASSERT_TRUE(hand.addMeld(ExposedKong, {41}, true));
    EXPECT_EQ(tilesOf(hand), (TileList{33, 33, 33, 33, 22, 24, 23, 41, 41, 41, 41, 0, 0, 0, 0, 0, 0, 0}));

    hand.refresh(HandMode::MeldsOnly);
    EXPECT_EQ(table.tilesOn("hand1").size(), 11u);
}

TEST(OpponentHand, CountsAndListsFromMessagesStayInsideTheHand)
{
    TileTable table;
    CardBase& hand = table.left;
    hand.decCount();
    EXPECT_EQ(hand.getCount(), 0);

    // Counts beyond the hand's room are cut to 23, and a further tile or meld no longer fits.
    hand.setCounts(255, 255);
    hand.incCount();
    EXPECT_EQ(hand.getCount(), 23);
    EXPECT_FALSE(hand.addMeld(Pong, {11}, false));
    hand.refresh(HandMode::Standing);

    // Code 111 is stored as 11, and the 40 tiles are cut to the same 23.
    hand.setCards(TileList(40, 111), std::vector(9, ConcealedKong));
    EXPECT_EQ(tilesOf(hand), TileList(23, 11));
    EXPECT_EQ(hand.getMeldEnd(), 21);
    EXPECT_FALSE(hand.addMeld(Chow, {11, 12, 13}, false));
    hand.refresh(HandMode::Revealed);

    // Thirty codes, many of them no flower, and then a repeated one still leave eight flowers.
    for (Tile code = 50; code < 80; ++code)
        hand.addFlower(code, false);
    hand.addFlower(Tiles::Spring, false);
    EXPECT_EQ(table.tilesOn("flowers3").size(), 8u);
}

TEST(OpponentHand, FlatRowsStartBehindTheMelds)
{
    TileTable table;
    table.setViewMode(false);
    const auto standAll = [&](const TileList& melded, const std::vector<MeldKind>& kinds) {
        for (CardBase* hand : {table.hands[1], table.hands[2], table.hands[3]}) {
            hand->setCards(melded, kinds);
            // The list holds only the melds, so the unseen rest of the hand has to come from the
            // counts.
            hand->setCounts(hand->getMeldEnd(), 16);
            hand->refresh(HandMode::Standing);
        }
    };

    standAll({}, {});
    EXPECT_EQ(table.tilesOn("hand1").back()->getPosition(), ax::Vec2(1267, 480));
    EXPECT_EQ(table.tilesOn("hand2").front()->getPosition(), ax::Vec2(200, 600));
    EXPECT_EQ(table.tilesOn("hand3").front()->getPosition(), ax::Vec2(13, 200));

    standAll({33, 33, 33}, {Pong});
    // The nodes are sorted by x, then y. The melds at the right seat lie further left than the
    // standing row, so index 3 is the first tile after the pong.
    EXPECT_EQ(table.tilesOn("hand1")[3]->getPosition(), ax::Vec2(1267, 246));
    EXPECT_EQ(table.tilesOn("hand2")[12]->getPosition(), ax::Vec2(887, 600));
    EXPECT_EQ(table.tilesOn("hand3").back()->getPosition(), ax::Vec2(13, 474));
}

TEST(OpponentHand, AConcealedKongShowsOnlyWhenTheHandIsRevealed)
{
    TileTable table;
    table.setViewMode(false);
    table.right.setCards(TileList{112, 112, 112, 112, 25}, std::vector{ConcealedKong});
    table.right.incCount();

    table.right.refresh(HandMode::FaceDown);
    EXPECT_EQ(table.facesOn("hand1"), TileList(6));
    EXPECT_EQ(table.tilesOn("hand1")[2]->getPosition(), ax::Vec2(1200, 170));

    table.right.refresh(HandMode::Revealed);
    // The fifth tile is known and shows its face. The sixth was only counted, so it stays 0 even
    // in a revealed hand.
    EXPECT_EQ(table.facesOn("hand1"), (TileList{12, 12, 12, 12, 25, 0}));
}

TEST(OpponentHand, TheThinkingHopRunsAlongTheRowAndBack)
{
    TileTable table;
    table.setViewMode(false);
    table.top.addCount(4);
    table.top.refresh(HandMode::Standing);
    const auto tiles = table.tilesOn("hand2");

    table.top.showAnim(true);
    std::vector<int> hops;
    table.waitUntil([&] {
        for (int i = 0; i < 4; ++i) {
            // A tile stays up for several frames but is noted once. Two tiles up together would
            // add extra entries, so the expected list also demands that they hop singly, turning
            // at the ends without a repeat.
            if (tiles[i]->getY() > 602 && (hops.empty() || hops.back() != i))
                hops.push_back(i);
        }
        return hops.size() >= 8;
    });
    EXPECT_EQ(hops, (std::vector{3, 2, 1, 0, 1, 2, 3, 2}));

    table.top.showAnim(false);
    table.advance(0.3f);
    for (const ax::Node* tile : tiles)
        EXPECT_EQ(tile->getY(), 600);
}

} // namespace
