/*
 * Turns dice and random numbers into seats, winds and flowers by counting round the table from the
 * dice total. The draw of seats writes each hand's seat, and the winds and flowers of a deal are
 * then worked out from those seats, so the seats must be set first. The order of the random calls
 * decides the outcome.
 */
#include "rules/Seating.h"

#include "foundation/core/Random.h"
#include "rules/TableState.h"

namespace {

constexpr int kDieFaces = 6;
constexpr int kRanks = 9;

int sumOf(const Dice& dice)
{
    return dice[0] + dice[1] + dice[2];
}

} // namespace

Dice rollDice()
{
    Dice dice;
    for (uint8_t& die : dice)
        die = randomInt31() % kDieFaces + 1;
    return dice;
}

SeatingTiles drawSeats(TableState& table, const Dice& dice)
{
    std::array winds{Tiles::East, Tiles::South, Tiles::West, Tiles::North};
    for (int left = kSeatCount; left > 1; --left)
        std::swap(winds[left - 1], winds[randomInt31() % left]);
    randomInt31(); // The shuffle's last step has nothing to swap, but it takes its number.

    const int firstRank = randomInt31() % kRanks + 1;
    int secondRank = firstRank;
    // Draws again until one end tile is odd and the other even, so that the parity of the dice
    // total picks exactly one end.
    while (secondRank % 2 == firstRank % 2)
        secondRank = randomInt31() % kRanks + 1;
    const int suit = randomInt31() % kSuitCount + 1;

    const int sum = sumOf(dice);
    const bool fromFarEnd = sum % 2 == firstRank % 2;
    for (int turn = 0; turn < kSeatCount; ++turn) {
        const Tile wind = winds[fromFarEnd ? kSeatCount - 1 - turn : turn];
        // A total of 10 starts at hand (10 - 1) % 4 = 1, then goes on to 2, 3 and 0.
        table.hands[(sum - 1 + turn) % kSeatCount].seatPosition = wind - Tiles::East;
    }
    return {suitTile(suit, firstRank), winds[0], winds[1], winds[2], winds[3], suitTile(suit, secondRank)};
}

void assignWinds(TableState& table, int dealerSeat, const Dice& dice)
{
    // A total of 10 gives 9 % 4 = 1: winds move one seat one way, flowers one seat the other way.
    const int counted = (sumOf(dice) - 1) % kSeatCount;
    for (CKivCard& hand : table.hands) {
        const int afterDealer = seatAfter(hand.seatPosition, -dealerSeat);
        hand.windIndex = seatAfter(afterDealer, counted);
        hand.flowerIndex = seatAfter(afterDealer, -counted);
    }
}
