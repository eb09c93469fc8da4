/*
 * Turns the lobby's messages into records keyed by table and user number, and works out from them
 * the order of the list. Values from a message are brought into range once, on their way in, so
 * that later code can use levels, roles and types as they are. Seats hold user numbers, with 0 for
 * a free one, and seat(), unseat() and playerCount() all rest on that. The caller gives the time,
 * from which start times are computed.
 */
#include "scenes/LobbyTables.h"

#include "app/App.h"

#include <algorithm>

namespace {

constexpr uint8_t kHighestLevel = 21;
constexpr uint8_t kLastType = LobbyTables::kTypeCount - 1;

LobbyPlayer listedPlayer(LobbyPlayer player)
{
    player.level = std::clamp<uint8_t>(player.level, 1, kHighestLevel);
    player.roleId = static_cast<uint32_t>(App::normalizeRoleId(static_cast<int>(player.roleId)));
    return player;
}

LobbySession listedSession(const ListedSession& listed, int64_t now)
{
    // A running time becomes a start time: 90 seconds open at 1000 gives 910. A table that reports
    // 0 seconds is not running and keeps 0.
    return {.number = listed.number,
            .terms = listed.terms,
            .type = std::min(listed.type, kLastType),
            .closed = listed.closed != 0,
            .ipWarning = listed.ipWarning != 0,
            .seats = listed.seats,
            .note = listed.note,
            .password = listed.password,
            .openedAt = listed.secondsOpen != 0 ? now - listed.secondsOpen : 0};
}

} // namespace

int LobbySession::playerCount() const
{
    return static_cast<int>(std::ranges::count_if(seats, [](uint16_t user) { return user != 0; }));
}

bool LobbyTables::add(const LobbyMsgInfo& info, int64_t now)
{
    // Clearing the lowest bit turns 7 into 6. It also keeps the count below 65535, at which the
    // 16-bit loops in order() would never end.
    tableCount = info.tableCount & ~1u;
    for (const LobbyPlayer& player : info.players)
        add(player);
    bool running = false;
    for (const ListedSession& listed : info.sessions) {
        sessions.try_emplace(listed.number, listedSession(listed, now));
        // Counts a table even when its older record was kept.
        running = running || listed.secondsOpen != 0;
    }
    return running;
}

void LobbyTables::add(const LobbyPlayer& player)
{
    players.try_emplace(player.userNumber, listedPlayer(player));
}

bool LobbyTables::add(const LobbyMsgSessionAdd& added, int64_t now)
{
    return sessions
        .try_emplace(added.number, LobbySession{.number = added.number,
                                                .terms = added.terms,
                                                .type = std::min(added.type, kLastType),
                                                .closed = true,
                                                .seats = {added.creator, 0, 0, 0},
                                                .openedAt = now})
        .second;
}

LobbySession* LobbyTables::find(uint16_t number)
{
    const auto found = sessions.find(number);
    return found == sessions.end() ? nullptr : &found->second;
}

bool LobbyTables::seat(LobbySession& session, uint16_t userNumber)
{
    const auto free = std::ranges::find(session.seats, uint16_t{0});
    if (free == session.seats.end())
        return false;
    *free = userNumber;
    return true;
}

bool LobbyTables::unseat(LobbySession& session, uint16_t userNumber)
{
    const auto taken = std::ranges::find(session.seats, userNumber);
    // Without the test for 0, a free seat would match and count as one given up.
    if (userNumber == 0 || taken == session.seats.end())
        return false;
    *taken = 0;
    return true;
}

std::vector<uint16_t> LobbyTables::order(uint8_t sortMode) const
{
    std::vector<uint16_t> rows;
    const auto listWhere = [&](auto&& keep) {
        for (const auto& [number, session] : sessions) {
            if (keep(session))
                rows.push_back(number);
        }
    };
    // Goes by slot alone, so a session numbered above tableCount is not listed. The other orders
    // list the sessions first, whatever their numbers.
    if (sortMode == 0) {
        for (uint16_t number = 1; number <= tableCount; ++number)
            rows.push_back(number);
        return rows;
    }
    if (sortMode == kFreeSeatsFirst) {
        listWhere([](const LobbySession& session) { return session.hasFreeSeat(); });
        listWhere([](const LobbySession& session) { return !session.hasFreeSeat(); });
    } else {
        for (uint8_t step = 0; step < kTypeCount; ++step) {
            // The types follow in a circle from the chosen one: mode 4 gives 3, 4, 0, 1, 2.
            const auto type = static_cast<uint8_t>((sortMode - 1 + step) % kTypeCount);
            listWhere([type](const LobbySession& session) { return session.type == type; });
        }
    }
    for (uint16_t number = 1; number <= tableCount; ++number) {
        if (!sessions.contains(number))
            rows.push_back(number);
    }
    return rows;
}
