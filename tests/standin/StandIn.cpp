#include "standin/StandIn.h"

#include "standin/Broadcast.h"
#include "standin/Coins.h"
#include "standin/Leaderboards.h"
#include "standin/Login.h"
#include "standin/News.h"
#include "standin/Profile.h"
#include "standin/Service.h"
#include "standin/Transfer.h"

#include <fmt/format.h>

namespace standin {

namespace {

// The second style of button, with the one of bamboo on it.
constexpr int kServerLook = 0x0111;
constexpr const char* kServerInfo = "Loopback";

} // namespace

StandIn::StandIn(int port, int gamePort) : api(port), game(members, gamePort), settings{{"UB1", api.baseUrl()}}
{
    setUpServices();
}

StandIn::~StandIn()
{
    // No call may reach a service that is already gone.
    api.server().stop();
}

void StandIn::setUpServices()
{
    serveBroadcast(api);
    serveLogin(*this);
    api.answer("U16", resultXml(fmt::format(R"(<server id="{}" type="{}" port="{}" full="false">)"
                                            "<host>127.0.0.1</host><info>{}</info></server>",
                                            GameServer::kServerId, kServerLook, game.port(), kServerInfo)));
    serveTransfer(api);
    serveNews(api);
    serveLeaderboards(api);
    serveProfile(api, members);
    serveCoins(*this);
    serveService(api, members);
}

} // namespace standin
