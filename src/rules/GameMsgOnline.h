#pragma once

// The records that only an online table uses: who sits there, who comes and goes, and what they say. `parse` and
// `build` behave as described in GameMsg.h. Fields that the game does not read are written as 0.

#include "rules/GameMsg.h"

/// Has no header.
struct GameMsgLeave
{
    MsgCode code = MsgCode::Leave;
    uint8_t clean = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

/// Has no header.
struct GameMsgTexts
{
    MsgCode code{};
    uint16_t id = 0;
    /// The table's password.
    std::string first;
    /// The table's note.
    std::string second;

    bool parse(const std::string& text);
    std::string build() const;
};

/// Has no header.
struct GameMsgAmount
{
    MsgCode code{};
    uint64_t amount = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

/// Has no header. Title and text are trimmed when they are read.
struct GameMsgNotice
{
    MsgCode code = MsgCode::ServerNotice;
    uint8_t type = 0;
    std::string title;
    std::string text;

    bool parse(const std::string& message);
    std::string build() const;
};

struct GameMsgMaster
{
    GameMsgHeader header;
    uint32_t uploadRoleId = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgChat
{
    GameMsgHeader header;
    std::string line;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgKick
{
    GameMsgHeader header;
    uint8_t flag = 0;
    std::string reason;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgUserList
{
    GameMsgHeader header;
    SeatUserIds userIds{};

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgBalance
{
    GameMsgHeader header;
    uint64_t amount = 0;
    uint32_t count = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgReady
{
    GameMsgHeader header;
    SeatUserIds userIds{};
    SeatBytes flags{};

    bool parse(const std::string& text);
    std::string build() const;
};

/// The header's user has left, and a computer joins in their place.
struct GameMsgUserJoin
{
    GameMsgHeader header;
    uint16_t computerId = 0;
    /// 0 when the master stays.
    uint16_t newMasterId = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

/// The header's user comes in and takes a computer's seat.
struct GameMsgUserRejoin
{
    GameMsgHeader header;
    uint32_t uploadRoleId = 0;
    uint16_t computerId = 0;
    uint64_t points = 0;
    uint16_t roleId = 0;
    uint8_t level = 0;
    std::string nickname;

    bool parse(const std::string& text);
    std::string build() const;
};

/// A player as the server introduces them.
struct TablePlayer
{
    /// 0 for an empty seat.
    uint16_t userId = 0;
    uint32_t uploadRoleId = 0;
    uint64_t points = 0;
    /// 1 for the table's master.
    uint8_t master = 0;
    uint8_t position = 0;
    uint16_t roleId = 0;
    uint8_t level = 0;
    std::string nickname;
};

struct GameMsgPlayers
{
    GameMsgHeader header;
    uint32_t escapePoints = 0;
    std::array<TablePlayer, kSeatCount> players;

    bool parse(const std::string& text);
    std::string build() const;
    static bool parsePlayer(TablePlayer& player, const std::string& text);
};

/// The whole state of a running hand, for a player who comes in.
struct GameMsgSeats
{
    static constexpr size_t kMaxDiscards = 150;

    struct Hand
    {
        uint16_t userId = 0;
        /// The first slot after the melds.
        uint8_t meldEnd = 0;
        /// The tiles held, melds included.
        uint8_t count = 0;
        /// At most 5.
        std::vector<MeldKind> kinds;
        /// At most 8.
        std::vector<Tile> flowers;
        /// Those that the receiver may see, melds first; at most 24.
        std::vector<Tile> tiles;
    };

    struct Seat
    {
        TablePlayer player;
        /// 1 once the player has declared ready.
        uint8_t listening = 0;
        /// The seat wind.
        uint8_t diceValue = 0;
        uint8_t dealerStreak = 0;
    };

    GameMsgHeader header;
    uint8_t roundCode = 0;
    uint8_t wallFront = 0;
    uint8_t wallBack = 0;
    uint32_t escapePoints = 0;
    Dice dice{};
    /// 0 is an empty place.
    std::vector<Tile> discards;
    std::array<Hand, kSeatCount> hands;
    std::array<Seat, kSeatCount> seats;

    bool parse(const std::string& text);
    std::string build() const;
    /// Reads a count and that many discards.
    static void parseBytes(std::vector<Tile>& bytes, const std::string& text);
    static bool parseHand(Hand& hand, const std::string& text);
    static bool parseSeat(Seat& seat, const std::string& text);
};
