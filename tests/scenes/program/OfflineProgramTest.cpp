// The real program at the offline menu, in a real window, worked from outside with xdotool as a player would.

#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/foundation/FreshInstall.h"
#include "support/program/OfflineMoves.h"
#include "support/program/PixelLooks.h"
#include "support/program/RunningProgram.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using Point = WindowPoint;
using namespace offline;

/// Discards that the keys are to make; the table's clock makes one only after ten seconds.
constexpr int kDiscards = 3;
constexpr double kDiscardSeconds = 4;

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
        enterNickname(program, "Tea Lover");
        startTable(program);
        // The keys discard whenever it is the player's turn, and the claims that are offered meanwhile are passed by.
        int discards = 0;
        awaitCondition([&] {
            if (shows(program, kDrawnTile, isWhite)) {
                program.press("Right");
                program.press("Up");
                if (lookGoes(program, kDrawnTile, isWhite, kDiscardSeconds))
                    ++discards;
            } else {
                program.click(kPass);
                pause(0.3);
            }
            return discards == kDiscards;
        });
        program.press("Escape");
        pause(1.5);
        program.click(kLeaveOk);
        program.awaitPixel(kStartButton, isVermilion);
        program.closeWindow();
        EXPECT_EQ(program.awaitExit(), 0);
    }
    const int64_t points = profile.get().getInt64("Games_Point", -1);

    RunningProgram again({"/offline", "/multiapp"});
    again.awaitPixel(kStartButton, isVermilion);
    pause(3);
    EXPECT_FALSE(shows(again, kNicknameField, isWhite)) << "the nickname was asked for again";
    again.closeWindow();
    EXPECT_EQ(again.awaitExit(), 0);
    EXPECT_EQ(profile.get().getString("Games_Nickname"), "Tea Lover");
    EXPECT_EQ(profile.get().getInt64("Games_Point", -1), points);
    EXPECT_GT(points, 0);
}
