#pragma once

// What the lobby and a game server tell one another; the protocol calls a table a session. `parse` and `build` behave
// as described in GameMsg.h. A flag is a byte in which anything but 0 means yes.

#include "rules/GameMsg.h"

/// What a table is played for, and how.
struct SessionTerms
{
    /// The base stake and the stake for each tai.
    uint32_t di = 0;
    uint32_t tai = 0;
    /// 0 to 2.
    uint8_t speed = 0;
    /// 1, 2 or 4, or 0 for no limit.
    uint8_t rounds = 0;
};

struct LobbyPlayer
{
    uint16_t userNumber = 0;
    /// Names the uploaded picture and the player's card.
    uint32_t memberId = 0;
    uint32_t roleId = 0;
    uint8_t level = 0;
    std::string nickname;
};

/// A table as the lobby's contents list it.
struct ListedSession
{
    uint16_t number = 0;
    SessionTerms terms;
    /// 0 to 4.
    uint8_t type = 0;
    uint8_t closed = 0;
    /// Players at the table share a range of network addresses.
    uint8_t ipWarning = 0;
    /// 0 for a free seat.
    SeatUserIds seats{};
    std::string password;
    std::string note;
    /// 0 when the table is not running.
    uint16_t secondsOpen = 0;
};

/// The lobby's rules and contents. Malformed entries of the lists are skipped.
struct LobbyMsgInfo
{
    struct Stakes
    {
        uint32_t di = 0;
        uint32_t tai = 0;
    };

    MsgCode code = MsgCode::LobbyInfo;
    /// 0 for no limit.
    uint32_t idleMinutes = 0;
    uint16_t tableCount = 0;
    uint32_t points = 0;
    uint8_t noteAllowed = 0;
    uint8_t passwordAllowed = 0;
    /// Tables can be neither created nor chosen.
    uint8_t randomOnly = 0;
    uint8_t speedAllowed = 0;
    uint8_t roundsAllowed = 0;
    /// A player needs di x diFactor + tai x taiFactor points.
    uint8_t diFactor = 0;
    uint8_t taiFactor = 0;
    uint8_t defaultSpeed = 0;
    uint8_t defaultRounds = 0;
    /// The first of the stakes that may become the default.
    uint8_t firstStakes = 0;

    /// An empty group reads as one pair of 0 and 0.
    std::vector<Stakes> stakes;
    std::vector<LobbyPlayer> players;
    std::vector<ListedSession> sessions;

    bool parse(const std::string& message);
    std::string build() const;
};

/// A message that only names a table or a user.
struct LobbyMsgNumber
{
    MsgCode code{};
    uint16_t number = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgCreate
{
    MsgCode code = MsgCode::CreateSession;
    /// 0 for any table.
    uint16_t preferredNumber = 0;
    SessionTerms terms;
    std::string password;
    std::string note;

    bool parse(const std::string& message);
    std::string build() const;
};

/// The new table is closed until the server opens it.
struct LobbyMsgSessionAdd
{
    MsgCode code = MsgCode::SessionAdded;
    uint16_t number = 0;
    SessionTerms terms;
    uint16_t creator = 0;
    uint8_t type = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgPlayer
{
    MsgCode code = MsgCode::LobbyPlayerAdded;
    LobbyPlayer player;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgSeat
{
    MsgCode code{};
    uint16_t number = 0;
    uint16_t userNumber = 0;
    /// Of the table after the change.
    uint8_t ipWarning = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgSettings
{
    MsgCode code = MsgCode::SessionChanged;
    uint16_t number = 0;
    uint8_t type = 0;
    SessionTerms terms;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgState
{
    static constexpr uint8_t kClosed = 1;

    MsgCode code = MsgCode::SessionState;
    uint16_t number = 0;
    /// Anything but `kClosed` opens the table.
    uint8_t state = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

struct LobbyMsgSeated
{
    MsgCode code = MsgCode::Seated;
    uint16_t number = 0;
    uint32_t points = 0;
    /// Here 1 to 5.
    uint8_t type = 0;
    SessionTerms terms;
    /// 1 for the table's master.
    uint8_t master = 0;
    std::string note;
    std::string password;

    bool parse(const std::string& message);
    std::string build() const;
};

/// Servers may send other numbers.
enum class SessionError : uint16_t {
    Full = 12001,
    TooFewPoints = 12002,
    Closed = 12003,
    JoiningBanned = 12004,
    CreatingBanned = 12005,
    TooLittleCredit = 12006,
    SameSeat = 12007,
    BaseStakeTooLow = 12008,
    TaiStakeTooLow = 12009,
    NearAddress = 12010,
    NotVip = 12011,
    BannedByPlayer = 12012,
    FreeRoundsUsed = 12013,
    FreeTimeUsed = 12014,
};

struct LobbyMsgError
{
    MsgCode code = MsgCode::SessionRefused;
    SessionError error{};
    uint32_t points = 0;

    bool parse(const std::string& message);
    std::string build() const;
};

/// The details of a table.
struct LobbySessionInfo
{
    MsgCode code = MsgCode::SessionInfo;
    uint16_t sessionId = 0;
    /// From the server: there is something to show. For the dialog: a seat is free.
    uint8_t joinable = 0;
    uint32_t base = 0;
    uint32_t tai = 0;
    /// Percent.
    uint8_t progress = 0;
    /// Two decimal digits, each 1 to 4: the round's wind and the dealer.
    uint8_t wind = 0;
    /// The hands played.
    uint32_t count = 0;
    uint8_t ipWarning = 0;
    uint8_t speed = 0;
    uint8_t rounds = 0;
    uint8_t tableKind = 0;
    uint8_t locked = 0;
    std::string time;
    std::string note;

    bool parse(const std::string& message);
    std::string build() const;
};
