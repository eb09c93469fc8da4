/*
 * Plays the game server over a socket: it greets each client with a prompt, checks the login that
 * answers it, and then keeps the lobby, the tables and who sits where. Frames arrive in receive,
 * which hands each message to the method for its code or to the sender's table, and replies leave
 * through send. One mutex guards this state: the calls from outside and the socket's callbacks
 * take it, and the helpers behind them expect it to be held. A table from addTable is a mere
 * listing until someone joins it, when openTable makes a Table of it.
 */
#include "standin/GameServer.h"

#include "foundation/core/Frame.h"
#include "rules/GameMsgOnline.h"
#include "rules/LoginMsg.h"
#include "rules/MsgFields.h"
#include "standin/Members.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace standin {

namespace {

/// User numbers count from here, far below those of the computers.
constexpr uint16_t kFirstUserNumber = 0x11;
// The same for every client, so that a test can see it come back.
constexpr uint32_t kLoginPrompt = 0x1234;

// Names no players, sessions or points, since lobbyInfo fills those in for each caller.
const LobbyMsgInfo kLobbyRules{.tableCount = GameServer::kTableSlots,
                               .noteAllowed = 1,
                               .passwordAllowed = 1,
                               .speedAllowed = 1,
                               .roundsAllowed = 1,
                               .diFactor = 10,
                               .taiFactor = 20,
                               .defaultSpeed = 1,
                               .defaultRounds = 1,
                               .stakes = {{100, 50}, {200, 100}, {500, 200}, {1000, 500}}};

} // namespace

// The callbacks capture this, so the object must stay where it is for as long as the socket lives.
GameServer::GameServer(Members& members, int port)
    : members_(members),
      socket_({.onOpen = [this](ClientId client) { greet(client); },
               .onText = [this](ClientId client, const std::string& frame) { receive(client, frame); },
               .onClose =
                   [this](ClientId client, int, const std::string&) {
                       const std::scoped_lock lock(mutex_);
                       clients_.erase(client);
                   }},
              port)
{
}

GameServer::~GameServer() = default;

// Replaces an earlier listing of the same number. Clients already in the lobby are not told; they
// see the table when they next enter the lobby.
void GameServer::addTable(const ListedSession& table)
{
    const std::scoped_lock lock(mutex_);
    listedTables_[table.number] = table;
}

void GameServer::setRules(const LobbyMsgInfo& rules)
{
    const std::scoped_lock lock(mutex_);
    rules_ = rules;
}

LobbyMsgInfo GameServer::defaultRules()
{
    return kLobbyRules;
}

// From here on a login is refused with this error even if its key is right. One that does not
// answer the prompt still gets the Fatal error, which logIn checks first.
void GameServer::refuseLogins(uint32_t error, std::string text)
{
    const std::scoped_lock lock(mutex_);
    refusal_.emplace(error, std::move(text));
}

// While silent, messages are still recorded and acted upon. What would have been sent meanwhile is
// dropped, not queued, so it does not follow when the silence ends.
void GameServer::fallSilent(bool silent)
{
    const std::scoped_lock lock(mutex_);
    silent_ = silent;
}

// Reaches those who are logged in, at a table or not, whereas tellLobby passes over those at a
// table.
void GameServer::tellEveryone(const std::string& message)
{
    const std::scoped_lock lock(mutex_);
    for (const auto& [client, state] : clients_) {
        if (state.userNumber != 0)
            send(client, message);
    }
}

void GameServer::dropClients()
{
    const std::scoped_lock lock(mutex_);
    // Relies on drop returning before onClose runs, because onClose takes the same mutex and
    // erases from the map being walked here.
    for (const auto& [client, state] : clients_)
        socket_.drop(client);
}

// A copy of the unwrapped messages in order of arrival, including those that the server went on to
// ignore.
std::vector<std::string> GameServer::heard() const
{
    const std::scoped_lock lock(mutex_);
    return heard_;
}

