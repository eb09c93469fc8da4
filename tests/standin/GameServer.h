#pragma once

#include "rules/LobbyMsg.h"
#include "standin/SocketServer.h"
#include "standin/Table.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace standin {

class Members;

/// The game server: it signs members in, keeps the lobby's tables, tells every client in the lobby of their changes,
/// and has the tables played by the offline rules. Tests may add tables, make it refuse log-ins or fall silent, and
/// read what it has heard. Safe from any thread.
class GameServer
{
public:
    /// The server's id in the server list.
    static constexpr int kServerId = 1;
    static constexpr uint16_t kTableSlots = 8;

    /// Port 0 takes a free one.
    explicit GameServer(Members& members, int port = 0);
    ~GameServer();

    int port() const { return socket_.port(); }
    std::string url() const { return socket_.url(); }

    /// A table that is there before anyone comes; its seats may hold user numbers of absent players.
    void addTable(const ListedSession& table);
    /// What the lobby allows and offers from the next visit on. The lists in it are ignored.
    void setRules(const LobbyMsgInfo& rules);
    static LobbyMsgInfo defaultRules();
    /// Log-ins are answered with this error from now on.
    void refuseLogins(uint32_t error, std::string text);
    /// Nothing more is sent, not even an answer to a probe, until it is told otherwise.
    void fallSilent(bool silent = true);
    /// Sends the message to every member who has signed in.
    void tellEveryone(const std::string& message);
    /// Cuts every connection without a word.
    void dropClients();
    /// What the clients have sent so far, as game messages, oldest first.
    std::vector<std::string> heard() const;

private:
    using ClientId = SocketServer::Client;

    struct Client
    {
        uint32_t prompt = 0;
        uint32_t memberId = 0;
        /// 0 until the member has been admitted.
        uint16_t userNumber = 0;
        /// 0 in the lobby.
        uint16_t table = 0;
    };

    void greet(ClientId client);
    void receive(ClientId client, const std::string& frame);
    void logIn(ClientId client, const std::string& message);
    void enterLobby(ClientId client);
    void createTable(ClientId client, const std::string& message);
    void joinTable(ClientId client, uint16_t number);
    void joinAnyTable(ClientId client);
    void leaveTable(ClientId client);
    void describeTable(ClientId client, uint16_t number);
    void refuse(ClientId client, SessionError error);
    Table& openTable(const ListedSession& listing);
    std::optional<Guest> guestOf(const Client& client) const;
    /// Every member who is in the lobby hears it.
    void tellLobby(const std::string& message);
    void send(ClientId client, const std::string& message);
    void sendToUser(uint16_t userNumber, const std::string& message);

    LobbyMsgInfo lobbyInfo(const Client& caller) const;

    Members& members_;
    mutable std::recursive_mutex mutex_;
    std::map<ClientId, Client> clients_;
    /// Tables that nobody plays at, as they were added.
    std::map<uint16_t, ListedSession> listedTables_;
    std::map<uint16_t, std::unique_ptr<Table>> tables_;
    LobbyMsgInfo rules_ = defaultRules();
    std::optional<std::pair<uint32_t, std::string>> refusal_;
    bool silent_ = false;
    std::vector<std::string> heard_;
    SocketServer socket_;
};

} // namespace standin
