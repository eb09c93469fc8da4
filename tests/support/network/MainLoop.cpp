/*
 * Drives the director by hand, stepping and napping by turns until a condition holds, so that
 * results from other threads are taken up on this one.
 */
#include "support/network/MainLoop.h"

#include "platform/engine/http/HttpClient.h"
#include "platform/engine/scene/Director.h"

#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

MainLoop::~MainLoop()
{
    ax::Director::getInstance()->shutDown();
}

void MainLoop::step()
{
    ax::Director::getInstance()->update(0);
}

void MainLoop::runUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The first step comes before the first test, so at least one frame runs.
    for (step(); !condition(); step()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("A condition never came true");
        std::this_thread::sleep_for(200us);
    }
}

void MainLoop::finishRequests()
{
    runUntil([] { return !ax::network::HttpClient::getInstance()->isBusy(); });
}
