#pragma once

// The records of a game in progress, the same online and offline. A message is a text of lower-case hexadecimal
// fields joined by byte 0x01; lists use 0x02 and groups 0x03.
//
// `build` gives the text. `parse` returns false, and leaves the record as it was, when fields are missing; it ignores
// further fields and cuts lists to their limits.

#include "rules/GameTerms.h"
#include "rules/MsgCode.h"
#include "rules/StyleTable.h"

#include <array>
#include <string>
#include <vector>

using SeatUserIds = std::array<uint16_t, kSeatCount>;
using SeatBytes = std::array<uint8_t, kSeatCount>;

/// The first field of any message, also of one without a header.
MsgCode codeOf(std::string_view message);

struct GameMsgHeader
{
    MsgCode code{};
    /// A prompt carries a fresh one, which its answer repeats; otherwise 0.
    uint16_t serial = 0;
    /// The player that the message is about; 0 for nobody.
    uint16_t userId = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgByte
{
    GameMsgHeader header;
    uint8_t value = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgBytePair
{
    GameMsgHeader header;
    uint8_t first = 0;
    uint8_t second = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgUserValue
{
    GameMsgHeader header;
    uint16_t userId = 0;
    uint8_t value = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgUserState
{
    GameMsgHeader header;
    uint8_t state = 0;
    uint16_t userId = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

/// A claim as it is answered, or as it is announced.
struct GameMsgAction
{
    GameMsgHeader header;
    /// Whose tile is taken; 0 in an answer.
    uint16_t fromUser = 0;
    ActionKind kind = ActionKind::Pass;
    /// In an answer: the chosen chow, or the kong's tile.
    /// Announced: a chow's lower partner, claimed tile and higher partner; a pong's or a win's tile; for a kong its
    /// tile (marked when concealed), 1 when it was added to a pong and else 2, and its `KongType`.
    ActionTiles tiles{};

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgClaimOptions
{
    static constexpr size_t kMaxOptions = 4;

    /// The chows (three ascending tiles each) or the kongs (one tile each, marked when all four are held) to pick from.
    struct Option
    {
        ActionKind kind = ActionKind::Pass;
        uint8_t choiceCount = 0;
        std::array<Tile, 9> tiles{};
    };

    GameMsgHeader header;
    uint8_t seconds = 0;
    ActionSet kinds;
    std::vector<Option> options;

    bool parse(const std::string& text);
    std::string build() const;
    static bool parseOption(Option& option, const std::string& text);
};

struct GameMsgFlowers
{
    static constexpr size_t kMaxEntries = 19;

    /// After the deal, these stand in place of a flower in `Entry::tile`.
    enum Marker : uint8_t { FirstPass = 1, DealerHasNone = 2, Finished = 3, LaterPass = 4, LastFinished = 5 };

    struct Entry
    {
        /// 0 during play, where the header names the player.
        uint16_t userId = 0;
        Tile tile = 0;
        /// With the marker of a pass: how many flowers it replaces.
        Tile replacement = 0;

        bool operator==(const Entry&) const = default;
    };

    GameMsgHeader header;
    std::vector<Entry> entries;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgSeating
{
    GameMsgHeader header;
    Dice dice{};
    /// A number tile, the four shuffled winds, another number tile.
    std::array<Tile, 6> tiles{};
    SeatUserIds userIds{};
    SeatBytes seats{};
    uint8_t pace = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgDice
{
    GameMsgHeader header;
    Dice dice{};
    SeatUserIds userIds{};
    /// 0 east to 3 north.
    SeatBytes winds{};
    uint8_t pace = 0;

    bool parse(const std::string& text);
    std::string build() const;
};

struct GameMsgNewHand
{
    GameMsgHeader header;
    Dice dice{};
    /// As dealt; the last is 0 except for the dealer.
    std::array<Tile, kHandSize + 1> tiles{};

    bool parse(const std::string& text);
    std::string build() const;
};

/// What is left of the wall, and the four hands, laid open.
struct GameMsgWinHand
{
    static constexpr size_t kMaxWallTiles = 150;

    struct Player
    {
        uint16_t userId = 0;
        MeldKinds meldKinds{};
        /// The melds first, a concealed kong's tiles marked; at most 24.
        std::vector<Tile> tiles;
    };

    GameMsgHeader header;
    std::vector<Tile> wallTiles;
    std::array<Player, kSeatCount> players;

    bool parse(const std::string& text);
    std::string build() const;
    static bool parsePlayer(Player& player, const std::string& text);
    static std::string buildPlayer(const Player& player);
};

struct GameMsgResult
{
    static constexpr size_t kMaxPatterns = 16;

    struct Player
    {
        uint16_t userId = 0;
        ResultRole role = ResultRole::Uninvolved;
        /// Won or paid, without a sign.
        int32_t amount = 0;
        /// After the settlement.
        uint64_t points = 0;
        uint8_t tai = 0;
    };

    GameMsgHeader header;
    uint8_t seconds = 0;
    uint32_t baseStake = 0;
    uint32_t taiStake = 0;
    /// Online, the hand's serial number.
    std::string text;
    /// Online, the tax on the win.
    int32_t winnerGain = 0;
    /// The winner's hand, with a concealed kong shown as an exposed one.
    MeldKinds meldKinds{};
    FlowerSlots flowers{};
    HandSlots tiles{};
    ScoreList patterns;
    /// The winner, those who pay, the others.
    std::array<Player, kSeatCount> players{};

    /// False when a field or a row is missing; what was there is kept all the same, the rest is 0.
    bool parse(const std::string& message);
    std::string build() const;
    static bool parsePlayer(Player& player, const std::string& message);
};

/// A player takes a seat at the offline server.
struct GameMsgJoin
{
    GameMsgHeader header;
    uint8_t hand = 0;
    /// 1 for the player who starts the session.
    uint8_t first = 0;
    uint64_t points = 0;
    uint32_t joinValue = 0;
    std::string nickname;

    bool parse(const std::string& text);
    std::string build() const;
};

/// The tiles that the sender wants to be dealt next.
struct GameMsgPreset
{
    static constexpr uint16_t kSerial = 0x3232;

    GameMsgHeader header{MsgCode::PresetHand, kSerial};
    std::array<Tile, kHandSize> tiles{};

    bool parse(const std::string& text);
    std::string build() const;
};

/// How many ready-made sets the players with these join values get in the next deal.
struct GameMsgDealPlan
{
    GameMsgHeader header;
    std::array<uint32_t, kSeatCount> joinValues{};
    /// Negative leaves the hand to chance.
    std::array<int8_t, kSeatCount> meldCounts{};

    bool parse(const std::string& text);
    std::string build() const;
};
