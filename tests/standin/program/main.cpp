// zelomar-standin [PORT]: the stand-in server as a program. It prints its base address and runs until it is told to
// stop.

#include "foundation/Configuration.h"
#include "foundation/core/NumberText.h"
#include "standin/Broadcast.h"
#include "standin/WebApi.h"

#include <csignal>
#include <iostream>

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
    standin::WebApi api(argc > 1 ? textToInt(argv[1]) : 0);
    standin::serveBroadcast(api);
    std::cout << "UB1=" << api.baseUrl() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
