#pragma once

#include "platform/engine/window/Application.h"

#include <string>

/// The application object: it opens the window, starts the services and the splash, and passes what happens to the
/// window on to the running scene.
class AppDelegate : public ax::Application
{
public:
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWindowUnfocused() override;
    void applicationWindowFocused() override;
    /// Stores the window's size half a second after the last change.
    void applicationWindowChanged(const ax::Rect& windowRect) override;
    void applicationWillExit() override;

    /// Why there is no window, with the address of a build for older graphics when the settings have one. They must
    /// have been read.
    static std::string noWindowMessage();
};
