#pragma once

// The numbers that the parts of the table share. Action kinds, meld kinds and round codes are the rules'.

#include "rules/GameTerms.h"

/// The places on the screen, which are also the order of play. A table position, by contrast, is a seat wind.
namespace ViewSeat {

inline constexpr uint8_t Own = 0;
inline constexpr uint8_t Right = 1;
inline constexpr uint8_t Top = 2;
inline constexpr uint8_t Left = 3;
inline constexpr uint8_t None = 255;

} // namespace ViewSeat

inline constexpr uint16_t kNoUser = 0;
/// Of a player who has no table position yet.
inline constexpr uint8_t kNoPosition = 255;
inline constexpr uint8_t kNoDiceValue = 255;
/// A connection's signal is 0 to 2.
inline constexpr uint8_t kBestSignal = 2;
inline constexpr uint8_t kUnknownSignal = 255;

// The view mode travels as a bool, as the profile's "ViewMode" stores it.
inline constexpr bool kPerspectiveView = true;
inline constexpr bool kFlatView = false;

/// The decision that the table waits for.
enum class WACTION : uint8_t { None = 100, Discard = 101, Claim = 102, ClaimTiles = 103, Result = 104 };

/// The z orders on the table node, from the back to the front.
namespace TableZ {

inline constexpr int WindBox = 4;
inline constexpr int Wall = 30;
inline constexpr int Discards = 40;
inline constexpr int OwnFlowers = 140;
inline constexpr int CancelAutoPlay = 200;
inline constexpr int OwnHand = 220;
/// The tiles of the seat draw.
inline constexpr int SeatTiles = 220;
inline constexpr int ReadyTags = 251;
/// Turn arrows, dice and the discard marker.
inline constexpr int Marks = 253;
inline constexpr int Countdowns = 254;
inline constexpr int ActionWords = 254;
inline constexpr int SpeechBubbles = 255;
/// Also the swap offer.
inline constexpr int ClaimBar = 300;
inline constexpr int BigWords = 300;
inline constexpr int SwapPanel = 301;
inline constexpr int Notices = 301;
inline constexpr int ResultPanel = 500;
inline constexpr int SpecialPatterns = 600;
inline constexpr int MenuCorner = 1000;
/// The talk button and its panel, over the result panel and the menu, so that a word can be had at any time.
inline constexpr int Chat = 2002;
inline constexpr int WinShow = 2147483647;
inline constexpr int Letterbox = 2147483647;

} // namespace TableZ

/// The keyboard orders at the table, which follow the screen: the claim bar's buttons from the left, then the own
/// panel below them.
namespace TableFocus {

inline constexpr int ClaimBar = 1;
/// After the most buttons that the claim bar holds.
inline constexpr int AutoPlay = 20;

} // namespace TableFocus
