#pragma once

// What the dice decide: the seats for a session, and the winds and flowers for a hand.

#include "rules/GameTerms.h"

struct TableState;

using SeatingTiles = std::array<Tile, 6>;

Dice rollDice();

/// Lays out four shuffled winds between an odd and an even tile, and gives each hand the seat of the wind it takes.
SeatingTiles drawSeats(TableState& table, const Dice& dice);

/// Sets every hand's `windIndex` and `flowerIndex`.
void assignWinds(TableState& table, int dealerSeat, const Dice& dice);
