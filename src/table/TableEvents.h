#pragma once

// How the table and its parts post to the scene that hosts them. The scene keeps what concerns it and hands the rest
// back to the table, which acts on it a frame later.

#include <string>

/// `a` and `b` are 0 unless a line says otherwise.
enum class TableEvent : int {
    CountdownOver = 8001,  ///< a: the WACTION that was waited for
    ReadyDrawShown = 8003, ///< the draw of a ready hand has been shown
    WinShown = 8004,
    TilePut = 8005,          ///< a: the tile
    ActionChosen = 8006,     ///< a: the ActionKind
    ClaimTilesChosen = 8007, ///< a: kind << 24 | tile 1 << 16 | tile 2 << 8 | tile 3, or 0 to pass
    ResultAnswered = 8008,   ///< a: 1 to leave; b: 1 when the player chose, which also ends auto-play
    TileRefused = 8010,      ///< a: a tile that may not be discarded; b: a second one, or 0
    AutoPlayOn = 8011,
    SpecialPatternsShown = 8015,
    NewHand = 8017,
    ResultChoiceMade = 8018,
    ResultChoiceAccepted = 8019,
    TableReady = 8022,
    DiceThrown = 8023,
    WallCount = 8024,  ///< a: the tiles that can still be drawn
    LeftClosed = 8025, ///< the server closed the table
    Left = 8026,
    LeftServer = 8027, ///< the player has too few points to stay on the server
    SwapMode = 8028,   ///< a: 1 starts or continues the swap, 0 and -1 end it
    ToggleMusic = 8029,
    ToggleSound = 8030,
    ToggleView = 8031,
    Options = 8032,
    TileKeyboard = 8033,
    Exit = 8034,
};

/// The name of the host scene's custom event.
inline std::string tableEventName;

/// Delivers an `EventMessage` to the host scene at once.
void postTableEvent(TableEvent code, int a = 0, int b = 0);
