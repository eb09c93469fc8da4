#include "standin/GameServer.h"

#include "foundation/core/Frame.h"
#include "rules/LoginMsg.h"
#include "rules/MsgFields.h"
#include "standin/Members.h"

namespace standin {

namespace {

/// User numbers count from here, far below those of the computers.
constexpr uint16_t kFirstUserNumber = 0x11;
// The same for every client, so that a test can see it come back.
constexpr uint32_t kLoginPrompt = 0x1234;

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

GameServer::GameServer(Members& members, int port)
    : members_(members),
      socket_({.onOpen = [this](SocketServer::Client client) { greet(client); },
               .onText = [this](SocketServer::Client client, const std::string& frame) { receive(client, frame); },
               .onClose =
                   [this](SocketServer::Client client, int, const std::string&) {
                       const std::scoped_lock lock(mutex_);
                       clients_.erase(client);
                   }},
              port)
{
}

GameServer::~GameServer() = default;

void GameServer::addTable(const ListedSession& table)
{
    const std::scoped_lock lock(mutex_);
    tables_[table.number] = table;
}

void GameServer::refuseLogins(uint32_t error, std::string text)
{
    const std::scoped_lock lock(mutex_);
    refusal_.emplace(error, std::move(text));
}

void GameServer::fallSilent(bool silent)
{
    const std::scoped_lock lock(mutex_);
    silent_ = silent;
}

void GameServer::dropClients()
{
    const std::scoped_lock lock(mutex_);
    for (const auto& [client, state] : clients_)
        socket_.drop(client);
}

std::vector<std::string> GameServer::heard() const
{
    const std::scoped_lock lock(mutex_);
    return heard_;
}

void GameServer::greet(SocketServer::Client client)
{
    const std::scoped_lock lock(mutex_);
    clients_[client].prompt = kLoginPrompt;
    send(client, LoginMsgValue{MsgCode::LoginPrompt, clients_[client].prompt}.build());
}

void GameServer::receive(SocketServer::Client client, const std::string& frame)
{
    const UnwrappedFrame unwrapped = unwrapFrame(frame);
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
        enterLobby(client);
        break;
    default:
        break;
    }
}

void GameServer::logIn(SocketServer::Client client, const std::string& message)
{
    LoginMsgRequest request;
    Client& caller = clients_[client];
    if (!request.parse(message) || request.prompt != caller.prompt) {
        send(client,
             LoginMsgFail{.error = LoginError::Fatal, .text = "The request does not answer the prompt."}.build());
        return;
    }
    const std::optional<Member> signedIn = members_.findByKey(request.loginKey);
    if (refusal_ || !signedIn || signedIn->id != request.memberId) {
        const auto [error, text] = refusal_.value_or(std::pair{uint32_t(LoginError::ConnectFailed), "Not signed in."});
        send(client, LoginMsgFail{.error = LoginError{error}, .text = text}.build());
        return;
    }
    caller.memberId = signedIn->id;
    caller.userNumber = static_cast<uint16_t>(kFirstUserNumber + client);
    send(client, LoginMsgOk{.memberId = signedIn->id,
                            .userNumber = caller.userNumber,
                            .points = static_cast<uint32_t>(signedIn->points)}
                     .build());
}

void GameServer::enterLobby(SocketServer::Client client)
{
    if (clients_[client].userNumber != 0)
        send(client, lobbyInfo(clients_[client]).build());
}

LobbyMsgInfo GameServer::lobbyInfo(const Client& caller) const
{
    LobbyMsgInfo info = kLobbyRules;
    if (const std::optional<Member> member = members_.find(caller.memberId))
        info.points = static_cast<uint32_t>(member->points);
    for (const auto& [client, state] : clients_) {
        if (const std::optional<Member> member = members_.find(state.memberId); member && state.userNumber != 0)
            info.players.push_back({state.userNumber, member->id, static_cast<uint32_t>(member->role),
                                    static_cast<uint8_t>(member->level), member->account});
    }
    for (const auto& [number, table] : tables_)
        info.sessions.push_back(table);
    return info;
}

void GameServer::send(SocketServer::Client client, const std::string& message)
{
    if (!silent_)
        socket_.send(client, wrapFrame(message));
}

} // namespace standin
