#pragma once

#include <string>

enum class EventCode {
    // For the scene base.
    ClearFocus = 98,
    ShowNextMessage = 99,

    // For the table.
    /// a: the decision that was waited for.
    CountdownOver = 8001,
    ReadyDrawDone = 8003,
    WinShowDone = 8004,
    /// a: the tile.
    PutTile = 8005,
    /// a: the action kind.
    ClaimChosen = 8006,
    /// a: the packed choice, 0 to pass.
    ClaimTilesChosen = 8007,
    /// a: 1 to leave; b: 1 to turn auto-play off.
    ResultClosed = 8008,
    /// a: the tile; b: a second one, or 0.
    TileRefused = 8010,
    AutoPlayOn = 8011,
    PatternShowDone = 8015,
    /// The offline scene's answer to `ResultChosen`.
    ContinueGame = 8019,
    /// a: the tiles left to draw.
    WallRemain = 8024,
    /// a: the swap mode.
    SwapMode = 8028,
    ToggleViewMode = 8031,

    // For the table's scene.
    NewHand = 8017,
    ResultChosen = 8018,
    SeatsComplete = 8022,
    DiceRolled = 8023,
    LeaveToLogin = 8025,
    LeaveTable = 8026,
    LeaveServer = 8027,
    ToggleMusic = 8029,
    ToggleSound = 8030,
    ShowOptions = 8032,
    ShowTileKeyboard = 8033,
    AskToLeave = 8034,
};

/// What widgets, overlays and the table tell their scene. It travels as the user data of the scene's custom event and
/// belongs to the sender: a receiver that needs it later copies it.
struct EventMessage
{
    EventCode code{};
    int a = 0;
    int b = 0;
    std::string text;
};
