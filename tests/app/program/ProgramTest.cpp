// The real program, on a display and with a writable folder of its own.

#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/program/RunningProgram.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

constexpr char kSettingsFile[] = "zelomar-mahjong/ZelKiv.conf";

/// A loopback port that every web request of the programs started meanwhile is sent to, as to a proxy.
class ProxyTrap
{
public:
    // Non-blocking, so that wasCalled() returns at once when nobody has connected. Close-on-exec
    // keeps the socket out of the programs that the tests start.
    ProxyTrap() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        // Port 0 lets the system choose a free port; getsockname() then writes the chosen one back
        // into the address for the proxy's URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 8) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("No loopback port for the proxy");
        const std::string proxy = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            variables_.emplace_back(std::make_unique<ScopedEnvironment>(name, proxy));
        // An empty exception list, so that a setting from outside cannot let some hosts go round
        // the proxy.
        variables_.emplace_back(std::make_unique<ScopedEnvironment>("no_proxy", ""));
        variables_.emplace_back(std::make_unique<ScopedEnvironment>("NO_PROXY", ""));
    }
    ~ProxyTrap() { close(socket_); }

    bool wasCalled() const
    {
        // The system completes connections up to the backlog on its own, so a call made earlier is
        // still found here. Each check takes one connection out of the queue.
        const int connection = accept(socket_, nullptr, nullptr);
        if (connection >= 0)
            close(connection);
        return connection >= 0;
    }

private:
    int socket_;
    std::vector<std::unique_ptr<ScopedEnvironment>> variables_;
};

class Program : public testing::Test
{
protected:
    std::string settings() const
    {
        const ax::FileUtils::Probing probing;
        return ax::FileUtils::getInstance()->getStringFromFile(home.path(kSettingsFile));
    }

    /// Presses Enter in the box of that title until the program has ended.
    static int dismissBox(RunningProgram& program, const std::string& title)
    {
        // The box may not be up yet, so the search and the key press are repeated until the
        // program has ended. The short sleep gives the box time to receive the focus, and window 0
        // sends the key to whichever window has it.
        awaitCondition([&] {
            runProgram({"xdotool", "search", "--onlyvisible", "--name", title, "windowfocus", "%1", "sleep", "0.2",
                        "key", "--window", "0", "Return"});
            return program.exitStatus().has_value();
        });
        return program.awaitExit();
    }

    /// What the program tells on the terminal when it has no display to show boxes on, and how it ends.
    static std::string runWithoutDisplay()
    {
        // The program's path follows the script and so becomes its $0. Error output is merged into
        // the text, and the exit status is written as a last line, because the shell itself ends
        // with the status of echo.
        return runProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "sh", "-c",
                           "\"$0\" 2>&1; echo \"ended with $?\"", companionProgram("zelomar")})
            .value_or("");
    }

    TempFolder home;

private:
    // Needs the folder's path, so the folder has to be declared above it.
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment locale_{"LC_ALL", "C.UTF-8"};
    ScopedEnvironment language_{"LANGUAGE", ""};
    // Keeps GTK's settings in memory, away from those of the user who runs the tests.
    ScopedEnvironment gtkSettings_{"GSETTINGS_BACKEND", "memory"};
};

} // namespace

TEST_F(Program, AFirstStartShowsTheSplashAndThenAnotherSceneWithoutGoingOnline)
{
    const VirtualDisplay display(1920, 1200);
    // Set up before the program starts, because a process gets its environment at its start.
    const ProxyTrap proxy;
    RunningProgram program;
    EXPECT_EQ(program.windowSize(), ax::Size(1280, 720));
    int sockets = 0;
    program.awaitPicture();
    const uint32_t splashCorner = program.samplePixels().front();
    awaitCondition([&] {
        // Added up over all rounds, so a socket that was open in just one of them still counts.
        // The proxy covers connections that come and go between two rounds.
        sockets += program.internetSockets();
        return program.samplePixels().front() != splashCorner;
    });
    EXPECT_EQ(sockets, 0);
    EXPECT_FALSE(proxy.wasCalled());

    program.closeWindow();
    EXPECT_EQ(program.awaitExit(), 0);
}

