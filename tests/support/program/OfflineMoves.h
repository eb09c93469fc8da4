#pragma once

// Where the offline screens of the real program take a player's clicks, in a window of the design's size, and the
// moves that several tests make there.

#include "support/program/RunningProgram.h"

#include <string_view>

namespace offline {

/// Left of the suggested name, which stands in the middle.
constexpr WindowPoint kNicknameField{300, 360};
constexpr WindowPoint kNicknameOk{805, 481};
/// The red character on the start button's tiles.
constexpr WindowPoint kStartButton{555, 400};
constexpr WindowPoint kStartClick{555, 460};
/// Left of the middle, where the loading screen, whose middle is as green, is dark.
constexpr WindowPoint kFelt{420, 460};
/// Of the claim bar, which stands above the hand; without it the felt is there.
constexpr WindowPoint kPass{1110, 476};
constexpr WindowPoint kLeaveOk{790, 604};
/// A margin of the tile that was drawn last, which stands apart at the right end of the hand until it is the
/// player's turn no more.
constexpr WindowPoint kDrawnTile{1200, 592};
/// In the own panel at the bottom.
constexpr WindowPoint kAutoPlay{793, 695};

void pause(double seconds);
bool shows(RunningProgram& program, WindowPoint point, bool (*look)(uint32_t));

/// Waits for the nickname prompt and answers it with that name; the name must fit the prompt's rules.
void enterNickname(RunningProgram& program, std::string_view nickname);
/// Waits for the offline menu and presses its start button; returns when the table shows its cloth.
void startTable(RunningProgram& program);

} // namespace offline
