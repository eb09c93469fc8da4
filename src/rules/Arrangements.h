#pragma once

// The search for sets, on which the win test, the ready test and the computer player stand.

#include "rules/CKivCard.h"

/// Every distinct way to read the sorted tiles as chows and pongs with exactly `spareCount` tiles left over.
std::vector<Arrangement> findArrangements(const TileRow& sorted, int spareCount);

enum class SetKind { Chow, Pong };

/// The tiles that are left once the set that begins with `lowest` is taken out; nothing when it is not there.
inline std::optional<TileRow> withoutSet(TileRow tiles, SetKind kind, Tile lowest)
{
    const bool taken = kind == SetKind::Pong ? tiles.take({lowest, lowest, lowest})
                                             : startsChow(lowest) && tiles.take({lowest, lowest + 1, lowest + 2});
    return taken ? std::optional(tiles) : std::nullopt;
}

/// As `withoutSet`, for a set that begins at this place of the sorted tiles, two or more before the last.
inline std::optional<TileRow> withoutSetAt(const TileRow& sorted, SetKind kind, int place)
{
    const Tile lowest = sorted[place];
    if (kind == SetKind::Pong ? sorted[place + 2] != lowest : sorted[place + 1] > lowest + 1)
        return {};
    return withoutSet(sorted, kind, lowest);
}
