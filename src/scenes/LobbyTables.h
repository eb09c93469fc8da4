#pragma once

#include "rules/LobbyMsg.h"

#include <map>
#include <vector>

/// A table of the lobby as the list shows it.
struct LobbySession
{
    uint16_t number = 0;
    SessionTerms terms;
    /// 0 to 4.
    uint8_t type = 0;
    bool closed = false;
    bool ipWarning = false;
    /// 0 for a free seat.
    SeatUserIds seats{};
    std::string note;
    std::string password;
    /// Seconds since 1970; 0 while the table is not running.
    int64_t openedAt = 0;

    int playerCount() const;
    bool hasFreeSeat() const { return playerCount() < kSeatCount; }
};

/// What the lobby knows of a game server's tables and players, kept current by its messages, and the order in which
/// the list shows the tables.
class LobbyTables
{
public:
    /// The order that puts the tables with a free seat first; 1 to 5 put one type first, 0 goes by number.
    static constexpr uint8_t kFreeSeatsFirst = 6;
    static constexpr uint8_t kTypeCount = 5;

    /// Keeps the records that it has. Gives whether any table reported its running time.
    bool add(const LobbyMsgInfo& info, int64_t now);
    /// Keeps a record that it has.
    void add(const LobbyPlayer& player);
    /// A new table is closed, with its creator in the first seat. False when the number is taken.
    bool add(const LobbyMsgSessionAdd& added, int64_t now);
    /// Null when there is no such table.
    LobbySession* find(uint16_t number);
    /// The first free seat takes the user. False when the table is full.
    static bool seat(LobbySession& session, uint16_t userNumber);
    /// False when the user had no seat there.
    static bool unseat(LobbySession& session, uint16_t userNumber);

    /// The numbers in the list's order, the empty slots last; a number without a table is an empty slot.
    std::vector<uint16_t> order(uint8_t sortMode) const;

    /// Even.
    uint16_t tableCount = 0;
    std::map<uint16_t, LobbyPlayer> players;
    std::map<uint16_t, LobbySession> sessions;
};