void GameServer::greet(ClientId client)
{
    const std::scoped_lock lock(mutex_);
    // Creates the client's entry. Its user number stays 0 until logIn succeeds, which is how the
    // other methods recognise a client that has not logged in.
    clients_[client].prompt = kLoginPrompt;
    send(client, LoginMsgValue{MsgCode::LoginPrompt, clients_[client].prompt}.build());
}

void GameServer::receive(ClientId client, const std::string& frame)
{
    const UnwrappedFrame unwrapped = unwrapFrame(frame);
    // A faulty frame gets no reply and is not recorded in heard_.
    if (unwrapped.fault != FrameFault::None)
        return;
    const std::string& message = unwrapped.payload;
    const std::scoped_lock lock(mutex_);
    heard_.push_back(message);
    switch (codeOf(message)) {
    case MsgCode::LoginRequest:
        logIn(client, message);
        break;
    case MsgCode::AliveProbe:
        send(client, wire::write(MsgCode::AliveCheck));
        break;
    case MsgCode::EnterLobby:
        // Leaving comes first, so that the lobby then described already shows the seat as free, or
        // the table as gone.
        leaveTable(client);
        enterLobby(client);
        break;
    case MsgCode::CreateSession:
        createTable(client, message);
        break;
    case MsgCode::JoinSession:
        if (LobbyMsgNumber join; join.parse(message))
            joinTable(client, join.number);
        break;
    case MsgCode::JoinAny:
        joinAnyTable(client);
        break;
    case MsgCode::Leave:
        leaveTable(client);
        break;
    case MsgCode::SessionInfo:
        if (LobbyMsgNumber asked; asked.parse(message))
            describeTable(client, asked.number);
        break;
    default:
        // Codes not handled above are left to the table, and are dropped when the sender sits at
        // none. A non-zero table must name an open one, or at() throws: joinTable sets it after
        // opening the table, and leaveTable clears it before erasing.
        if (const Client& sender = clients_[client]; sender.table != 0)
            tables_.at(sender.table)->receive(sender.userNumber, message);
        break;
    }
}

void GameServer::logIn(ClientId client, const std::string& message)
{
    LoginMsgRequest request;
    Client& caller = clients_[client];
    if (!request.parse(message) || request.prompt != caller.prompt) {
        send(client,
             LoginMsgFail{.error = LoginError::Fatal, .text = "The request does not answer the prompt."}.build());
        return;
    }
    // The key finds the member, but the member id in the request has to agree with it as well.
    const std::optional<Member> signedIn = members_.findByKey(request.loginKey);
    if (refusal_ || !signedIn || signedIn->id != request.memberId) {
        // A refusal set by refuseLogins takes precedence over the plain "Not signed in." answer.
        const auto [error, text] = refusal_.value_or(std::pair{uint32_t(LoginError::ConnectFailed), "Not signed in."});
        send(client, LoginMsgFail{.error = LoginError{error}, .text = text}.build());
        return;
    }
    caller.memberId = signedIn->id;
    // Client 3, for example, becomes user 0x14. The number is never 0 for small client ids, as 0
    // stands for not logged in.
    caller.userNumber = static_cast<uint16_t>(kFirstUserNumber + client);
    send(client, LoginMsgOk{.memberId = signedIn->id,
                            .userNumber = caller.userNumber,
                            .points = static_cast<uint32_t>(signedIn->points)}
                     .build());
}

void GameServer::enterLobby(ClientId client)
{
    if (clients_[client].userNumber != 0)
        send(client, lobbyInfo(clients_[client]).build());
}

// Builds the lobby as one caller sees it: the rules are copied, their players and sessions
// replaced, and the points taken from the caller's member record if there is one.
LobbyMsgInfo GameServer::lobbyInfo(const Client& caller) const
{
    LobbyMsgInfo info = rules_;
    info.players.clear();
    info.sessions.clear();
    if (const std::optional<Member> member = members_.find(caller.memberId))
        info.points = static_cast<uint32_t>(member->points);
    for (const auto& [client, state] : clients_) {
        if (const std::optional<Guest> guest = guestOf(state))
            info.players.push_back({guest->userNumber, guest->memberId, guest->roleId, 1, guest->nickname});
    }
    // An open table stands in for its listing, so that each number appears once. With 2 and 5
    // listed and 2 and 3 open, this adds 5, the next loop adds 2 and 3, and the sort gives 2, 3,
    // 5.
    for (const auto& [number, table] : listedTables_) {
        if (!tables_.contains(number))
            info.sessions.push_back(table);
    }
    for (const auto& [number, table] : tables_)
        info.sessions.push_back(table->listing());
    std::ranges::sort(info.sessions, {}, &ListedSession::number);
    return info;
}

