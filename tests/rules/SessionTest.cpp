/*
 * Plays the game through TestGame and checks the rules that hold from the deal to the end of a
 * session. Each step given to the core replaces the contents of sent, so checks on it concern the
 * latest step, and an empty sent means that the core did not react. The session tests cover
 * starting, running to the end, answers from inside the callback, errors and changes of player.
 * The dealing and luck tests fix tiles, dice or points to get exact results.
 */
#include "rules/Seating.h"
#include "rules/TableTally.h"
#include "rules/TestGame.h"
#include "support/rules/Hands.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Bounds the loop below, so that a session that does not end fails the test instead of hanging it.
constexpr int kMostPromptsInASession = 20000;

// Leaves out the last tile of the message, which is the dealer's extra one and 0 for other
// players.
TileRow dealtTiles(const TestGame& game)
{
    return TileRow(std::span<const Tile>(game.last<GameMsgNewHand>(MsgCode::NewHand).tiles).first(kHandSize));
}

} // namespace

TEST(Session, StartsOnceAndPlaysUpToTheHumansFirstPrompt)
{
    for (uint32_t seed = 0; seed < 20; ++seed) {
        TestGame game(seed);
        game.start();
        const std::vector<int> codes = game.codes();
        ASSERT_GT(codes.size(), 5u);
        // In wire form these are bbe, bea, bc1, bc3 and bc4: seating, round, dice, new hand and
        // dealt flowers. The hand is thus sent[3], which must go to the human alone.
        EXPECT_THAT(std::vector(codes.begin(), codes.begin() + 5), ElementsAre(3006, 3050, 3009, 3011, 3012));
        EXPECT_THAT(game.last<GameMsgSeating>(MsgCode::Seating).seats, UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_EQ(game.sent[3].addressee, kHuman);
        EXPECT_EQ(game.last<GameMsgNewHand>(MsgCode::NewHand).tiles.back() != 0, game.human().dealerStreak == 1);
        EXPECT_EQ(game.prompt.userId, kHuman);
        EXPECT_EQ(game.sent.back().addressee, kHuman);

        // A second start in a running session is ignored.
        game.answer(MsgCode::Start);
        EXPECT_TRUE(game.sent.empty());
    }
}

TEST(Session, RunsToItsEndWithoutLosingATileOrAPoint)
{
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game(seed);
        game.core.setLuck(seed % 2 * 50, 0, 0, 0, 0, 0);
        game.start(seed % kSeatCount);
        for (int prompts = 0; !game.hasSent(MsgCode::NewSession); ++prompts) {
            ASSERT_LT(prompts, kMostPromptsInASession);
            ASSERT_FALSE(game.sent.empty());
            ASSERT_FALSE(game.hasSent(MsgCode::EngineError));
            uint64_t points = 0;
            for (const CKivCard& hand : game.core.table().hands)
                points += hand.points;
            // Points move between the players but their sum stays fixed, so a payment booked on
            // one side alone shows at the next prompt.
            ASSERT_EQ(points, kSeatCount * kStartingPoints);
            ASSERT_TRUE(holdsEveryTileOnce(game.core.table()));
            game.playOn();
        }
        EXPECT_EQ(game.last<GameMsgBytePair>(MsgCode::Round).first, kFirstRoundCode);
        EXPECT_TRUE(game.hasSent(MsgCode::Seating));
    }
}

