#pragma once

// The parts of the hand's result that only show something: the winner's board and the other players' rows.

#include "overlays/WinnerInfo.h"
#include "rules/GameMsg.h"

/// The board with the fee, the patterns by falling tai, and their total.
ax::Node* makeResultBoard(const GameMsgResult& result);
void addWinnerSection(ax::Node* board, const WinnerInfo::PLAYER& winner, const GameMsgResult::Player& row);
/// Stays empty without a player. A kong of `robbedTile` is marked as the one that was robbed.
ax::Node* makePlayerRow(const WinnerInfo::PLAYER* player, const GameMsgResult::Player& row, Tile robbedTile);

/// The last of a winner's concealed tiles.
Tile winningTileOf(const WinnerInfo::PLAYER& winner);
