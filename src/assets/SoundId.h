#pragma once

#include <cstdint>

/// Every sound but the music. `SoundTable` says which files stand behind each.
enum class SOUNDID : int32_t {
    None = 0,

    // A character's remarks, which the table rations.
    Pleased = 2,
    Dismayed = 3,
    Annoyed = 4,
    Surprised = 5,
    Sighing = 6,
    Boasting = 7,
    Impatient = 8,

    // A character's calls.
    Chow = 9,
    Pong = 10,
    Kong = 11,
    Ready = 12,
    Win = 13,
    SelfDraw = 14,
    // These five follow the markers 1 to 5 of the flower exchange after the deal.
    Flower = 15,
    DealerHasNoFlower = 16,
    FlowersDone = 17,
    AnotherFlower = 18,
    AllFlowersDone = 19,
    // What a character answers to the call of another.
    ChowedFrom = 20,
    PongedFrom = 21,
    LostToSelfDraw = 22,
    DealtIn = 23,

    // Tile names; see `tileSound`.
    NamelessTile = 24,
    FirstTile = 25,
    LastTile = 58,

    // Table effects.
    TileTouch = 61,
    TilePut = 62,
    HandRaised = 63,
    HandLaidDown = 64,
    DrawEven = 65,
    DrawNineTerminals = 66,
    DrawWallEmpty = 67,
    DrawThreeWinners = 68,
    DrawFourWinds = 69,
    DrawFourKongs = 70,
    DrawFourReady = 71,
    /// See `seatWindSound`.
    FirstSeatWind = 72,
    /// See `roundSound`.
    FirstRound = 76,
    ReadyDeclared = 92,
    Dice = 94,
    KickedOut = 95,
    DealerStays = 96,
    DrawTile = 97,
    ChangeSeats = 98,
    ClaimOffered = 99,
    PlayerLeft = 100,
    PlayerJoined = 101,
    /// The countdown's tick; both a table effect and an interface sound.
    Ding = 102,

    // Interface sounds.
    Click = 103,
    Error0 = 104,
    WrongAnswer = 105,
    Error2 = 106,
    Failure = 107,
    Error4 = 108,
    Login = 109,
    GetReady = 110,
    Message = 111,
    Notify0 = 112,
    Notify1 = 113,
    Notify2 = 114,
    Open = 115,
    In0 = 116,
    In1 = 117,
    /// A chat bubble or a player card appears.
    PopUp = 118,
    DialogOpen = 119,
    Picture = 120,
    Toast0 = 121,
    Toast1 = 122,
    Finger = 123,
    Over = 124,
    Cheer = 125,
    Title = 126,
};

/// The sound that lies some places further on.
constexpr SOUNDID operator+(SOUNDID sound, int places)
{
    return static_cast<SOUNDID>(static_cast<int32_t>(sound) + places);
}

/// The spoken name of a suit tile, wind or dragon; `NamelessTile`, which is silent, for any other tile code.
constexpr SOUNDID tileSound(int tile)
{
    constexpr int kGroupSizes[] = {9, 9, 9, 4, 3};
    SOUNDID first = SOUNDID::FirstTile;
    int firstCode = 11;
    for (const int size : kGroupSizes) {
        if (tile >= firstCode && tile < firstCode + size)
            return first + (tile - firstCode);
        first = first + size;
        firstCode += 10;
    }
    return SOUNDID::NamelessTile;
}

/// Announces the player at a table position, 0 (east) to 3 (north); `None` for any other.
constexpr SOUNDID seatWindSound(int position)
{
    return position >= 0 && position < 4 ? SOUNDID::FirstSeatWind + position : SOUNDID::None;
}

/// Announces the round's wind and the hand's wind, each 1 (east) to 4 (north); `None` for any others.
constexpr SOUNDID roundSound(int roundWind, int handWind)
{
    const bool valid = roundWind >= 1 && roundWind <= 4 && handWind >= 1 && handWind <= 4;
    return valid ? SOUNDID::FirstRound + (4 * (roundWind - 1) + handWind - 1) : SOUNDID::None;
}
