// The real program, on a display and with a writable folder of its own.

#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/program/RunningProgram.h"

#include <gmock/gmock.h>

namespace {

constexpr char kSettingsFile[] = "zelomar-mahjong/ZelKiv.conf";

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
        awaitCondition([&] {
            runProgram({"xdotool", "search", "--onlyvisible", "--name", title, "windowfocus", "%1", "sleep", "0.2",
                        "key", "--window", "0", "Return"});
            return program.exitStatus().has_value();
        });
        return program.awaitExit();
    }

    TempFolder home;

private:
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ScopedEnvironment locale_{"LC_ALL", "C.UTF-8"};
    ScopedEnvironment language_{"LANGUAGE", ""};
    ScopedEnvironment gtkSettings_{"GSETTINGS_BACKEND", "memory"};
};

} // namespace

TEST_F(Program, AFirstStartShowsTheSplashAndThenAnotherScene)
{
    const VirtualDisplay display(1920, 1200);
    RunningProgram program;
    EXPECT_EQ(program.windowSize(), ax::Size(1280, 720));
    program.awaitPicture();
    const uint32_t splashCorner = program.samplePixels().front();
    awaitCondition([&] { return program.samplePixels().front() != splashCorner; });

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
    first.awaitPicture();

    RunningProgram second;
    EXPECT_EQ(dismissBox(second, "^Zelomar Mahjong$"), 0);
    RunningProgram third({"/multiapp"});
    EXPECT_EQ(third.windowSize(), ax::Size(1280, 720));
    EXPECT_FALSE(first.exitStatus());
}

TEST_F(Program, TheWindowOpensAtTheStoredSizeAndStoresANewOne)
{
    const VirtualDisplay display(1920, 1200);
    home.write(kSettingsFile, "Width=1200\nHeight=800");
    RunningProgram program;
    EXPECT_EQ(program.windowSize(), ax::Size(1422, 800));

    program.awaitPicture();
    program.resizeWindow(1600, 900);
    awaitCondition([this] { return settings() == "Width=1600\nHeight=900\nFullScreen=0"; });
}

TEST_F(Program, ItRefusesAScreenThatIsTooSmallForAStoredWindow)
{
    const VirtualDisplay display(1024, 400);
    home.write(kSettingsFile, "Width=800");
    RunningProgram program;
    EXPECT_EQ(dismissBox(program, "^Zelomar Mahjong$"), 1);
}
