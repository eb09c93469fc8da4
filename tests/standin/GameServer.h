#pragma once

#include "rules/LobbyMsg.h"
#include "standin/SocketServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace standin {

class Members;

/// The game server: it signs members in, keeps the lobby's tables and tells every client of their changes. Tests may
/// add tables, make it refuse log-ins or fall silent, and read what it has heard. Safe from any thread.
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

    /// A table that is there before anyone comes; its seats hold user numbers of absent players.
    void addTable(const ListedSession& table);
    /// Log-ins are answered with this error from now on.
    void refuseLogins(uint32_t error, std::string text);
    /// Nothing more is sent, not even an answer to a probe, until it is told otherwise.
    void fallSilent(bool silent = true);
    /// Cuts every connection without a word.
    void dropClients();
    /// What the clients have sent so far, as game messages, oldest first.
    std::vector<std::string> heard() const;

private:
    struct Client
    {
        uint32_t prompt = 0;
        uint32_t memberId = 0;
        /// 0 until the member has been admitted.
        uint16_t userNumber = 0;
    };

    void greet(SocketServer::Client client);
    void receive(SocketServer::Client client, const std::string& frame);
    void logIn(SocketServer::Client client, const std::string& message);
    void enterLobby(SocketServer::Client client);
    void send(SocketServer::Client client, const std::string& message);

    LobbyMsgInfo lobbyInfo(const Client& caller) const;

    Members& members_;
    mutable std::recursive_mutex mutex_;
    std::map<SocketServer::Client, Client> clients_;
    std::map<uint16_t, ListedSession> tables_;
    std::optional<std::pair<uint32_t, std::string>> refusal_;
    bool silent_ = false;
    std::vector<std::string> heard_;
    SocketServer socket_;
};

} // namespace standin
