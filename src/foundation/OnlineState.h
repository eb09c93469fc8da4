#pragma once

#include "foundation/core/CryptNum.h"

#include <string>
#include <vector>

class WSNetwork;

/// A table that the player left while another human was seated, and may not rejoin at once.
struct LeftTableEntry
{
    uint16_t serverId = 0;
    uint16_t tableNumber = 0;
    /// Seconds since 1970.
    int64_t leftAt = 0;
};

/// Where the player is playing: the game server, and what its scenes tell one another.
struct OnlineState
{
    OnlineState() = delete;

    /// The table plays against the built-in rules, not a server.
    static inline bool offlineMode = false;
    /// The player's user id at the table, which is not the member's id: given by the game server, or 1 offline.
    static inline CryptNum serverUserId;

    /// The connection to the game server, or null. It belongs to the pool of connections.
    static inline WSNetwork* currentNetwork = nullptr;
    static inline uint16_t currentServerId = 0;
    static inline std::string serverName;

    /// The player has too few points to stay, so leaving the table also closes the connection.
    static inline bool mustLeaveServer = false;
    /// The online menu is entered from a table, and has to ask for the new points.
    static inline bool returnedFromTable = false;
    static inline std::vector<LeftTableEntry> recentlyLeftTables;
};
