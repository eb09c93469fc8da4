#pragma once

#include "standin/SocketServer.h"
#include "support/play/TableDriver.h"

#include <mutex>

/// An online table whose server is the test: it says what the test scripts and notes what it hears.
class OnlineTable : public testing::Test
{
protected:
    // By view seat. The player sits south, so the left one is east.
    static constexpr uint16_t kOwn = 1;
    static constexpr uint16_t kRight = 2;
    static constexpr uint16_t kTop = 0xFF02;
    static constexpr uint16_t kLeft = 4;
    static constexpr uint32_t kEscapePoints = 500;

    OnlineTable();

    static std::array<TablePlayer, kSeatCount> players();
    /// A hand under way, with these concealed tiles for the player and the left one as dealer.
    static GameMsgSeats handUnderWay(std::string_view ownTiles);
    /// The result of a hand that the left one won on the player's discard, with ten seconds to answer.
    static GameMsgResult leftWinsOnTheOwnDiscard();
    /// The fields joined as in a message.
    static std::string fields(std::initializer_list<std::string_view> parts);

    /// Hands the message to the table and waits until it is played out, or waits for the player.
    void receive(const std::string& message);
    void receive(const auto& record) { receive(record.build()); }
    void promptDiscard(uint16_t serial = 7, uint8_t seconds = 10);
    /// Goes by the socket and the scene's pump.
    void sendFromServer(const std::string& message);
    /// Goes as `sendFromServer` does, and waits until the scene's pump has taken it, or the table has been left, so
    /// that the table meets it before whatever the test does next, however slowly the socket runs.
    void sendThroughPump(const std::string& message, standin::SocketServer::Client connection = 1);

    /// All that the game has sent since the last call.
    std::vector<std::string> takeSent();
    std::string awaitSent(MsgCode code);
    /// Waits for the table's next plain toast, and for its end.
    std::string takeNotice();
    Kivhall& table() { return player.table(); }

private:
    bool hasHeard(const std::function<bool(const std::string&)>& matches);

    std::mutex mutex_;
    std::vector<std::string> heard_;
    uint32_t checks_ = 0;

protected:
    Game game;
    TableDriver player{game};
    standin::SocketServer server;
};