TEST(Session, AnswersFromInsideTheCallbackPlayTheSameGame)
{
    const auto play = [](bool fromInside) {
        TestGame game(5);
        std::vector<std::string> texts;
        int depth = 0;
        game.onMessage = [&](const TestGame::Sent& message) {
            // The depth must stay 1: an answer given inside the callback may not deliver the next
            // message until the callback has returned.
            EXPECT_EQ(++depth, 1);
            texts.push_back(message.text);
            if (fromInside && message.addressee == kHuman && message.header.code == game.prompt.code)
                game.core.receiveMessage(game.answerHeader(MsgCode::AutoAnswer).build());
            --depth;
        };
        game.start();
        while (!fromInside && game.prompt.code != MsgCode::Result)
            game.playOn();
        return texts;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST(Session, AnErrorStopsTheGame)
{
    TestGame unreadable;
    unreadable.start();
    // A code without the fields that follow it cannot be parsed, and after the error the game
    // takes no further step.
    unreadable.receive("bbb");
    EXPECT_EQ(unreadable.last<GameMsgHeader>(MsgCode::EngineError).serial, 4);
    unreadable.playOn();
    EXPECT_TRUE(unreadable.sent.empty());

    TestGame noHuman;
    noHuman.start(-1);
    EXPECT_EQ(noHuman.last<GameMsgByte>(MsgCode::EngineError).value, 5);
}

TEST(Session, ASeatThatNobodyJoinedStopsTheGameAtTheStartOrWhenItsTurnOrWinComes)
{
    // Seventeen tiles, the dealer's hand with its extra one; kSecondSeat lacks the second E and
    // has sixteen.
    constexpr char kDealt[] = "147m 258p 369s EESWNGRB";
    constexpr char kSecondSeat[] = "147m 258p 369s ESWNGRB";
    // Without a first flag, the first seat that no computer holds starts the session, even one that nobody joined.
    const struct
    {
        Deal deal;
        int error;
    } cases[] = {
        {{.humanSeat = 1, .hands = {"", kSecondSeat}, .emptySeat = 0}, 5},
        {{.hands = {kDealt}, .emptySeat = 1}, 13},
        {{.humanSeat = 1, .hands = {"", kSecondSeat}, .emptySeat = 0, .humanFirst = true}, 15},
        {{.hands = {kDealt, "", "12345678f 147m 258p 369s ESWNGRB"}, .emptySeat = 2}, 17},
    };
    for (const auto& [deal, error] : cases) {
        TestGame game;
        game.start(deal);
        // Where the start itself already fails, there is no turn left in which to discard.
        if (!game.hasSent(MsgCode::EngineError))
            game.discard("E");
        ASSERT_EQ(game.sent.back().header.code, MsgCode::EngineError) << error;
        EXPECT_EQ(game.last<GameMsgByte>(MsgCode::EngineError).value, error);
        game.playOn();
        EXPECT_TRUE(game.sent.empty());
    }
}

TEST(Session, AComputerTakesOverASeatAndItsPrompt)
{
    TestGame game;
    game.start();
    const uint16_t leaver = game.human().seatPosition;
    // Another human joins first, so that the pending prompt has someone to go to when kHuman
    // leaves in the next line.
    game.core.replacePlayer(TestGame::computerAt(2), 7);
    game.core.replacePlayer(kHuman, TestGame::computerAt(9));
    EXPECT_EQ(game.prompt.userId, 7);
    EXPECT_EQ(game.core.table().handAt(leaver)->userId, TestGame::computerAt(9));
    EXPECT_TRUE(holdsEveryTileOnce(game.core.table()));
}

TEST(Dealing, TheDiceGiveWindsAndFlowers)
{
    TableState table;
    for (int seat = 0; seat < kSeatCount; ++seat)
        table.hands[seat].seatPosition = seat;
    const auto after = [&](const Dice& dice) {
        assignWinds(table, 1, dice);
        return std::array{table.hands[1].windIndex, table.hands[2].windIndex, table.hands[1].flowerIndex,
                          table.hands[2].flowerIndex};
    };
    // One more pip moves the winds forward, seat 1 from 2 to 3 and seat 2 round from 3 to 0, and
    // the flowers one back, from 2 and 3 to 1 and 2.
    EXPECT_THAT(after({1, 1, 1}), ElementsAre(2, 3, 2, 3));
    EXPECT_THAT(after({1, 1, 2}), ElementsAre(3, 0, 1, 2));

    const SeatingTiles tiles = drawSeats(table, {1, 1, 1});
    EXPECT_NE(tiles[0] % 2, tiles[5] % 2);
    // One end of the row is odd and the other even. Either may come first, so the expected tile is
    // counted from the left when the first is even and otherwise from the right.
    EXPECT_EQ(Tiles::East + table.hands[2].seatPosition, tiles[0] % 2 == 0 ? tiles[1] : tiles[4]);
}

TEST(Dealing, TheBackIsDrawnStackByStack)
{
    TileWall wall;
    wall.buildWall();
    // The wall is not shuffled and ends with the flowers 65 to 68. The last pair gives 67 before
    // 68, then 65 leaves 66 at the end. Braces guarantee that the three draws run from left to
    // right.
    EXPECT_THAT((TileRow{wall.drawBack(), wall.drawBack(), wall.drawBack()}), ElementsAre(67, 68, 65));
    EXPECT_EQ(wall.remainingTiles().size(), static_cast<size_t>(wall.size()));
    EXPECT_EQ(wall.remainingTiles().back(), 66);
}

TEST(Dealing, APresetHandIsDealtOnceAndItsFlowersAreReplaced)
{
    TestGame game;
    const TileRow wanted = tilesOf("1111m 2222p 3333s E 123f");
    GameMsgPreset preset;
    preset.header.userId = kHuman;
    std::ranges::copy(wanted, preset.tiles.begin());
    game.receive(preset.build());
    game.start(2);
    EXPECT_EQ(dealtTiles(game), wanted);
    EXPECT_TRUE(holdsEveryTileOnce(game.core.table()));
    EXPECT_FALSE(game.human().firstTurn);

    auto entries = game.last<GameMsgFlowers>(MsgCode::DealtFlowers).entries;
    // Checked before the entries of other players are erased, since the closing entry need not be
    // the human's.
    EXPECT_EQ(entries.back().tile, GameMsgFlowers::LastFinished);
    std::erase_if(entries, [](const auto& entry) { return entry.userId != kHuman; });
    EXPECT_EQ(entries[0], (GameMsgFlowers::Entry{kHuman, GameMsgFlowers::FirstPass, 3}));
    EXPECT_THAT((TileRow{entries[1].tile, entries[2].tile, entries[3].tile}), ElementsAre(61, 62, 63));

    // The first deal's NewHand is still in sent, so one step must come before the condition is
    // tested.
    do
        game.playOn();
    while (!game.hasSent(MsgCode::NewHand));
    EXPECT_NE(dealtTiles(game), wanted);
}

TEST(Dealing, ADealPlanGivesGoodOrPoorHands)
{
    for (uint32_t seed = 0; seed < 30; ++seed) {
        const int8_t sets = seed % 2 * kMaxMelds;
        TestGame game(seed);
        game.receive(GameMsgDealPlan{{MsgCode::DealPlan}, {101, 102, 999, 100}, {2, -1, 3, sets}}.build());
        game.start();
        EXPECT_TRUE(holdsEveryTileOnce(game.core.table()));

        const TileRow dealt = dealtTiles(game);
        CKivCard hand;
        for (Tile tile : dealt)
            hand.addCard(tile);
        // With sets planned, the last tile is offered once more as the winning one, so the hand
        // must be waiting for its twin. Without sets, the first five tiles must be honours.
        if (sets > 0)
            EXPECT_GE(hand.checkWin(true, dealt.back()), 0);
        else
            EXPECT_THAT(TileRow(std::span(dealt).first(5)), Each(testing::Truly(isHonour)));
    }
}

TEST(Dealing, ASwapTakesAnotherTileFromTheWall)
{
    TestGame game;
    game.start();
    const Tile given = game.human().concealedTiles()[0];
    const Tile received = game.core.switchCard(kHuman, given);
    EXPECT_NE(received, given);
    EXPECT_FALSE(isFlower(received));
    EXPECT_TRUE(game.human().concealedTiles().contains(received));
    // Tile 0 and an unknown user leave everything as it is, and the tile passed in comes back.
    EXPECT_EQ(game.core.switchCard(kHuman, 0), 0);
    EXPECT_EQ(game.core.switchCard(99, received), received);
    EXPECT_TRUE(holdsEveryTileOnce(game.core.table()));
}

TEST(Luck, FadesAsTheLocalPlayerGrowsRich)
{
    const LuckAssist luck{15, 2, 1, 4, 11000, 1000};
    const auto chance = [&](uint16_t userId, uint64_t points) {
        CKivCard hand;
        hand.userId = userId;
        hand.points = points;
        return luck.chanceFor(hand);
    };
    // The values fit 15 less one for each full 11000 points, so 22000 gives 13, with 1 as the
    // floor. For the other player they fit 2 plus one per full 1000, so 1500 gives 3, with 4 as
    // the ceiling.
    EXPECT_THAT((std::array{chance(1, 10000), chance(1, 22000), chance(1, 900000)}), ElementsAre(15, 13, 1));
    EXPECT_THAT((std::array{chance(2, 1500), chance(2, 900000)}), ElementsAre(3, 4));
}

TEST(Luck, BringsAUsefulTileUnlessTheHandIsReady)
{
    for (bool ready : {false, true}) {
        TestGame game;
        game.core.setLuck(150, 0, 0, 0, 0, 0);
        // 13p lacks 2p, tile 22, which lies behind three white dragons. An undeclared hand gets it
        // ahead of its turn; a ready one takes the B at the front.
        game.start({.humanSeat = 1, .hands = {"", "[123m] [789m] 13p 159s ESWGR"}, .frontDraws = "BBB 2p"});
        game.human().readyDeclared = ready;
        game.answer(MsgCode::Draw);
        EXPECT_EQ(game.last<GameMsgBytePair>(MsgCode::TileDrawn).first, ready ? Tiles::White : 22);
    }
}