TEST_F(Program, ClosingTheWindowAtOnceEndsItCleanly)
{
    const VirtualDisplay display;
    RunningProgram program;
    program.closeWindow();
    EXPECT_EQ(program.awaitExit(), 0);
    EXPECT_FALSE(ax::FileUtils::getInstance()->isDirectoryExist(home.path("zelomar-mahjong/s100")));
}

TEST_F(Program, ASecondCopyOnlySaysSoUnlessItIsAllowed)
{
    const VirtualDisplay display;
    RunningProgram first;
    // Makes sure that the first copy is really running before the second one looks for it.
    first.awaitPicture();

    RunningProgram second;
    EXPECT_EQ(dismissBox(second, "^Zelomar Mahjong$"), 0);
    // Even without a display the answer is the running copy and not the missing window, so that
    // check comes first.
    EXPECT_THAT(runWithoutDisplay(),
                testing::AllOf(testing::HasSubstr("Zelomar Mahjong: The game is already running. To restart it, "
                                                  "please make sure that the game started before has been closed "
                                                  "completely."),
                               testing::EndsWith("ended with 0\n")));
    RunningProgram third({"/multiapp"});
    EXPECT_EQ(third.windowSize(), ax::Size(1280, 720));
    EXPECT_FALSE(first.exitStatus());
}

TEST_F(Program, TheWindowOpensAtTheStoredSizeAndStoresANewOne)
{
    const VirtualDisplay display(1920, 1200);
    home.write(kSettingsFile, "Width=1200\nHeight=800");
    RunningProgram program;
    // The stored height stays and the width follows from it: 800 * 16 / 9 = 1422.2, cut to 1422.
    EXPECT_EQ(program.windowSize(), ax::Size(1422, 800));

    program.awaitPicture();
    program.resizeWindow(1600, 900);
    // The file is written some time after the last change of size, so its content is awaited
    // rather than read once.
    awaitCondition([this] { return settings() == "Width=1600\nHeight=900\nFullScreen=0"; });
}

TEST_F(Program, WithoutAWindowItSaysWhyAndForgetsTheStoredSize)
{
    home.write(kSettingsFile, "Width=1000");
    EXPECT_THAT(runWithoutDisplay(),
                testing::AllOf(testing::HasSubstr("Error launch application: Your display adapter does not support "
                                                  "OpenGL ES 3.0, or its driver is not installed correctly."),
                               testing::EndsWith("ended with 1\n")));
    // With the file gone, the next start cannot fail on the same stored size.
    EXPECT_FALSE(std::filesystem::exists(home.path(kSettingsFile)));
}

TEST_F(Program, ItRefusesAScreenThatIsTooSmallForAStoredWindow)
{
    // Even the smallest window, 800 by 450, is higher than this display's 400.
    const VirtualDisplay display(1024, 400);
    home.write(kSettingsFile, "Width=800");
    RunningProgram program;
    EXPECT_EQ(dismissBox(program, "^Zelomar Mahjong$"), 1);
}

TEST_F(Program, AFirstStartOffersTheTermsOnTheirOwnPageInsideTheirDialog)
{
    const VirtualDisplay display(1920, 1200);
    RunningProgram program({"/l=2"});
    // The page's own paper, which only the web view draws, in the middle of the terms dialog.
    const auto isPaper = [](std::optional<uint32_t> pixel) {
        // Allows each colour channel to be 3 off, so red passes from 248 to 254. The 3 is added on
        // both sides because a subtraction of unsigned values could wrap round below zero.
        const auto near = [](uint32_t value, uint32_t expected) {
            return value + 3 >= expected && value <= expected + 3;
        };
        return pixel && near(*pixel >> 16, 0xFB) && near(*pixel >> 8 & 0xFF, 0xF7) && near(*pixel & 0xFF, 0xEC);
    };
    // Two points far apart have to show the paper, and a pixel that cannot be read counts as not
    // there yet.
    awaitCondition([&] { return isPaper(program.pixelAt(640, 450)) && isPaper(program.pixelAt(1000, 530)); });
    const std::string shot = std::string(ZELOMAR_SCREENS_DIR) + "/real-window-terms.png";
    std::filesystem::create_directories(ZELOMAR_SCREENS_DIR);
    EXPECT_TRUE(runProgram({"import", "-window", program.windowId(), shot}).has_value());
    EXPECT_TRUE(std::filesystem::exists(shot));

    program.closeWindow();
    EXPECT_EQ(program.awaitExit(), 0);
}
