#pragma once

// What the table shares with its parts, its scenes and its dialogs. The own user id and the offline mode are in
// `OnlineState`, the stakes in `SessionSettings`, and the timed rewards in "app/RewardTimers.h".

#include "foundation/OnlineState.h"
#include "foundation/core/CryptNum.h"
#include "rules/GameTerms.h"

#include <string>

struct TableValues
{
    TableValues() = delete;

    /// Multiplies the table's delays and the durations of its overlays: 0.5 to 1.5, and smaller is faster.
    static inline float stepTimeFactor = 1;
    /// 1 to 4 for a fixed cloth, 0 for one that changes from table to table.
    static inline uint8_t tableColor = 0;
    /// The program is in the background or the table was left: nothing is played out and nothing sounds.
    static inline bool tablePaused = false;

    /// No swap is offered after the deal, for the rest of this table.
    static inline bool change3SkipOffer = false;
    /// The tiles that the player may still exchange in this hand.
    static inline CryptNum change3SwapsLeft;

    /// The diagnostics are unlocked.
    static inline bool debugMode = false;
    /// Dealt to the player once, in debug mode; there is none while its first tile is 0.
    static inline std::array<Tile, kHandSize> debugPresetHand{};
    /// The day ("%Y%m%d") on which the computer players never win.
    static inline std::string presetDay;

    // The player's figures at the present table.

    /// Seconds since 1970.
    static inline CryptNum sessionStartTime;
    static inline CryptNum sessionHandCount;
    static inline CryptNum sessionDrawnHands;
    static inline CryptNum sessionSelfDrawnWins;
    static inline CryptNum sessionDiscardWins;
    static inline CryptNum sessionDealIns;
    static inline CryptNum sessionOthersSelfDrawn;
    static inline CryptNum sessionNetPoints;
};

/// The player's user id at the table.
inline uint16_t ownUserId()
{
    return static_cast<uint16_t>(OnlineState::serverUserId.toUInt());
}

/// A duration at the table's speed.
inline float atTableSpeed(float seconds)
{
    return seconds * TableValues::stepTimeFactor;
}
