#pragma once

#include "platform/engine/base/Geometry.h"

#include <chrono>
#include <string>

namespace ax {

/// The program's loop, and the hooks by which the game hears of its life and its window. One exists at a time.
class Application
{
public:
    /// Null while there is none.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Launches, runs frames until the window is closed or the director ends, and shuts down.
    /// Returns the exit status: 0, or 1 when the launch failed.
    int run();
    void setAnimationInterval(float seconds) { frameInterval_ = std::chrono::duration<float>(seconds); }
    /// Hands the address to the user's browser; false when it is refused or no opener starts.
    static bool openURL(const std::string& url);

    /// Called before the launch, to choose the `GLContextAttrs`.
    virtual void initGLContextAttrs() {}
    /// Gives the director its view and first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised, and restored.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationWindowUnfocused() {}
    virtual void applicationWindowFocused() {}
    virtual void applicationFilesDropped(int /*count*/, const char** /*paths*/) {}
    /// After every move and change of size.
    virtual void applicationWindowChanged(const Rect& /*windowRect*/) {}
    /// The first step of the director's shutdown.
    virtual void applicationWillExit() {}

private:
    void runFrames();

    std::chrono::duration<float> frameInterval_{1.f / 60};
};

} // namespace ax
