#pragma once

#include <functional>

/// The engine's frames without a window, for tests of what other threads hand to the main one. At its end it shuts
/// the director down, which drops the requests still under way.
class MainLoop
{
public:
    MainLoop() = default;
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    void step();
    /// Throws, which fails the test, when the condition has not come true after a minute.
    void runUntil(const std::function<bool()>& condition);
    /// Until every HTTP request has been answered.
    void finishRequests();
};
