#pragma once

#include "standin/GameServer.h"
#include "standin/Members.h"
#include "standin/Referrals.h"
#include "standin/WebApi.h"

namespace standin {

/// The whole stand-in server with all its services, as the program and the journeys run it. The `Configuration` must
/// be loaded.
class StandIn
{
public:
    /// The ports are the web API's and the game server's; 0 takes a free one.
    explicit StandIn(int port = 0, int gamePort = 0);
    ~StandIn();

    Members members;
    WebApi api;
    /// Its address is in the server list.
    GameServer game;
    Referrals referrals{api, members};
    /// The client's settings that lead to this server, such as "UB1".
    Fields settings;

private:
    void setUpServices();
};

} // namespace standin
