/*
 * Starts the real program as a child process and handles it from outside, through the X server,
 * command-line tools and `/proc`. One X connection serves the object's whole life, for finding the
 * window, reading its pixels and moving or closing it, while `xdotool` gives the input. Nearly
 * everything goes through `window`, which waits for the window to appear and throws once the
 * program has ended. The exit status can be collected from the system only once, so it is kept in
 * `exitStatus_`, which the waiting, killing and destruction all consult.
 */
#include "support/program/RunningProgram.h"

#include "platform/desktop/Process.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/ChildProcess.h"

#include <fmt/format.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Five by five, so at most 25 pixels are sampled.
constexpr int kSamplesPerSide = 5;

} // namespace

// Polls the condition, which is tested before the clock, so one that already holds returns at
// once. Whatever the condition throws passes through; `window` relies on that to give up early.
void awaitCondition(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("A condition never came true");
        std::this_thread::sleep_for(5ms);
    }
}

struct RunningProgram::Connection
{
    // Xlib's default error handler ends the process. The one set here holds for the whole process
    // and swallows errors, so a failed question shows only in its empty result.
    Connection() : display(XOpenDisplay(nullptr))
    {
        if (!display)
            throw std::runtime_error("There is no display");
        // A window may go away between two questions about it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Connection() { XCloseDisplay(display); }

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    XWindowAttributes attributesOf(Window window) const
    {
        // Zeroed, so that a window that has gone away reads as 0 x 0 and unmapped.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        return attributes;
    }

    // Reads the process id that the window's program has set on it, or 0 when there is none.
    pid_t ownerOf(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data);
        // Xlib hands out 32-bit properties as an array of `long`, even where a `long` has 64 bits.
        const pid_t owner = data && count == 1 ? static_cast<pid_t>(*reinterpret_cast<long*>(data)) : 0;
        XFree(data);
        return owner;
    }

    /// 0 while the process shows none.
    Window windowOf(pid_t process) const
    {
        Window root = 0;
        Window parent = 0;
        Window* windows = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
        // Only direct children of the root are looked at. A window must also be viewable, so one
        // that is created but not yet shown does not count.
        const Window* found = std::find_if(windows, windows + count, [&](Window window) {
            return ownerOf(window) == process && attributesOf(window).map_state == IsViewable;
        });
        // `found` points into the list, so the id is copied out before the list is freed.
        const Window window = found != windows + count ? *found : 0;
        XFree(windows);
        return window;
    }

    Display* const display;
};

RunningProgram::RunningProgram(std::vector<std::string> arguments, std::string program)
    : connection_(std::make_unique<Connection>())
{
    arguments.insert(arguments.begin(), program.empty() ? companionProgram("zelomar") : std::move(program));
    // In a sanitizer build the leak checker's tracer has crashed at the exit of the windowed program, while its drawing
    // threads end; leaks are looked for by the tests that run the game inside their own process.
    const char* options = std::getenv("ASAN_OPTIONS");
    // The child inherits the environment as it is at its start, so this has to stand until
    // `startProcess` has returned. The option is appended to keep the caller's others:
    // "verbosity=1" becomes "verbosity=1:detect_leaks=0".
    const ScopedEnvironment noLeakCheck("ASAN_OPTIONS", std::string(options ? options : "") + ":detect_leaks=0");
    process_ = startProcess(std::move(arguments));
}

RunningProgram::~RunningProgram()
{
    // A program that has ended is already reaped, and its process id may belong to another by now.
    if (!exitStatus())
        stopProcess(process_);
}

// The first id found is kept and not looked up again. The exit is checked before it, even when the
// id is known, so that a dead program fails at once and not after the full wait.
unsigned long RunningProgram::window()
{
    awaitCondition([this] {
        if (exitStatus())
            throw std::runtime_error("The program has ended");
        return window_ || (window_ = connection_->windowOf(process_));
    });
    return window_;
}

ax::Size RunningProgram::windowSize()
{
    const XWindowAttributes attributes = connection_->attributesOf(window());
    return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

void RunningProgram::resizeWindow(int width, int height)
{
    XResizeWindow(connection_->display, window(), width, height);
    // Xlib buffers requests, and this one might otherwise stay unsent until a later call. The
    // window may still have its old size on return.
    XFlush(connection_->display);
}

void RunningProgram::moveWindow(int x, int y)
{
    XMoveWindow(connection_->display, window(), x, y);
    XFlush(connection_->display);
}

// Asks the program to close, as a window manager does for the close button. It returns before the
// program has reacted; `awaitExit` waits for the end.
void RunningProgram::closeWindow()
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window();
    event.xclient.message_type = connection_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(connection_->atom("WM_DELETE_WINDOW"));
    XSendEvent(connection_->display, window(), False, NoEventMask, &event);
    XFlush(connection_->display);
}

