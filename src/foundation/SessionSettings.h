#pragma once

#include "foundation/core/CryptNum.h"

#include <string>
#include <vector>

struct StakePair
{
    CryptNum base;
    CryptNum tai;
};

/// The table that is being created, joined or played, and what the lobby allows for a new one.
struct SessionSettings
{
    SessionSettings() = delete;

    /// The base stake and the stake for each tai.
    static inline CryptNum di = 100;
    static inline CryptNum tai = 50;
    /// 0 to 2.
    static inline uint8_t speed = 1;
    /// 1, 2 or 4, or 0 for no limit.
    static inline uint8_t rounds = 0;
    /// The player may leave before the agreed rounds are over.
    static inline bool roundsWaived = false;
    static inline std::string note;
    static inline std::string password;

    static inline CryptNum tableNumber;
    /// The table's picture, 1 to 5 once the player is seated.
    static inline uint8_t tableKind = 0;
    static inline bool ownIsMaster = false;

    static inline bool noteAllowed = true;
    static inline bool passwordAllowed = true;
    static inline bool speedAllowed = true;
    static inline bool roundsAllowed = true;
    /// The stakes on offer, in the server's order.
    static inline std::vector<StakePair> stakePairs;
    /// Passwords are entered on the keypad in place of an edit box.
    static inline bool newPasswordStyle = false;
};
