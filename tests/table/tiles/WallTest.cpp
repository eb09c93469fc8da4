/*
 * Checks the wall and the discards of a TileTable by where their tiles lie and whether they are
 * hidden or grey. Each wall test resets the wall, breaks it with three dice, then takes tiles,
 * deals or syncs. wallTiles gathers the positions that a predicate picks out, and at works out the
 * expected ones.
 */
#include "table/tiles/TileTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Points = std::set<std::pair<float, float>>;

/// Where a tile lies in the flat view. Stacks count from 1, and layer 1 is the upper.
std::pair<float, float> at(int side, int stack, int layer)
{
    const int k = stack - 1;
    // Even sides run across and odd ones upright: at(2, 4, 1) has k = 3 and gives 450 + 60 = 510
    // and 496 + 6 = 502.
    if (side % 2 == 0)
        return {450 + 20 * k, (side == 0 ? 239 : 496) + 6 * layer};
    return {side == 1 ? 880 : 350, 480 - 14 * k + 8 * layer};
}

// Equal positions merge in the set, so the counts below hold only while no two matching tiles
// share a place. A lambda given for matches must capture nothing, as it becomes a plain function
// pointer.
Points wallTiles(const TileTable& table, const char* layer, bool (*matches)(const ax::Node*))
{
    Points points;
    for (const ax::Node* tile : table.node()->getChildByName(layer)->getChildren()) {
        if (matches(tile))
            points.emplace(tile->getX(), tile->getY());
    }
    return points;
}

bool isGone(const ax::Node* tile)
{
    return !tile->isVisible();
}

bool isDead(const ax::Node* tile)
{
    return tile->isVisible() && tile->isGrey();
}

TEST(Wall, BreaksWhereTheDiceCountFromTheDealer)
{
    // A side holds 18 stacks. A total of 5 leaves stacks 14 to 18 of side 0 behind the break, so
    // the two ends are 13 and 14. A total of 18 puts the ends at a corner, on two sides. With dice
    // of 9 no tile goes.
    const struct
    {
        int east;
        uint8_t roundCode;
        Dice dice;
        Points firstOfBothEnds;
    } cases[] = {
        {0, 11, {1, 1, 1}, {at(2, 4, 1), at(2, 3, 1)}},
        {0, 11, {1, 1, 3}, {at(0, 13, 1), at(0, 14, 1)}},
        {0, 11, {6, 6, 6}, {at(0, 18, 1), at(1, 18, 1)}},
        {1, 21, {6, 6, 6}, {at(1, 1, 1), at(2, 18, 1)}},
        {0, 13, {6, 6, 6}, {at(2, 1, 1), at(3, 1, 1)}},
        {2, 42, {6, 6, 6}, {at(3, 18, 1), at(0, 1, 1)}},
        {0, 11, {9, 9, 9}, {}},
    };
    TileTable table;
    for (const auto& [east, roundCode, dice, firstOfBothEnds] : cases) {
        table.east = east;
        table.roundCode = roundCode;
        // One table serves all the cases, so the reset must bring back the tiles of the case
        // before.
        table.wall.resetWall(false);
        table.wall.breakWall(dice);
        table.wall.takeFront(1);
        table.wall.takeBack();
        EXPECT_EQ(wallTiles(table, "flatwall", isGone), firstOfBothEnds) << east << ' ' << int(roundCode);
    }
}

TEST(Wall, DealsSixteenEachAndOneMoreToTheDealer)
{
    TileTable table;
    table.roundCode = 12;
    table.wall.resetWall(false);
    const auto any = [](const ax::Node*) { return true; };
    const Points whole = wallTiles(table, "wall", any);

    table.wall.resetWall(true);
    table.wall.breakWall({1, 1, 2});
    table.wall.startDealCard(true);
    table.advance(0.4f);
    // A second call in mid-deal must not add to any hand.
    table.wall.startDealCard(true);
    table.waitUntil([&] { return !table.wall.isDealing(); }, 1);
    table.advance(3);

    for (int seat = 0; seat < kSeatCount; ++seat)
        EXPECT_EQ(table.tilesOn("hand" + std::to_string(seat)).size(), seat == 1 ? 17u : 16u);
    // 144 tiles less 65 dealt and 16 dead leave 63.
    EXPECT_EQ(table.takeEvents().back(), (PostedEvent{TableEvent::WallCount, 63}));
    EXPECT_EQ(wallTiles(table, "flatwall", isGone).size(), 65u);
    EXPECT_EQ(wallTiles(table, "wall", isDead).size(), 16u);

    table.wall.takeBack();
    // Until now stacks 15 to 18 of sides 0 and 1 were dead, 16 tiles. The back tile, at(0, 15, 1),
    // is gone, and at(1, 14, 1) turns dead to keep the number at 16.
    Points dead{at(0, 15, 0), at(1, 14, 1)};
    for (int layer = 0; layer < 2; ++layer) {
        dead.insert({at(0, 16, layer), at(0, 17, layer), at(0, 18, layer)});
        dead.insert({at(1, 18, layer), at(1, 17, layer), at(1, 16, layer), at(1, 15, layer)});
    }
    EXPECT_EQ(wallTiles(table, "flatwall", isDead), dead);

    table.wall.resetWall(false);
    EXPECT_EQ(wallTiles(table, "wall", any), whole);
    EXPECT_EQ(wallTiles(table, "wall", [](const ax::Node* tile) { return isGone(tile) || isDead(tile); }), Points());
}

TEST(Wall, GivesNoMoreThanIsLeft)
{
    TileTable table;
    table.wall.resetWall(false);
    table.wall.breakWall({1, 2, 3});
    table.wall.syncWall(138, 140);
    table.wall.takeFront(4);
    EXPECT_EQ(wallTiles(table, "flatwall", isGone).size(), 141u);
    EXPECT_TRUE(table.takeEvents().empty());

    table.wall.syncWall(255, 0);
    EXPECT_EQ(wallTiles(table, "flatwall", isGone).size(), 144u);
}

TEST(Discards, FillRowsOfSixteenAndGiveTheLastBack)
{
    TileTable table;
    CardOcean& ocean = table.ocean;
    EXPECT_EQ(ocean.takeLast(), 0);
    ocean.addCard(11, true);
    ocean.addCard(25, true);
    EXPECT_EQ(ocean.getLastCard(), 25);
    EXPECT_EQ(ocean.takeLast(), 25);
    EXPECT_EQ(ocean.getLastCard(), 0);
    table.advance(1);
    EXPECT_EQ(table.facesOn("ocean"), TileList{11});

    ocean.addCard(0, false);
    ocean.addCard(12, false);
    ocean.setViewMode(false);
    // This is column 1 of the first row, so card 0 has left no tile.
    EXPECT_EQ(table.tilesOn("ocean").back()->getPosition(), ax::Vec2(450, 440));

    for (int i = 0; i < 100; ++i)
        ocean.addCard(31, false);
    EXPECT_EQ(table.tilesOn("ocean").size(), 79u);
    // The 79th tile has index 78, row 4 and column 14: x = 420 + 14 * 30 and y = 440 - 4 * 40.
    EXPECT_EQ(table.node()->getChildByName("ocean")->getChildren().back()->getPosition(), ax::Vec2(840, 280));
}

} // namespace