std::vector<uint32_t> RunningProgram::samplePixels()
{
    const XWindowAttributes size = connection_->attributesOf(window());
    std::vector<uint32_t> pixels;
    for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; ++i) {
        // The samples keep off the edges. In a 1280 x 720 window, i = 7 is column 2 of row 1, at x
        // = 1280 * 3 / 6 = 640 and y = 720 * 2 / 6 = 240.
        const int x = size.width * (i % kSamplesPerSide + 1) / (kSamplesPerSide + 1);
        const int y = size.height * (i / kSamplesPerSide + 1) / (kSamplesPerSide + 1);
        if (const std::optional<uint32_t> pixel = pixelAt(x, y))
            pixels.push_back(*pixel);
    }
    return pixels;
}

// Matches the inodes of the process's open sockets against the kernel's tables, which list the
// sockets of the whole network namespace. Sockets of other families, such as Unix ones, are in
// none of these tables and do not count.
int RunningProgram::internetSockets() const
{
    const std::filesystem::path process = "/proc/" + std::to_string(process_);
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(process / "fd", error)) {
        // Such as "socket:[12345]".
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.starts_with("socket:["))
            sockets.insert(target.substr(8, target.size() - 9));
    }
    int count = 0;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        std::ifstream lines(process / "net" / table);
        std::string line;
        // The first line holds the column titles.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string inode;
            // Each read overwrites the last, which leaves the tenth column, the inode.
            for (int column = 0; column < 10; ++column)
                fields >> inode;
            count += static_cast<int>(sockets.contains(inode));
        }
    }
    return count;
}

std::optional<uint32_t> RunningProgram::pixelAt(int x, int y)
{
    XImage* image = XGetImage(connection_->display, window(), x, y, 1, 1, AllPlanes, ZPixmap);
    // The server gives no image for a point outside the window, for instance.
    if (!image)
        return std::nullopt;
    // Keeps the 24 colour bits, so 0xFF112233 becomes 0x112233.
    const uint32_t pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

std::string RunningProgram::windowId()
{
    return std::to_string(window());
}

void RunningProgram::awaitPixel(WindowPoint point, const std::function<bool(uint32_t)>& look)
{
    const auto shows = [&] {
        const std::optional<uint32_t> pixel = pixelAt(point.x, point.y);
        return pixel && look(*pixel);
    };
    try {
        awaitCondition(shows);
    } catch (const std::runtime_error&) {
        // If the program has ended, `pixelAt` throws here again and its message reaches the test
        // instead. A pixel that cannot be read is given as 000000.
        throw std::runtime_error(fmt::format("({}, {}) never took its look; it is {:06X}", point.x, point.y,
                                             pixelAt(point.x, point.y).value_or(0)));
    }
}

void RunningProgram::click(WindowPoint point)
{
    // The point is relative to the window, and button 1 is the left one. The click goes to
    // whatever lies under the pointer.
    runProgram({"xdotool", "mousemove", "--window", windowId(), std::to_string(point.x), std::to_string(point.y),
                "click", "1"});
}

void RunningProgram::press(const std::string& key)
{
    // Keys go by their X names, such as "BackSpace".
    runProgram({"xdotool", "key", "--window", windowId(), key});
}

void RunningProgram::type(const std::string& text)
{
    runProgram({"xdotool", "type", "--window", windowId(), text});
}

void RunningProgram::screenshot(const std::string& name)
{
    std::filesystem::create_directories(ZELOMAR_SCREENS_DIR);
    runProgram({"import", "-window", windowId(), std::string(ZELOMAR_SCREENS_DIR) + "/" + name + ".png"});
}

void RunningProgram::awaitPicture()
{
    // One sample that is not black is enough.
    awaitCondition([this] { return std::ranges::any_of(samplePixels(), [](uint32_t pixel) { return pixel != 0; }); });
}

void RunningProgram::kill()
{
    if (exitStatus())
        return;
    ::kill(process_, SIGKILL);
    // Reaps the child, so that it does not stay behind as a zombie. The status set next keeps
    // `exitStatus` from waiting for it again.
    waitpid(process_, nullptr, 0);
    exitStatus_ = -1;
}

int64_t RunningProgram::residentBytes() const
{
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Such as "VmRSS:     260360 kB".
        if (line.starts_with("VmRSS:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

// Asks without blocking and gives nothing while the program runs. An exit with code 3 gives 3, and
// an end by a signal gives -1.
std::optional<int> RunningProgram::exitStatus()
{
    if (int status = 0; !exitStatus_ && waitpid(process_, &status, WNOHANG) == process_)
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitStatus_;
}

int RunningProgram::awaitExit()
{
    awaitCondition([this] { return exitStatus().has_value(); });
    return *exitStatus_;
}
