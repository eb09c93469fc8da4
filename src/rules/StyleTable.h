#pragma once

// The scoring patterns, and what each is worth in tai.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// The result panel names a pattern by the language text "style_%d" of this number.
enum class Pattern : uint8_t {
    ConcealedSelfDraw = 1,
    Concealed,
    SelfDraw,
    Ready,
    TwinChows,
    DoubleTwinChows,
    AllSimples,
    DoubleEast,
    East,
    DoubleSouth,
    South,
    DoubleWest,
    West,
    DoubleNorth,
    North,
    FourSeasons = 16,
    FourPlants,
    SpringAndPlum,
    Spring,
    Plum,
    SummerAndOrchid,
    Summer,
    Orchid,
    AutumnAndChrysanthemum,
    Autumn,
    Chrysanthemum,
    WinterAndBamboo,
    Winter,
    Bamboo,
    AfterKong = 30,
    RobbedKong,
    AllClaimed,
    LastDraw,
    LastDiscard,
    AllChows,
    TerminalsAndHonours,
    AllTerminals,
    MixedOutside,
    PureOutside,
    ConcealedStraight = 40,
    Straight,
    ConcealedTripleChow,
    TripleChow,
    ThreeConcealedPongs,
    FourConcealedPongs,
    FiveConcealedPongs,
    ThreeKongs,
    FourKongs,
    AllPongs,
    TriplePong = 50,
    HalfFlush,
    GreenDragon,
    RedDragon,
    WhiteDragon,
    LittleDragons,
    BigDragons,
    LittleWinds,
    BigWinds,
    FullFlush,
    AllHonours = 60,
    Heavenly,
    Earthly,
    Human,
    ThirteenOrphans,
    Dealer,
    DealerPays,
    MiddleWait,
    EdgeWait,
    EightPairs,
    SingleWait = 70,
    EightFlowers,
    RobbedFlower,
    NoPattern,
    DealerStreak,
    DealerStreakPays,
};

/// One line of a hand's score; it travels as pattern << 8 | tai.
struct ScoreEntry
{
    Pattern pattern{};
    uint8_t tai = 0;

    bool operator==(const ScoreEntry&) const = default;
};

using ScoreList = std::vector<ScoreEntry>;

struct StyleEntry
{
    bool enabled = false;
    int tai = 0;
    std::string name;
};

/// By pattern number; entry 0 holds no pattern. `CKivCore::initStyleTable` fills it.
extern std::array<StyleEntry, static_cast<size_t>(Pattern::DealerStreakPays) + 1> styleTable;

inline const StyleEntry& styleOf(Pattern pattern)
{
    return styleTable[static_cast<size_t>(pattern)];
}

/// What a dealer's second or later hand in a row is worth: two of the pattern for each hand kept, and one for dealing.
inline int streakTai(Pattern pattern, int streak)
{
    return 2 * styleOf(pattern).tai * (streak - 1) + 1;
}
