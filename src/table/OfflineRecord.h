#pragma once

// What the offline table keeps in the profile: the "Games_" keys that the offline profile shows, the record transfer
// copies and the record upload sends.

#include "rules/GameMsg.h"

namespace OfflineRecord {

/// What the counters need to know of any finished hand.
struct Hand
{
    /// Since the hand before, or since the table was created.
    int64_t seconds = 0;
    /// A hand in which tiles were swapped is counted apart, under keys that end in "C".
    bool swapUsed = false;
};

struct Stakes
{
    int base = 0;
    int tai = 0;
};

int64_t ownPoints();
void setOwnPoints(int64_t points);
int ownBankruptcies();
/// A computer player's figures belong to its character.
int64_t computerPoints(int roleId);
int computerBankruptcies(int roleId);
/// Stores the change. A computer that is left with nothing starts afresh, and the result is true.
bool settleComputer(int roleId, int32_t change);

/// Counts one more table, and dates the record when it is the first.
void countTable();
/// The stakes of the coming hand. This uses up a hand of the five-times bonus, unless that runs by the clock.
Stakes takeStakes();

void addDrawnHand(const Hand& hand);
/// `own` is the player's row of the result, and `points` what the player has now.
void addResult(const Hand& hand, const GameMsgResult& result, const GameMsgResult::Player& own, int64_t points);

} // namespace OfflineRecord
