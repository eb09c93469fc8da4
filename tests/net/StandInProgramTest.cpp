#include "support/standin_program/StandInProgram.h"
#include "app/App.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "standin/Members.h"
#include "support/foundation/FreshInstall.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using STATUS = WSNetwork::STATUS;

namespace {

TEST(StandInProgram, ServesTheWebApiAndTheGameServerOnLoopback)
{
    const StandInProgram program;
    ASSERT_THAT(program.settings(), testing::Contains(testing::Key("UB1")));
    ASSERT_THAT(program.gameServer(), testing::StartsWith("ws://127.0.0.1:"));

    FreshInstall install;
    MainLoop loop;
    MemberState::loginKey.clear();
    App::deviceId = "device";
    Configuration::set("UB1", program.settings().at("UB1"));
    HttpData::init();
    std::string reply;
    HttpData::loginAccount(standin::Members::kDemoAccount, standin::Members::kDemoPassword,
                           [&](bool, std::string_view body) { reply = body; });
    loop.finishRequests();
    EXPECT_THAT(reply, HasSubstr("<result code=\"100\""));

    WSNetwork::startup();
    std::vector<STATUS> statuses;
    WSNetwork* network = WSNetwork::acquire();
    network->connect(program.gameServer(), [&](WSNetwork*, STATUS status) { statuses.push_back(status); });
    loop.runUntil([&] { return !statuses.empty(); });
    EXPECT_TRUE(network->send("5e0\x01hello"));
    EXPECT_EQ(program.awaitHeard("5e0"), "5e0|hello");
    network->close();
    loop.runUntil([&] { return statuses.size() > 1; });
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN, STATUS::CLOSED));
    WSNetwork::shutdown();
}

} // namespace
