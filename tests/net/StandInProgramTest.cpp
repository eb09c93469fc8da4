#include "app/App.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "platform/desktop/Process.h"
#include "standin/Members.h"
#include "support/display/ChildProcess.h"
#include "support/foundation/FreshInstall.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <regex>

using testing::ElementsAre;
using testing::HasSubstr;
using STATUS = WSNetwork::STATUS;

namespace {

/// What the program says before it serves: its lines up to the empty one.
struct Introduction
{
    std::map<std::string, std::string> settings;
    std::string gameServer;
};

Introduction readIntroduction(int output)
{
    const std::unique_ptr<FILE, decltype(&fclose)> stream(fdopen(output, "r"), fclose);
    const std::regex setting("([A-Z0-9_]+)=(.*)\n");
    const std::string gameServer = "Game server: ";
    Introduction introduction;
    char line[512];
    while (fgets(line, sizeof line, stream.get()) && line != std::string_view("\n")) {
        std::cmatch parts;
        if (std::regex_match(line, parts, setting))
            introduction.settings[parts[1]] = parts[2];
        else if (const std::string_view text(line); text.starts_with(gameServer))
            introduction.gameServer = text.substr(gameServer.size(), text.size() - gameServer.size() - 1);
    }
    return introduction;
}

TEST(StandInProgram, ServesTheWebApiAndTheGameServerOnLoopback)
{
    int output = -1;
    const pid_t program = startProcess({companionProgram("zelomar-standin")}, &output);
    const Introduction introduction = readIntroduction(output);
    ASSERT_THAT(introduction.settings, testing::Contains(testing::Key("UB1")));
    ASSERT_THAT(introduction.gameServer, testing::StartsWith("ws://127.0.0.1:"));

    FreshInstall install;
    MainLoop loop;
    MemberState::loginKey.clear();
    App::deviceId = "device";
    Configuration::set("UB1", introduction.settings.at("UB1"));
    HttpData::init();
    std::string reply;
    HttpData::loginAccount(standin::Members::kDemoAccount, standin::Members::kDemoPassword,
                           [&](bool, std::string_view body) { reply = body; });
    loop.finishRequests();
    EXPECT_THAT(reply, HasSubstr("<result code=\"100\""));

    WSNetwork::startup();
    std::vector<STATUS> statuses;
    WSNetwork* network = WSNetwork::acquire();
    network->connect(introduction.gameServer, [&](WSNetwork*, STATUS status) { statuses.push_back(status); });
    loop.runUntil([&] { return !statuses.empty(); });
    EXPECT_TRUE(network->send("5e0\x01hello"));
    network->close();
    loop.runUntil([&] { return statuses.size() > 1; });
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN, STATUS::CLOSED));
    WSNetwork::shutdown();

    stopProcess(program);
}

} // namespace
