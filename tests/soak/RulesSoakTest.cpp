// Plays many whole hands, every seat answered by the computer, and checks the table after each message the server
// sends. ZELOMAR_SOAK_HANDS sets how many hands a run plays; without it the run is short enough for every build.

#include "rules/TableTally.h"
#include "rules/TestGame.h"
#include "support/files/SoakSize.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

constexpr int kDefaultHands = 400;
/// Far more than any hand sends; a hand past it is taken to be going round in circles.
constexpr int kMostMessagesInAHand = 2000;

/// Flowers drawn in play are told before the tile that replaces the last of them reaches the hand.
Tile tileInTransit(const TestGame::Sent& message)
{
    GameMsgFlowers flowers;
    if (message.header.code != MsgCode::DrawnFlowers || !flowers.parse(message.text) || flowers.entries.empty())
        return Tiles::None;
    return flowers.entries.back().replacement;
}

bool announcesWin(const TestGame::Sent& message)
{
    GameMsgAction action;
    return message.header.code == MsgCode::ActionDone && action.parse(message.text) &&
           action.kind >= ActionKind::WinOnDiscard;
}

/// Counts what a session sends and stops it at the first message that leaves the table wrong.
struct Watch
{
    int hands = 0;
    int messagesInHand = 0;
    /// From the end of the deal until a win is announced the table holds every tile after each message. The deal is
    /// settled only once its flowers have been replaced, and a winning tile is still counted where it came from until
    /// the win has been settled.
    bool counting = false;
    /// From the deal until the hand's result or the word that it ended drawn.
    bool handOpen = false;
    std::string fault;

    void check(const TestGame& game, const TestGame::Sent& message)
    {
        if (!fault.empty())
            return;
        counting = counting && message.header.code != MsgCode::NewHand && !announcesWin(message);
        fault = faultAfter(game, message);
        counting = counting || message.header.code == MsgCode::DealtFlowers;
        if (message.header.code == MsgCode::Result || message.header.code == MsgCode::DrawnHand) {
            hands += message.header.code == MsgCode::Result;
            messagesInHand = 0;
            counting = false;
            handOpen = false;
        }
    }

    std::string faultAfter(const TestGame& game, const TestGame::Sent& message)
    {
        const MsgCode code = message.header.code;
        if (code == MsgCode::EngineError)
            return "the server reported an error";
        if (code == MsgCode::NewHand && std::exchange(handOpen, true))
            return "a new hand was dealt before the last one ended";
        if (++messagesInHand > kMostMessagesInAHand)
            return "a hand sent more than " + std::to_string(kMostMessagesInAHand) + " messages";
        if (!counting)
            return {};
        if (testing::AssertionResult tiles = holdsEveryTileOnce(game.core.table(), tileInTransit(message)); !tiles)
            return "after message " + message.text + ": " + tiles.message();
        return {};
    }
};

} // namespace

TEST(RulesSoak, PlaysWholeHandsWithoutLosingATileOrGettingStuck)
{
    const int wanted = soakSize("ZELOMAR_SOAK_HANDS", kDefaultHands);
    int played = 0;
    // Each session has a seed of its own, so a failure names the seed that brings it back.
    for (uint32_t seed = 1; played < wanted; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestGame game(seed);
        Watch watch;
        game.onMessage = [&](const TestGame::Sent& message) { watch.check(game, message); };
        ASSERT_NO_THROW(game.start(static_cast<int>(seed % kSeatCount)));
        while (watch.fault.empty() && !game.hasSent(MsgCode::NewSession) && played + watch.hands < wanted) {
            ASSERT_NO_THROW(game.playOn());
            // An answer that the server ignores would leave the hand waiting for ever.
            ASSERT_FALSE(game.sent.empty()) << "the server did not answer after hand " << played + watch.hands;
            ASSERT_TRUE(holdsEveryTileOnce(game.core.table())) << "once hand " << played + watch.hands << " settled";
        }
        ASSERT_EQ(watch.fault, "") << "in hand " << played + watch.hands;
        played += watch.hands;
    }
    EXPECT_GE(played, wanted);
}
