// The real program at the offline menu, in a real window, worked from outside with xdotool as a player would.

#include "platform/desktop/Process.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/program/RunningProgram.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

struct Point
{
    int x;
    int y;
};

// Places in the window, counted from its top left; the window has the design's size.
/// Left of the suggested name, which stands in the middle.
constexpr Point kNicknameField{300, 360};
constexpr Point kNicknameOk{805, 481};
/// The red character on the start button's tiles.
constexpr Point kStartButton{555, 400};
constexpr Point kStartClick{555, 460};
constexpr Point kFelt{640, 300};
/// Of the claim bar, which stands above the hand; without it the felt is there.
constexpr Point kPass{1110, 476};
constexpr Point kLeaveOk{790, 604};
/// Seconds at the table; every player has had a turn by then.
constexpr int kTurns = 40;

constexpr int red(uint32_t pixel)
{
    return static_cast<int>(pixel >> 16 & 0xFF);
}
constexpr int green(uint32_t pixel)
{
    return static_cast<int>(pixel >> 8 & 0xFF);
}
constexpr int blue(uint32_t pixel)
{
    return static_cast<int>(pixel & 0xFF);
}

bool isWhite(uint32_t pixel)
{
    return red(pixel) > 0xE8 && green(pixel) > 0xE8 && blue(pixel) > 0xE8;
}

bool isVermilion(uint32_t pixel)
{
    return red(pixel) > 0xA0 && green(pixel) < 0x50 && blue(pixel) < 0x50;
}

bool isFelt(uint32_t pixel)
{
    return green(pixel) > 0x50 && red(pixel) < 0x40 && blue(pixel) < 0x60;
}

class OfflineProgram : public testing::Test
{
protected:
    bool shows(RunningProgram& program, Point point, bool (*look)(uint32_t))
    {
        const std::optional<uint32_t> pixel = program.pixelAt(point.x, point.y);
        return pixel && look(*pixel);
    }

    void awaitLook(RunningProgram& program, Point point, bool (*look)(uint32_t))
    {
        try {
            awaitCondition([&] { return shows(program, point, look); });
        } catch (const std::runtime_error&) {
            const std::optional<uint32_t> pixel = program.pixelAt(point.x, point.y);
            throw std::runtime_error(
                fmt::format("({}, {}) never took its look; it is {:06X}", point.x, point.y, pixel.value_or(0)));
        }
    }

    static void xdotool(RunningProgram& program, std::vector<std::string> command)
    {
        command.insert(command.begin(), {"xdotool"});
        for (std::string& part : command) {
            if (part == "WINDOW")
                part = program.windowId();
        }
        runProgram(command);
    }

    static void click(RunningProgram& program, Point point)
    {
        xdotool(program,
                {"mousemove", "--window", "WINDOW", std::to_string(point.x), std::to_string(point.y), "click", "1"});
    }

    static void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    TempFolder home;

private:
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment locale_{"LC_ALL", "C.UTF-8"};
    ScopedEnvironment language_{"LANGUAGE", ""};
    ScopedEnvironment sound_{"ALSOFT_DRIVERS", "null"};
};

} // namespace

TEST_F(OfflineProgram, ANicknameAHandAndTheWayBackOutlastTheProgram)
{
    const VirtualDisplay display(1920, 1200);
    {
        // Other copies of the game may run on the machine meanwhile.
        RunningProgram program({"/offline", "/multiapp"});
        awaitLook(program, kNicknameField, isWhite);
        // The prompt takes input once it has faded in.
        pause(1);
        click(program, kNicknameField);
        xdotool(program, {"key", "--window", "WINDOW", "End"});
        xdotool(program, {"key", "--window", "WINDOW", "--repeat", "15", "BackSpace"});
        xdotool(program, {"type", "--window", "WINDOW", "Tea Lover"});
        pause(0.5);
        click(program, kNicknameOk);

        awaitLook(program, kStartButton, isVermilion);
        // The prompt's dim layer takes clicks until it has faded out.
        pause(1.5);
        click(program, kStartClick);
        awaitLook(program, kFelt, isFelt);
        // The keys discard whenever it is the player's turn, and the claims that are offered meanwhile are passed by.
        // Where the hand's tiles stand depends on the table's view, so the discards are not looked for.
        for (int turn = 0; turn < kTurns; ++turn) {
            xdotool(program, {"key", "--window", "WINDOW", "Right", "Up"});
            click(program, kPass);
            pause(1);
        }
        xdotool(program, {"key", "--window", "WINDOW", "Escape"});
        pause(1.5);
        click(program, kLeaveOk);
        awaitLook(program, kStartButton, isVermilion);
        program.closeWindow();
        EXPECT_EQ(program.awaitExit(), 0);
    }

    RunningProgram again({"/offline", "/multiapp"});
    awaitLook(again, kStartButton, isVermilion);
    pause(3);
    EXPECT_FALSE(shows(again, kNicknameField, isWhite)) << "the nickname was asked for again";
    again.closeWindow();
    EXPECT_EQ(again.awaitExit(), 0);
}
