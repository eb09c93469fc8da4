#include "standin/StandIn.h"

#include "standin/Broadcast.h"
#include "standin/Login.h"

namespace standin {

StandIn::StandIn(int port, int gamePort) : api(port), game({}, gamePort), settings{{"UB1", api.baseUrl()}}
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
}

} // namespace standin
