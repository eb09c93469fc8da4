#pragma once

#include "rules/CKivCard.h"
#include "rules/TileWall.h"

/// Everything that lies on the offline server's table: what the scoring and the computer player look at.
struct TableState
{
    TableState();
    // The hands point back here.
    TableState(const TableState&) = delete;
    TableState& operator=(const TableState&) = delete;

    /// The user id of a seat that nobody joined, and the address of the whole table.
    static constexpr uint16_t kNobody = 0;

    /// Null when there is none. `kNobody` has none: it also stands for no player at all (the whole table, no
    /// discarder yet), and a seat that nobody joined is nobody's to play.
    CKivCard* handOf(uint16_t userId);
    CKivCard* handAt(int seat);
    CKivCard* dealer() { return handAt(dealerSeatOf(roundCode)); }

    std::array<CKivCard, kSeatCount> hands;
    TileWall wall;
    /// Oldest first; a claimed tile leaves the pile.
    std::vector<Tile> discards;
    uint8_t roundCode = kFirstRoundCode;
    Dice handDice{};
    uint8_t turnSeat = 0;
    /// From the deal until the dealer's seventeen tiles have been looked at.
    bool openingTurn = false;
    /// Drawn and not yet among the player's tiles. In the opening turn: the dealer's last flower replacement, which is.
    Tile drawnTile = 0;
    /// Whether the last discard was its player's first.
    bool firstDiscard = false;
};