// Empty for a client that has not logged in or whose member is not found, so callers also use it
// as that check. The record is looked up anew each time, which keeps points and role current.
std::optional<Guest> GameServer::guestOf(const Client& client) const
{
    const std::optional<Member> member = members_.find(client.memberId);
    if (!member || client.userNumber == 0)
        return std::nullopt;
    return Guest{.userNumber = client.userNumber,
                 .memberId = member->id,
                 .roleId = static_cast<uint16_t>(member->role),
                 .points = static_cast<uint64_t>(member->points),
                 .nickname = member->account};
}

void GameServer::createTable(ClientId client, const std::string& message)
{
    LobbyMsgCreate request;
    if (!request.parse(message) || clients_[client].userNumber == 0)
        return;
    const auto isFree = [this](uint16_t number) {
        return number >= 1 && number <= kTableSlots && !tables_.contains(number) && !listedTables_.contains(number);
    };
    uint16_t number = request.preferredNumber;
    // Keeps the preferred number if it is free, otherwise takes the lowest free one. With 0
    // preferred and tables 1 and 2 taken, the number goes 1, 2, 3 and the loop stops. If all are
    // taken it ends on the last slot, which the check below turns down.
    for (uint16_t candidate = 1; !isFree(number) && candidate <= kTableSlots; ++candidate)
        number = candidate;
    if (!isFree(number))
        return refuse(client, SessionError::Full);
    openTable({.number = number, .terms = request.terms, .password = request.password, .note = request.note});
    const Client& creator = clients_[client];
    // Announced before joinTable, because a client at a table no longer hears tellLobby; this way
    // the creator gets these messages too.
    tellLobby(LobbyMsgSessionAdd{.number = number, .terms = request.terms, .creator = creator.userNumber}.build());
    tellLobby(LobbyMsgNumber{MsgCode::SessionOpened, number}.build());
    if (!request.password.empty() || !request.note.empty())
        tellLobby(GameMsgTexts{MsgCode::SessionTexts, number, request.password, request.note}.build());
    joinTable(client, number);
}

Table& GameServer::openTable(const ListedSession& listing)
{
    // A Table knows its guests by user number, and these callbacks lead back to the client's
    // socket and the member's record. They take no lock themselves, so they count on mutex_ being
    // held when the table calls them.
    auto table = std::make_unique<Table>(
        listing, [this](uint16_t userNumber, const std::string& message) { sendToUser(userNumber, message); },
        [this](uint16_t userNumber, uint64_t points) {
            for (const auto& [client, state] : clients_) {
                if (state.userNumber == userNumber)
                    members_.update(state.memberId, [points](Member& member) { member.points = int64_t(points); });
            }
        });
    // Would replace an open table of the same number; both callers make sure first that there is
    // none.
    return *(tables_[listing.number] = std::move(table));
}

void GameServer::joinTable(ClientId client, uint16_t number)
{
    Client& joining = clients_[client];
    const std::optional<Guest> guest = guestOf(joining);
    if (!guest || joining.table != 0)
        return refuse(client, SessionError::SameSeat);
    // The first to join a listed table opens it. The listing stays in listedTables_, hidden by the
    // open table, until leaveTable removes both.
    if (!tables_.contains(number)) {
        const auto listed = listedTables_.find(number);
        if (listed == listedTables_.end())
            return refuse(client, SessionError::Closed);
        openTable(listed->second);
    }
    Table& table = *tables_.at(number);
    const ListedSession& listing = table.listing();
    // A seat holding 0 is free, since user numbers start above it.
    if (std::ranges::count(listing.seats, uint16_t{0}) == 0)
        return refuse(client, SessionError::Full);
    // Has to be read before seat is called, after which the table has a guest in any case.
    const bool master = !table.hasGuests();
    // Told first, so that the seating messages wait behind it.
    send(client, LobbyMsgSeated{.number = number,
                                .points = static_cast<uint32_t>(guest->points),
                                .type = static_cast<uint8_t>(listing.type + 1),
                                .terms = listing.terms,
                                .master = master,
                                .note = listing.note,
                                .password = listing.password}
                     .build());
    table.seat(*guest);
    // Set before tellLobby, so SeatTaken goes to those still in the lobby and not to the one who
    // has just sat down.
    joining.table = number;
    tellLobby(LobbyMsgSeat{MsgCode::SeatTaken, number, guest->userNumber}.build());
}

