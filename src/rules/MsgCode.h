#pragma once

#include <cstdint>

/// The first field of every game message. Each line names the record that the message carries, where that is more
/// than a `GameMsgHeader`. A server may send the reserved codes; they carry nothing that the game reads.
enum class MsgCode : uint32_t {
    SetTableTexts = 1506, ///< GameMsgTexts
    Leave = 1512,         ///< GameMsgLeave
    TableClosed = 1516,
    AliveCheck = 1703, ///< from the server, and sent back as it is
    Background = 1708, ///< only a 1 follows the code
    AliveProbe = 1710, ///< only the code
    Kick = 2251,       ///< GameMsgKick
    SeatMarks = 2252,  ///< GameMsgUserList
    Reserved2253 = 2253,
    ServerNotice = 2501, ///< GameMsgNotice
    OwnPoints = 2502,    ///< GameMsgAmount
    Reserved2503 = 2503,

    Players = 3001, ///< GameMsgPlayers
    Join = 3002,    ///< GameMsgJoin
    Start = 3003,
    BeginSeating = 3005, ///< from the offline server to itself
    Seating = 3006,      ///< GameMsgSeating
    DicePrompt = 3007,   ///< GameMsgByte
    ThrowDice = 3008,
    Dice = 3009,         ///< GameMsgDice
    BeginDeal = 3010,    ///< from the offline server to itself
    NewHand = 3011,      ///< GameMsgNewHand
    DealtFlowers = 3012, ///< GameMsgFlowers
    DrawnFlowers = 3013, ///< GameMsgFlowers

    DiscardPrompt = 3014,   ///< GameMsgByte: seconds
    Discard = 3015,         ///< GameMsgByte: the tile
    HumanDiscard = 3016,    ///< GameMsgByte: the tile
    ComputerDiscard = 3017, ///< GameMsgByte: the tile
    ReadyOffer = 3018,      ///< GameMsgByte: seconds
    ReadyAnswer = 3019,     ///< GameMsgByte: ActionKind::Ready or ActionKind::Pass
    DrawPrompt = 3020,      ///< GameMsgByte: seconds
    Draw = 3021,            ///< GameMsgByte: the sender's signal level
    Acting = 3022,
    TileDrawn = 3023,      ///< GameMsgBytePair: the tile; 1 from the front, 0 from the back
    TurnOptions = 3024,    ///< GameMsgByte: an OptionReply
    DiscardOptions = 3025, ///< GameMsgByte: an OptionReply
    ClaimPrompt = 3026,    ///< GameMsgClaimOptions
    Claim = 3027,          ///< GameMsgAction
    ActionDone = 3028,     ///< GameMsgAction
    OptionRequest = 3029,
    AutoPlay = 3030,      ///< GameMsgByte: 1 on, 0 off
    AutoPlayState = 3031, ///< GameMsgByte: 1 on, 0 off
    HintRequest = 3032,
    Hint = 3033, ///< GameMsgByte: the tile
    AutoAnswer = 3034,

    DrawnHand = 3035, ///< GameMsgUserValue: a DrawnHandKind
    Reveal = 3036,    ///< GameMsgWinHand
    Result = 3037,    ///< GameMsgResult
    Continue = 3038,
    ReadyMarks = 3039, ///< GameMsgReady
    WinBarred = 3040,
    TableTexts = 3041, ///< GameMsgTexts
    Master = 3042,     ///< GameMsgMaster
    TableState = 3043, ///< GameMsgSeats
    NewSession = 3044,
    PlayerLeft = 3046,   ///< GameMsgUserJoin
    PlayerJoined = 3047, ///< GameMsgUserRejoin
    PresetHand = 3048,   ///< GameMsgPreset
    NoOperation = 3049,
    Round = 3050,   ///< GameMsgBytePair: the round code; the dealer's streak
    Balance = 3051, ///< GameMsgBalance
    Reserved3052 = 3052,
    Turn = 3053, ///< GameMsgUserState
    Reserved3054 = 3054,

    // The errors carry their number in the serial field.
    ServerError = 3505,
    TableError = 3508,
    EngineError = 3509, ///< GameMsgByte: the number again
    DealPlan = 3516,    ///< GameMsgDealPlan

    Reserved4001 = 4001,
    Reserved4002 = 4002,
    Level = 4003, ///< GameMsgUserValue
    Chat = 4005,  ///< GameMsgChat

    // Logging in at a game server (LoginMsg.h)
    LoginPrompt = 1704,     ///< LoginMsgValue: a number for the request to repeat
    LoginRequest = 1501,    ///< LoginMsgRequest
    Challenge = 1701,       ///< LoginMsgValue
    ChallengeAnswer = 1702, ///< LoginMsgAnswer
    LoginAccepted = 1502,   ///< LoginMsgOk
    LoginRefused = 1503,    ///< LoginMsgFail
    LoginRedirect = 1527,   ///< LoginMsgValue: the id of the server to try

    // To the lobby (LobbyMsg.h)
    EnterLobby = 1504,    ///< only the code
    CreateSession = 1705, ///< LobbyMsgCreate
    JoinSession = 1706,   ///< LobbyMsgNumber: the table
    JoinAny = 1707,       ///< only the code
    SessionInfo = 2504,   ///< asked with LobbyMsgNumber, answered with LobbySessionInfo

    // From the lobby
    LobbyInfo = 1751,          ///< LobbyMsgInfo
    SessionAdded = 1752,       ///< LobbyMsgSessionAdd
    SessionRemoved = 1753,     ///< LobbyMsgNumber: the table
    LobbyPlayerAdded = 1754,   ///< LobbyMsgPlayer
    LobbyPlayerRemoved = 1755, ///< LobbyMsgNumber: the user
    SeatTaken = 1756,          ///< LobbyMsgSeat
    SeatFreed = 1757,          ///< LobbyMsgSeat
    SessionTexts = 1758,       ///< GameMsgTexts
    SessionChanged = 1759,     ///< LobbyMsgSettings
    SessionOpened = 1760,      ///< LobbyMsgNumber: the table
    SessionState = 1762,       ///< LobbyMsgState
    Seated = 1764,             ///< LobbyMsgSeated
    SessionRefused = 1765,     ///< LobbyMsgError
};

/// The answer to an option request.
enum class OptionReply : uint8_t { Nothing = 0, Offered = 1, Refused = 2 };
