#pragma once

// Hands that are made up instead of dealt.

#include "rules/TileRow.h"

class CKivCard;
struct TableState;

/// Makes up the hands of one deal from one set of tiles.
class PresetHandMaker
{
public:
    PresetHandMaker();

    /// Sixteen tiles with that many ready-made sets; for 0, a poor hand of unconnected tiles.
    TileRow makePresetHand(int setCount);

private:
    bool tryTake(int tile);
    void takeChow();
    void takePong();
    void takeStrayHonours();
    void takeScatteredHonours();
    void takeScatteredSuitTiles();

    TileCounts pool_;
    TileRow hand_;
};

/// Swaps the wanted tiles into a freshly dealt hand, from wherever they lie. A tile that is nowhere is skipped.
void placeTiles(TableState& table, CKivCard& hand, std::span<const Tile> wanted);