void GameServer::joinAnyTable(ClientId client)
{
    // Looks at open tables only. A listed table that nobody has joined yet is passed over, and if
    // no open table has room the answer is Full.
    for (const auto& [number, table] : tables_) {
        if (std::ranges::count(table->listing().seats, uint16_t{0}) > 0)
            return joinTable(client, number);
    }
    refuse(client, SessionError::Full);
}

void GameServer::leaveTable(ClientId client)
{
    Client& leaving = clients_[client];
    // Cleared before tellLobby, so the one leaving already counts as in the lobby and hears of the
    // freed seat too. A previous value of 0 means there was no table to leave.
    const uint16_t number = std::exchange(leaving.table, 0);
    if (number == 0 || !tables_.at(number)->leave(leaving.userNumber))
        return;
    tellLobby(LobbyMsgSeat{MsgCode::SeatFreed, number, leaving.userNumber}.build());
    // With the last guest gone, the listing goes along with the table, so one from addTable does
    // not reappear and its number can be used again.
    if (!tables_.at(number)->hasGuests()) {
        tables_.erase(number);
        listedTables_.erase(number);
        tellLobby(LobbyMsgNumber{MsgCode::SessionRemoved, number}.build());
    }
}

void GameServer::describeTable(ClientId client, uint16_t number)
{
    const auto listed = listedTables_.find(number);
    const auto played = tables_.find(number);
    // An unknown number is still answered, with nothing but the number filled in.
    if (played == tables_.end() && listed == listedTables_.end())
        return send(client, LobbySessionInfo{.sessionId = number}.build());
    // The open table's own listing is preferred to the one it was opened from. The time below is
    // in minutes and seconds: 125 seconds give 02:05.
    const ListedSession& table = played != tables_.end() ? played->second->listing() : listed->second;
    send(client, LobbySessionInfo{.sessionId = number,
                                  .joinable = 1,
                                  .base = table.terms.di,
                                  .tai = table.terms.tai,
                                  .wind = 11,
                                  .ipWarning = table.ipWarning,
                                  .speed = table.terms.speed,
                                  .rounds = table.terms.rounds,
                                  .tableKind = static_cast<uint8_t>(table.type + 1),
                                  .locked = static_cast<uint8_t>(!table.password.empty()),
                                  .time = fmt::format("{:02}:{:02}", table.secondsOpen / 60, table.secondsOpen % 60),
                                  .note = table.note}
                     .build());
}

// Sends the caller's current points with the error, or 0 when no member is found.
void GameServer::refuse(ClientId client, SessionError error)
{
    const std::optional<Member> member = members_.find(clients_[client].memberId);
    send(client, LobbyMsgError{.error = error, .points = member ? static_cast<uint32_t>(member->points) : 0}.build());
}

void GameServer::tellLobby(const std::string& message)
{
    for (const auto& [client, state] : clients_) {
        if (state.userNumber != 0 && state.table == 0)
            send(client, message);
    }
}

void GameServer::sendToUser(uint16_t userNumber, const std::string& message)
{
    for (const auto& [client, state] : clients_) {
        if (state.userNumber == userNumber)
            send(client, message);
    }
}

// The one way out to the socket, so the silence is checked here alone. Callers pass the bare
// message, and the frame is put around it here.
void GameServer::send(ClientId client, const std::string& message)
{
    if (!silent_)
        socket_.send(client, wrapFrame(message));
}

} // namespace standin
