#pragma once

#include "platform/engine/base/Geometry.h"
#include "support/desktop/ScopedEnvironment.h"

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Counted in pixels from a window's top left.
struct WindowPoint
{
    int x;
    int y;
};

/// What the programs that a test starts run in: the C locale with UTF-8, no preferred languages and no sound device.
struct ProgramEnvironment
{
    ScopedEnvironment locale{"LC_ALL", "C.UTF-8"};
    ScopedEnvironment language{"LANGUAGE", ""};
    ScopedEnvironment sound{"ALSOFT_DRIVERS", "null"};
};

/// Waits in real time, and throws when the condition has not come true within two minutes.
void awaitCondition(const std::function<bool()>& condition);

/// The game's real program on the present display, seen and worked from outside, as a window manager would.
class RunningProgram
{
public:
    /// Without a program, the game that was built beside the test.
    explicit RunningProgram(std::vector<std::string> arguments = {}, std::string program = {});
    /// Kills a program that is still running.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Each of these first waits for the program's window.
    ax::Size windowSize();
    void resizeWindow(int width, int height);
    /// Its top left, on the display.
    void moveWindow(int x, int y);
    /// As the window's close button does.
    void closeWindow();
    /// A few pixels from all over the window, as 0xRRGGBB.
    std::vector<uint32_t> samplePixels();
    /// As 0xRRGGBB; nothing while the window cannot be read.
    std::optional<uint32_t> pixelAt(int x, int y);
    /// For tools that work the window from outside, such as xdotool.
    std::string windowId();
    /// Waits, as `awaitCondition` does, until the pixel passes the test; says which it was and what it is otherwise.
    void awaitPixel(WindowPoint point, const std::function<bool(uint32_t)>& look);

    // As a player would, through xdotool: the mouse goes there first.
    void click(WindowPoint point);
    /// Keys by their X names, such as "Return" or "Escape".
    void press(const std::string& key);
    void type(const std::string& text);
    /// Into the screenshots' folder, as NAME.png.
    void screenshot(const std::string& name);
    /// Waits until the window shows more than black.
    void awaitPicture();

    /// Its TCP and UDP sockets that are open now, listening or connected.
    int internetSockets() const;

    /// Ends it at once with SIGKILL, as a crash would: it does nothing more, not even its clean-up, and is reaped.
    void kill();
    /// Its resident memory, in bytes; 0 once it has ended.
    int64_t residentBytes() const;

    /// Nothing while it runs; -1 when a signal has ended it.
    std::optional<int> exitStatus();
    int awaitExit();

private:
    struct Connection;

    unsigned long window();

    std::unique_ptr<Connection> connection_;
    pid_t process_ = 0;
    unsigned long window_ = 0;
    std::optional<int> exitStatus_;
};
