// The real program at the offline menu, in a real window, worked from outside with xdotool as a player would.

#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/foundation/FreshInstall.h"
#include "support/program/PixelLooks.h"
#include "support/program/RunningProgram.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using Point = WindowPoint;

// Places in the window, which has the design's size.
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
/// A margin of the tile that was drawn last, which stands apart at the right end of the hand until it is the
/// player's turn no more.
constexpr Point kDrawnTile{1200, 592};
/// Discards that the keys are to make; the table's clock makes one only after ten seconds.
constexpr int kDiscards = 3;
constexpr double kDiscardSeconds = 4;

using looks::isFelt;
using looks::isVermilion;
using looks::isWhite;

/// The profile of the programs started in `home`, read beside them as they write it.
class ProgramProfile
{
public:
    explicit ProgramProfile(const TempFolder& home)
    {
        ax::FileUtils::getInstance()->setWritablePath(home.path("zelomar-mahjong"));
    }

    ProfileSqlite& get() { return *ProfileSqlite::getInstance(); }

private:
    FreshInstall install_;
};

class OfflineProgram : public testing::Test
{
protected:
    bool shows(RunningProgram& program, Point point, bool (*look)(uint32_t))
    {
        const std::optional<uint32_t> pixel = program.pixelAt(point.x, point.y);
        return pixel && look(*pixel);
    }

    void awaitLook(RunningProgram& program, Point point, bool (*look)(uint32_t)) { program.awaitPixel(point, look); }

    /// Whether the point loses its look within that time.
    bool lookGoes(RunningProgram& program, Point point, bool (*look)(uint32_t), double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (shows(program, point, look)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            pause(0.1);
        }
        return true;
    }

    static void click(RunningProgram& program, Point point) { program.click(point); }

    static void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    TempFolder home;

private:
    ScopedEnvironment data_{"XDG_DATA_HOME", home.path()};
    ProgramEnvironment environment_;
};

} // namespace

TEST_F(OfflineProgram, ANicknameAHandAndTheWayBackOutlastTheProgram)
{
    const VirtualDisplay display(1920, 1200);
    ProgramProfile profile(home);
    {
        // Other copies of the game may run on the machine meanwhile.
        RunningProgram program({"/offline", "/multiapp"});
        awaitLook(program, kNicknameField, isWhite);
        // The prompt takes input once it has faded in.
        pause(1);
        click(program, kNicknameField);
        program.press("End");
        for (int key = 0; key < 15; ++key)
            program.press("BackSpace");
        program.type("Tea Lover");
        pause(0.5);
        click(program, kNicknameOk);

        awaitLook(program, kStartButton, isVermilion);
        // The prompt's dim layer takes clicks until it has faded out.
        pause(1.5);
        click(program, kStartClick);
        awaitLook(program, kFelt, isFelt);
        // The keys discard whenever it is the player's turn, and the claims that are offered meanwhile are passed by.
        int discards = 0;
        awaitCondition([&] {
            if (shows(program, kDrawnTile, isWhite)) {
                program.press("Right");
                program.press("Up");
                if (lookGoes(program, kDrawnTile, isWhite, kDiscardSeconds))
                    ++discards;
            } else {
                click(program, kPass);
                pause(0.3);
            }
            return discards == kDiscards;
        });
        program.press("Escape");
        pause(1.5);
        click(program, kLeaveOk);
        awaitLook(program, kStartButton, isVermilion);
        program.closeWindow();
        EXPECT_EQ(program.awaitExit(), 0);
    }
    const int64_t points = profile.get().getInt64("Games_Point", -1);

    RunningProgram again({"/offline", "/multiapp"});
    awaitLook(again, kStartButton, isVermilion);
    pause(3);
    EXPECT_FALSE(shows(again, kNicknameField, isWhite)) << "the nickname was asked for again";
    again.closeWindow();
    EXPECT_EQ(again.awaitExit(), 0);
    EXPECT_EQ(profile.get().getString("Games_Nickname"), "Tea Lover");
    EXPECT_EQ(profile.get().getInt64("Games_Point", -1), points);
    EXPECT_GT(points, 0);
}
