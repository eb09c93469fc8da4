#pragma once

// The numbers that the table and the server share, beside the tiles and the message codes.

#include "rules/Tile.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kSeatCount = 4;
inline constexpr int kMaxMelds = 5;
/// The tiles of a waiting hand, counting a kong as three.
inline constexpr int kHandSize = 16;
inline constexpr int kHandSlots = 24;

inline constexpr uint16_t kFirstComputerId = 0xFF00;

constexpr bool isComputer(uint16_t userId)
{
    return userId >= kFirstComputerId;
}

/// What a player does. The kinds up to `SelfDraw` are single bits, so that a prompt can offer a set of them.
enum class ActionKind : uint8_t {
    Pass = 0,
    Chow = 1,
    Pong = 2,
    Kong = 4,
    Ready = 8,
    WinOnDiscard = 16,
    SelfDraw = 32,
    EightFlowers = 71,
    RobbedFlower = 72,
};

struct ActionSet
{
    uint8_t bits = 0;

    constexpr bool empty() const { return bits == 0; }
    constexpr bool has(ActionKind kind) const
    {
        const auto bit = static_cast<uint8_t>(kind);
        return (bits & bit) != 0 && (bit & (bit - 1)) == 0;
    }
    constexpr void add(ActionKind kind) { bits |= static_cast<uint8_t>(kind); }
    constexpr void remove(ActionKind kind) { bits &= ~static_cast<uint8_t>(kind); }
    bool operator==(const ActionSet&) const = default;
};

enum class MeldKind : uint8_t { None = 0, Chow = 1, Pong = 2, ExposedKong = 3, ConcealedKong = 4 };

/// The slots that a meld takes in a hand.
constexpr int meldSize(MeldKind kind)
{
    if (kind == MeldKind::Chow || kind == MeldKind::Pong)
        return 3;
    return kind == MeldKind::ExposedKong || kind == MeldKind::ConcealedKong ? 4 : 0;
}

/// Where the fourth tile of a kong comes from.
enum class KongType : uint8_t {
    None = 0,
    Added = 1,     ///< laid onto a pong
    Completed = 2, ///< the discard or the drawn tile, with three from the hand
    FromHand = 3,  ///< all four were held
};

/// A player's part in a settlement.
enum class ResultRole : uint8_t { Uninvolved = 0, SelfDrawn = 1, WonOnDiscard = 2, PaysSelfDraw = 3, Discarder = 4 };

constexpr bool isWinner(ResultRole role)
{
    return role == ResultRole::SelfDrawn || role == ResultRole::WonOnDiscard;
}

constexpr bool isPayer(ResultRole role)
{
    return role == ResultRole::PaysSelfDraw || role == ResultRole::Discarder;
}

/// Why a hand ended without a winner.
enum class DrawnHandKind : uint8_t { FourWinds = 1, FourKongs = 2, NineKinds = 4, FourReady = 5, WallExhausted = 6 };

using Dice = std::array<uint8_t, 3>;
using MeldKinds = std::array<MeldKind, kMaxMelds>;
/// The flowers set aside, in the order received; 0 where there is none.
using FlowerSlots = std::array<Tile, kFlowerCount>;
/// Slot 0 is empty; then come the melds, then the concealed tiles.
using HandSlots = std::array<Tile, kHandSlots>;
/// The slot of a hand's first tile.
inline constexpr size_t kFirstHandSlot = 1;
/// The three tile fields of an action.
using ActionTiles = std::array<Tile, 3>;

// A round code has the round wind (1 east to 4 north) as its tens digit and the dealer's seat plus one as its units.

inline constexpr uint8_t kFirstRoundCode = 11;

constexpr int roundWindOf(int roundCode)
{
    return roundCode / 10;
}

constexpr int dealerSeatOf(int roundCode)
{
    return roundCode % 10 - 1;
}

/// The seat `steps` places on in the order of play; `steps` may be down to -4.
constexpr uint8_t seatAfter(int seat, int steps = 1)
{
    return static_cast<uint8_t>((seat + steps + kSeatCount) % kSeatCount);
}
