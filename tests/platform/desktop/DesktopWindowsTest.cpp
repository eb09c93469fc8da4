// The real windows, worked by xdotool on a display of their own.

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Process.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

using namespace std::chrono_literals;

namespace {

class DesktopWindows : public testing::Test
{
protected:
    /// The id of the window with that title, once it is on screen.
    static std::string awaitWindow(const std::string& title)
    {
        return runProgram({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", title}).value();
    }

    /// Gives the keys again and again, since a window that has just appeared may not be listening yet.
    template <class Result>
    Result answer(std::future<Result> question, const std::string& title, const CommandLine& keys)
    {
        CommandLine command{"xdotool", "windowfocus", std::to_string(std::stoul(awaitWindow(title)))};
        command.insert(command.end(), keys.begin(), keys.end());
        for (int attempt = 0; attempt < 60; ++attempt) {
            runProgram(command);
            if (question.wait_for(1s) == std::future_status::ready)
                return question.get();
        }
        // Ending the display ends the window, and with it the wait for the answer.
        display_.reset();
        throw std::runtime_error(title + " did not close");
    }

    TempFolder home;

private:
    std::optional<VirtualDisplay> display_{std::in_place};
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment settings_{"GSETTINGS_BACKEND", "memory"};
};

} // namespace

TEST_F(DesktopWindows, ABoxGivesTheButtonThatClosedIt)
{
    const auto ask = [] {
        return Desktop::current().showMessageBox("--version %s <b>", "Question", ax::MBTYPE::YesNo);
    };
    EXPECT_EQ(answer(std::async(std::launch::async, ask), "Question", {"key", "Return"}), ax::MBRESULT::Yes);
    EXPECT_EQ(answer(std::async(std::launch::async, ask), "Question", {"key", "Escape"}), ax::MBRESULT::No);
}

TEST_F(DesktopWindows, TheFileDialogGivesThePathChosenOrNothing)
{
    const std::string picture = home.write("my photo.JPG", "picture");
    const auto choose = [] { return std::async(std::launch::async, openPictureDialog); };
    EXPECT_EQ(answer(choose(), "^Open$", {"key", "ctrl+l", "ctrl+a", "type", "--args", "1", picture, "key", "Return"}),
              picture);
    EXPECT_EQ(answer(choose(), "^Open$", {"key", "Escape"}), std::nullopt);
}

TEST_F(DesktopWindows, AToastShowsInTheCornerWithoutHoldingUpTheGame)
{
    showToastWindow("Paused. A long text like this one has to wrap inside the toast, and must never make it any larger "
                    "than it is meant to be, however long it goes on.",
                    600'000);
    EXPECT_THAT(runProgram({"xdotool", "getwindowgeometry", "--shell", awaitWindow("^Paused")}).value(),
                testing::HasSubstr("X=860\nY=560\nWIDTH=400\nHEIGHT=100\n"));
}
