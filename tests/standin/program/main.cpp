// zelomar-standin [PORT [GAME_PORT]]: the stand-in server as a program, with its web API and its game server. It
// prints the settings that lead to it, as KEY=VALUE, the game server's address and the demo accounts, ends that with an
// empty line, and runs until it is told to stop. Meanwhile it prints each message that its game server hears, as
// "Heard: " and the message with '|' between its fields.

#include "foundation/Configuration.h"
#include "foundation/core/NumberText.h"
#include "standin/Login.h"
#include "standin/StandIn.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <iostream>

namespace {

void introduce(const standin::StandIn& server)
{
    using standin::Members;
    for (const auto& [key, value] : server.settings)
        std::cout << key << '=' << value << '\n';
    std::cout << "Game server: " << server.game.url() << '\n';
    std::cout << "Demo account: " << Members::kDemoAccount << ", password: " << Members::kDemoPassword << '\n'
              << "For a second player: " << Members::kSecondAccount << ", with the same password\n"
              << "For every offer and prompt of the online menu: " << Members::kShowcaseAccount
              << ", with the same password\n"
              << "Log-in code: " << standin::kDemoLoginCode << '\n'
              << std::endl;
}

/// Prints what has been heard since the last call; gives how many messages it has printed in all.
size_t tellHeard(const standin::GameServer& game, size_t told)
{
    const std::vector<std::string> heard = game.heard();
    for (size_t index = told; index < heard.size(); ++index) {
        std::string message = heard[index];
        std::ranges::replace(message, '\x01', '|');
        std::ranges::replace(message, '\n', ' ');
        std::cout << "Heard: " << message << '\n';
    }
    std::cout.flush();
    return heard.size();
}

} // namespace

int main(int argc, char** argv)
try {
    // Blocked before any thread starts, so that only `sigwait` receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (!Configuration::load())
        return 1;
    const auto port = [&](int index) { return argc > index ? textToInt(argv[index]) : 0; };
    const standin::StandIn server(port(1), port(2));
    introduce(server);

    constexpr timespec kTellEvery{.tv_sec = 0, .tv_nsec = 100'000'000};
    size_t told = 0;
    while (sigtimedwait(&stopSignals, nullptr, &kTellEvery) < 0)
        told = tellHeard(server.game, told);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
