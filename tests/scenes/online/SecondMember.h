#pragma once

#include "rules/MsgCode.h"

#include <deque>
#include <string>

class Game;
class WSNetwork;

/// Another member at the stand-in's game server, signed in there over a connection of its own and spoken for by the
/// test, message by message.
class SecondMember
{
public:
    SecondMember(Game& game, int port);
    ~SecondMember();

    void send(const std::string& message);
    /// Waits for a message of that code; those before it are dropped.
    std::string await(MsgCode code);
    uint16_t userNumber() const { return userNumber_; }

private:
    Game& game_;
    WSNetwork* network_;
    std::deque<std::string> received_;
    uint16_t userNumber_ = 0;
};
