// Two copies of the real program, each in its own window and with its own profile, at one table of the stand-in server
// program, worked from outside with xdotool as two players would.

#include "foundation/ProfileSqlite.h"
#include "platform/engine/base/FileUtils.h"
#include "standin/Members.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/display/VirtualDisplay.h"
#include "support/files/TempFolder.h"
#include "support/foundation/FreshInstall.h"
#include "support/program/PixelLooks.h"
#include "support/program/RunningProgram.h"
#include "support/standin_program/StandInProgram.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace testing;

namespace {

using Point = WindowPoint;

// Places in the window, which has the design's size.
/// Left of the boxes' hints, which stand in the middle.
constexpr Point kAccountBox{880, 120};
constexpr Point kPasswordBox{880, 190};
constexpr Point kLogIn{1158, 293};
/// Of the start button's felt, above its tiles.
constexpr Point kPlay{790, 460};
constexpr Point kFirstServer{600, 330};
constexpr Point kNewTable{900, 668};
constexpr Point kQuickSeat{1150, 668};
constexpr Point kNewTableOk{782, 582};
constexpr Point kChat{150, 487};
constexpr Point kAuto{795, 692};
constexpr Point kFirstPhrase{210, 251};
constexpr Point kSendPhrase{460, 193};
/// Of the result panel's exit button; the bar below the hand is dark there while the hand is played.
constexpr Point kResultExit{195, 680};
constexpr Point kLeaveOk{790, 604};
/// The result panel's patterns, tai and points of the winner; above them petals fall where each program likes.
constexpr int kResultTop = 205;
constexpr int kResultBottom = 355;
/// Along the top margins of the own hand's tiles, above their pictures.
constexpr int kHandTop = 584;
constexpr int kHandLeft = 20;
constexpr int kHandRight = 1240;

/// The start button's felt and the menus' confirming buttons.
constexpr bool isJade(uint32_t pixel)
{
    return looks::green(pixel) > looks::red(pixel) + 40 && looks::green(pixel) > looks::blue(pixel);
}

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A player's own writable folder, whose profile has the terms accepted already.
class Player
{
public:
    Player(const std::string& program, int left)
    {
        {
            const FreshInstall install;
            ax::FileUtils::getInstance()->setWritablePath(home.path("zelomar-mahjong"));
            ProfileSqlite::getInstance()->setBool("UserAgreement", true);
        }
        const ScopedEnvironment data("XDG_DATA_HOME", home.path());
        window = std::make_unique<RunningProgram>(std::vector<std::string>{"/multiapp", "/l=2"}, program);
        window->moveWindow(left, 0);
    }

    void click(Point point) { window->click(point); }

    /// Whether a hand of tiles stands along the bottom.
    bool showsHand()
    {
        int white = 0;
        int samples = 0;
        for (int x = kHandLeft; x <= kHandRight; x += 10, ++samples) {
            const std::optional<uint32_t> pixel = window->pixelAt(x, kHandTop);
            white += pixel && looks::isWhite(*pixel);
        }
        return white * 2 > samples;
    }

    /// The log-in panel takes input once it has slid in.
    void awaitPanel()
    {
        window->awaitPixel(kAccountBox, looks::isWhite);
        pause(1);
    }

    void logIn(const std::string& account)
    {
        click(kAccountBox);
        window->type(account);
        click(kPasswordBox);
        window->type(standin::Members::kDemoPassword);
        click(kLogIn);
    }

    TempFolder home;
    std::unique_ptr<RunningProgram> window;
};

/// The share of the result panel's pixels that the two windows show alike.
double sameResult(Player& one, Player& other)
{
    int same = 0;
    int samples = 0;
    for (int y = kResultTop; y < kResultBottom; y += 10) {
        for (int x = 10; x < 1280; x += 20, ++samples)
            same += one.window->pixelAt(x, y) == other.window->pixelAt(x, y);
    }
    return static_cast<double>(same) / samples;
}

class TwoPlayers : public testing::Test
{
protected:
    StandInProgram server;
    TempFolder installation;
    const std::string program = server.installGame(installation.path());

    /// Both log in and go to the first server's lobby.
    void enterTheLobby(Player& first, Player& second)
    {
        for (Player* player : {&first, &second}) {
            player->window->awaitPicture();
            player->awaitPanel();
        }
        first.logIn(standin::Members::kDemoAccount);
        second.logIn(standin::Members::kSecondAccount);
        for (Player* player : {&first, &second}) {
            player->window->awaitPixel(kPlay, isJade);
            // The menu's panel slides in after its entry.
            pause(2);
            player->click(kPlay);
            pause(1.5);
            player->click(kFirstServer);
        }
        server.awaitHeard("5e0", 2);
    }

private:
    ProgramEnvironment environment_;
};

} // namespace

TEST_F(TwoPlayers, MeetChatPlayAHandAndOneLeavesTheSeatToAComputer)
{
    const VirtualDisplay display(2600, 800);
    Player first(program, 0);
    Player second(program, 1300);
    enterTheLobby(first, second);

    // The lobby's buttons wait for its list.
    pause(2);
    first.click(kNewTable);
    pause(1);
    first.click(kNewTableOk);
    server.awaitHeard("6a9");
    awaitCondition([&] { return first.showsHand(); });
    // The hand is under way when the second player comes in, and is shown as it stands.
    second.click(kQuickSeat);
    server.awaitHeard("6aa");
    awaitCondition([&] { return second.showsHand(); });
    // Once the table scene has faded in.
    pause(1);
    second.window->screenshot("two-players-joined");

    second.click(kChat);
    pause(1);
    second.click(kFirstPhrase);
    pause(0.3);
    second.click(kSendPhrase);
    EXPECT_THAT(server.awaitHeard("fa5"), HasSubstr("Hello, everyone!"));

    for (Player* player : {&first, &second})
        player->click(kAuto);
    server.awaitHeard("bd6", 2);
    for (Player* player : {&first, &second})
        player->window->awaitPixel(kResultExit, looks::isVermilion);
    // Once the panel has landed; its countdown goes on for ten seconds.
    pause(3);
    first.window->screenshot("two-players-result-first");
    second.window->screenshot("two-players-result-second");
    EXPECT_GT(sameResult(first, second), 0.99);

    second.click(kResultExit);
    pause(1);
    second.click(kLeaveOk);
    server.awaitHeard("5e8");
    // Only the first player is left to answer the table, and the hand after goes on.
    const size_t answers = server.heard("bda").size();
    server.awaitHeard("bda", answers + 3);
    awaitCondition([&] { return first.showsHand(); });
    first.window->screenshot("two-players-after-leaving");
    for (Player* player : {&first, &second}) {
        player->window->closeWindow();
        EXPECT_EQ(player->window->awaitExit(), 0);
    }
}
