/*
 * Tallies the wall, the discards, the flowers and the hands tile by tile and fails at the first
 * value whose count differs from copiesOf.
 */
#include "rules/TableTally.h"

testing::AssertionResult holdsEveryTileOnce(const TableState& table, Tile inHand)
{
    TileCounts counts(table.wall.tiles);
    ++counts[inHand];
    counts.add(table.discards);
    counts[table.drawnTile] += !table.openingTurn;
    for (const CKivCard& hand : table.hands) {
        counts.add(hand.flowers);
        for (Tile tile : hand.allTiles())
            ++counts[plainTile(tile)];
    }
    // Counting from 1 leaves whatever was tallied under 0 unchecked, and an int can pass UINT8_MAX
    // to end the loop.
    for (int tile = 1; tile <= UINT8_MAX; ++tile) {
        if (counts[tile] != copiesOf(tile))
            return testing::AssertionFailure() << int{counts[tile]} << " copies of " << tile;
    }
    return testing::AssertionSuccess();
}
