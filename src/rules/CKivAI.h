#pragma once

#include "rules/CKivCard.h"

/// The computer player. One serves every seat, also for a human's hints and automatic answers. It sees only what a
/// player could see, and the same table always gives the same decision.
class CKivAI
{
public:
    explicit CKivAI(const TableState& owner) : owner_(owner) {}

    /// The copies of the tile that are neither discarded, in an exposed meld, nor among `own`.
    int countLive(Tile tile, const TileRow& own) const;

    /// The slot to discard from: the first that leaves the hand ready with enough live waits, or else that of the
    /// least useful tile. It keeps away from the two tiles given (0 for none) where it can.
    int chooseDiscard(const CKivCard& hand, Tile avoid1, Tile avoid2) const;

    /// For a chow, pong or kong: 1 to take it, 0 to pass. `position` is the claimed tile's place in the chow, 0 to 2.
    /// For ready: the live copies of the hand's waits.
    int scoreClaim(const CKivCard& hand, ActionKind kind, Tile tile = 0, int position = 0) const;

private:
    TileCounts visibleTiles() const;
    int countLiveWaits(const CKivCard& hand) const;

    const TableState& owner_;
};
