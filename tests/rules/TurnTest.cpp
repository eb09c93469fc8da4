/*
 * Plays single turns against the offline server and checks both the messages it sends and the
 * table it leaves. The fixture is itself a TestGame, so a test lays out a deal, answers the open
 * prompt and reads the reply directly; tests with several cases build a further game for each.
 * Every receive clears the record first, so an expectation sees just what the latest answer set
 * off, up to the next prompt. The order of those messages is compared through codes(), and their
 * contents through last(), which throws when the message is absent.
 */
#include "foundation/core/Random.h"
#include "rules/TestGame.h"
#include "support/rules/Hands.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Truly;

namespace {

/// Waits on 2m and 5m.
constexpr char kWaiting[] = "34m 789m 123p 567p 22s 567s";
// Sixteen tiles without a pair. Of claimed tiles only a 7s would fit, beside 8s and 9s, and the
// North that fills the wall is of no use to it.
constexpr char kNothing[] = "258m 147p 258s ESWGRB 9s";

class Turn : public testing::Test, protected TestGame
{
protected:
    GameMsgAction announced() const { return last<GameMsgAction>(MsgCode::ActionDone); }
    GameMsgClaimOptions offered() const { return last<GameMsgClaimOptions>(MsgCode::ClaimPrompt); }
    GameMsgResult result() const { return last<GameMsgResult>(MsgCode::Result); }

    // The winner's row comes first and the payers follow, all as positive numbers: 1100, 400, 350,
    // 350 means that three payments add up to 1100.
    std::vector<int> amounts() const
    {
        std::vector<int> list;
        for (const auto& row : result().players)
            list.push_back(row.amount);
        return list;
    }

    /// The human, at seat 1 and past the first turn, draws the winning tile.
    void drawTheWinningTile(std::function<void(TableState&)> adjust = {})
    {
        // The bystanders at seats 2, 3 and 0 use up each NNN, so the human's first three draws are
        // 5m, 2m and 5m: a winning tile every time.
        start({.humanSeat = 1, .hands = {"", kWaiting}, .frontDraws = "5m NNN 2m NNN 5m", .adjust = std::move(adjust)});
        human().firstTurn = false;
        answer(MsgCode::Draw);
    }

    /// The dealer adds the fourth 5m to a pong while the human waits for it.
    void watchAnAddedKong(bool barred = false)
    {
        // The dealer holds seventeen tiles and discards first. Then seats 1 to 3 draw the Norths,
        // the dealer draws the 5m that completes the kong, and the 2m is left for the human's next
        // draw. The North at the back is the dealer's replacement.
        start({.humanSeat = 1,
               .hands = {"[555m] 111p 999p 111s 9s W 9s R B", kWaiting},
               .frontDraws = "NNN 5m 2m",
               .backDraws = "N"});
        answer(MsgCode::Draw);
        discard("N");
        // This has to be set before the next answer, because that answer lets the table run on to
        // the dealer's kong.
        human().passState = barred;
        answer(MsgCode::ReadyAnswer, 0);
    }
};

// Matches a score list that has the pattern, whatever tai it carries and whatever else is scored.
auto showsPattern(Pattern pattern)
{
    return Contains(Truly([pattern](ScoreEntry entry) { return entry.pattern == pattern; }));
}

} // namespace

TEST_F(Turn, OnlyTheRightAnswerClosesAPrompt)
{
    start({.hands = {std::string(kWaiting) + " E"}});
    ASSERT_EQ(prompt.code, MsgCode::DiscardPrompt);
    const auto wrongSerial = static_cast<uint16_t>(prompt.serial + 1);
    // Each of these fails on one point or more: an old serial, a sender who was not asked, a tile
    // that is not in the hand, or a code that does not answer a discard prompt.
    for (const GameMsgByte& wrong :
         {GameMsgByte{{MsgCode::Discard, wrongSerial, kHuman}, Tiles::East},
          GameMsgByte{{MsgCode::Discard, prompt.serial, computerAt(1)}, Tiles::East},
          GameMsgByte{answerHeader(MsgCode::Discard), Tiles::West}, GameMsgByte{answerHeader(MsgCode::Draw)},
          GameMsgByte{answerHeader(MsgCode::Continue)}, GameMsgByte{{MsgCode::ReadyAnswer, wrongSerial, kHuman}, 8}}) {
        receive(wrong.build());
        // Silence is not enough by itself; the discard after the loop shows that the prompt is
        // still open under the same serial.
        EXPECT_TRUE(sent.empty());
    }
    discard("E");
    EXPECT_THAT(codes(), ElementsAre(3016, 3018));

    // A value other than 0 declares the hand ready; the tests that decline send 0.
    answer(MsgCode::ReadyAnswer, 8);
    EXPECT_EQ(announced().kind, ActionKind::Ready);
    EXPECT_EQ(last<GameMsgByte>(MsgCode::DrawPrompt).value, core.settings.drawSeconds / 2);
    // The first call answers the draw prompt and the second the discard prompt. The ready hand
    // lets go of what it drew, a North from the wall's filling.
    playOn();
    playOn();
    EXPECT_EQ(last<GameMsgByte>(MsgCode::HumanDiscard).value, Tiles::North);
}

TEST_F(Turn, FlowersDrawnAreReplacedFromTheBack)
{
    start({.humanSeat = 1, .hands = {"", kNothing}, .frontDraws = "1f", .backDraws = "2f 9m"});
    answer(MsgCode::Draw);
    EXPECT_THAT(codes(), ElementsAre(3013, 3023, 3014));
    // The first replacement is a flower too and is replaced in turn: 1f (61) gives 2f (62), and 2f
    // gives 9m (19).
    EXPECT_THAT(last<GameMsgFlowers>(MsgCode::DrawnFlowers).entries,
                ElementsAre(GameMsgFlowers::Entry{0, 61, 62}, GameMsgFlowers::Entry{0, 62, 19}));
    EXPECT_TRUE(human().concealedTiles().contains(19));
}

TEST_F(Turn, AChowIsAnnouncedWithTheClaimedTileInTheMiddle)
{
    start({.humanSeat = 1, .hands = {"", "2356m 147p 258s ESWGRB"}, .firstDiscard = "4m"});
    // One option carries all three chows in a row, three tiles each: 234, 345 and 456.
    EXPECT_THAT(offered().options.at(0).tiles, ElementsAre(12, 13, 14, 13, 14, 15, 14, 15, 16));
    claim(ActionKind::Pong);
    // A pong was not among the options, so the claim is ignored and the prompt stays open for the
    // chow.
    EXPECT_TRUE(sent.empty());
    claim(ActionKind::Chow, {14, 15, 16});
    EXPECT_THAT(codes(), ElementsAre(3028, 3014));
    // The claim named 14, 15, 16 in rising order; the announcement puts the discarded 4m between
    // the two tiles from the hand.
    EXPECT_THAT(announced().tiles, ElementsAre(15, 14, 16));
    EXPECT_EQ(announced().fromUser, computerAt(0));
    EXPECT_TRUE(core.table().discards.empty());
}

TEST_F(Turn, APongGoesBeforeTheChowUnlessTheComputerDoesNotWantIt)
{
    start({.humanSeat = 1,
           .hands = {"", "23m 147p 258s ESWGRB 99s", "44m 123p 789p 55s 78s ESWG"},
           .firstDiscard = "4m"});
    // Seat 2 holds 44m and melds them before the human, whose 23m would make a chow, is asked at
    // all.
    EXPECT_EQ(announced().header.userId, computerAt(2));
    EXPECT_EQ(announced().kind, ActionKind::Pong);
    EXPECT_FALSE(hasSent(MsgCode::ClaimPrompt));

    TestGame other;
    // Here the two 4m sit inside 3445m, where both already serve a chow, and the computer leaves
    // the tile to the human.
    other.start({.humanSeat = 1,
                 .hands = {"", "23m 147p 258s ESWGRB 99s", "3445m 123p 789p 55s 78s EW"},
                 .firstDiscard = "4m"});
    EXPECT_FALSE(other.hasSent(MsgCode::ActionDone));
    EXPECT_EQ(other.prompt.code, MsgCode::ClaimPrompt);
}

TEST_F(Turn, AKongMeldsTheTileAskedFor)
{
    start({.humanSeat = 2, .hands = {"", "", "5555m 333s 147p ESWGRB"}, .firstDiscard = "3s", .backDraws = "9p"});
    claim(ActionKind::Kong, {33});
    EXPECT_THAT(codes(), ElementsAre(3028, 3023, 3026));
    EXPECT_THAT(announced().tiles, ElementsAre(33, 2, 2));
    EXPECT_EQ(last<GameMsgBytePair>(MsgCode::TileDrawn).second, 0);
    // The four 5m would have made a kong as well; they stay in the hand because the claim named
    // 3s.
    EXPECT_EQ(human().concealedTiles().count(15), 4);
    EXPECT_TRUE(core.table().discards.empty());

    claim(ActionKind::Kong, {15});
    EXPECT_THAT(codes(), ElementsAre(3028, 3023, 3014));
    // A concealed kong is announced with 100 added to the tile, so 5m (15) becomes 115. The
    // claimed kong above shows the bare 33.
    EXPECT_THAT(announced().tiles, ElementsAre(115, 2, 3));
    // The first replacement is the scripted 9p, the second a North from the wall's filling.
    EXPECT_EQ(human().concealedTiles(), tilesOf("1479p ESWNGRB"));
}

TEST_F(Turn, AComputersKongCanBeRobbed)
{
    watchAnAddedKong();
    ASSERT_EQ(sent.back().header.code, MsgCode::ClaimPrompt);
    // The kong is announced before the human is asked whether to rob it.
    EXPECT_EQ(sent[sent.size() - 2].header.code, MsgCode::ActionDone);
    // Winning on the tile is the one kind on offer; a self-draw has the value 32 instead.
    EXPECT_EQ(offered().kinds.bits, 16);

    const std::vector<Tile> pile = core.table().discards;
    claim(ActionKind::WinOnDiscard);
    EXPECT_THAT(result().patterns, showsPattern(Pattern::RobbedKong));
    EXPECT_EQ(result().players[1].userId, computerAt(0));
    // The player whose kong is robbed pays alone.
    EXPECT_THAT(amounts(), ElementsAre(350, 350, 0, 0));
    // The winning tile comes out of the kong and not from the discards, so the pile must not
    // change.
    EXPECT_EQ(core.table().discards, pile);
    // The meld turns back into a pong: three 5m remain with the dealer, since the fourth is the
    // winner's.
    const auto robbed = last<GameMsgWinHand>(MsgCode::Reveal).players[0];
    EXPECT_EQ(robbed.meldKinds[0], MeldKind::Pong);
    EXPECT_EQ(std::ranges::count(robbed.tiles, 15), 3);
}

TEST_F(Turn, AKongThatIsNotRobbedGetsItsReplacement)
{
    watchAnAddedKong();
    claim(ActionKind::Pass);
    EXPECT_EQ(sent[0].header.code, MsgCode::TileDrawn);
    EXPECT_EQ(sent[0].header.userId, computerAt(0));

    // The passed win also bars the one on the next draw.
    answer(MsgCode::Draw);
    // The 2m drawn here would complete the hand, yet a discard prompt follows in place of an offer
    // to win.
    EXPECT_THAT(codes(), ElementsAre(3023, 3040, 3014));
}

TEST_F(Turn, APlayerWhoMayNotRobAKongKeepsNoBonusForIt)
{
    watchAnAddedKong(true);
    EXPECT_TRUE(hasSent(MsgCode::WinBarred));
    // Without a right to rob there is no claim to wait for, and the game runs on to the human's
    // own turn.
    EXPECT_EQ(prompt.code, MsgCode::DrawPrompt);
    EXPECT_FALSE(human().robbingKong);
}

TEST_F(Turn, APassedPongIsNotOfferedAgainBeforeTheOwnTurn)
{
    start(
        {.humanSeat = 3, .hands = {"", "", "", "55m 147p 258s ESWGRB 99s"}, .firstDiscard = "5m", .frontDraws = "5m"});
    claim(ActionKind::Pass);
    // Seat 1 draws and discards a second 5m, and seat 2 a North. Both pass without a prompt
    // although the human still holds 55m.
    EXPECT_THAT(core.table().discards, ElementsAre(15, 15, Tiles::North));
    EXPECT_EQ(prompt.code, MsgCode::DrawPrompt);
}

TEST_F(Turn, APassedSelfDrawBarsOneMoreTurn)
{
    drawTheWinningTile();
    claim(ActionKind::Pass);
    // The tile that would have won goes out again, which leaves the hand waiting as before.
    discard("5m");
    answer(MsgCode::ReadyAnswer, 0);
    answer(MsgCode::Draw);
    // The 2m would win as well, but the bar from the pass still holds in this turn.
    EXPECT_TRUE(hasSent(MsgCode::WinBarred));
    discard("2m");
    // Ready was declined after the first discard and is not offered at this one.
    EXPECT_FALSE(hasSent(MsgCode::ReadyOffer));
    answer(MsgCode::Draw);
    // The third draw, 5m, finds the bar gone, and the self-draw is offered again.
    EXPECT_EQ(offered().kinds.bits, 32);
}

TEST_F(Turn, ASelfDrawIsPaidByAllAndMostByTheDealer)
{
    drawTheWinningTile();
    claim(ActionKind::SelfDraw);
    EXPECT_THAT(codes(), ElementsAre(3028, 3036, 3037));
    EXPECT_EQ(result().patterns,
              (ScoreList{{Pattern::ConcealedSelfDraw, 3}, {Pattern::AllChows, 2}, {Pattern::DealerPays, 1}}));
    // The amounts fit 100 plus 50 for each tai: two players pay for 5 tai, 100 + 250 = 350, and
    // the dealer pays for one more, 400.
    EXPECT_THAT(amounts(), ElementsAre(1100, 400, 350, 350));
    EXPECT_EQ(result().players[1].tai, 6);
    EXPECT_EQ(result().tiles[17], 15);

    // A result may be continued by a sender other than the human, unlike a discard prompt, which
    // ignores an answer from someone else.
    receive(GameMsgHeader{MsgCode::Continue, prompt.serial, 99}.build());
    // The dealer has lost, so the round moves from 11 to 12 and its count is 1. A dealer who stays
    // gives 11 and 2.
    EXPECT_EQ(sent[0].text, (GameMsgBytePair{{MsgCode::Round}, 12, 1}.build()));
}

TEST_F(Turn, APayerGivesNoMoreThanTheyHave)
{
    drawTheWinningTile([](TableState& table) {
        table.hands[0].dealerStreak = 3;
        table.hands[2].points = 120;
    });
    claim(ActionKind::SelfDraw);
    // A streak of 3 raises the dealer's tai from 1 to 5, so the dealer pays 100 + 10 x 50 = 600.
    // Seat 2 owes 350 but has 120, and the winner gets 600 + 120 + 350 = 1070.
    EXPECT_THAT(amounts(), ElementsAre(1070, 600, 120, 350));
    EXPECT_EQ(core.table().hands[2].points, 0u);
}

TEST_F(Turn, TheSessionCallbackKeepsThePoints)
{
    std::vector<int> changes;
    // What the callback writes into the record replaces the core's own figures, as the result
    // shows below.
    core.setSessionCallback([&](SESSION_INFO* info) {
        changes.push_back(info->change);
        info->points = 5000;
        info->out = 7;
    });
    core.baseStake = 10;
    core.taiStake = 1;
    drawTheWinningTile([](TableState& table) { table.hands[2].points = 1; });
    claim(ActionKind::SelfDraw);
    // With stakes of 10 and 1 the dealer owes 10 + 6 and the others 10 + 5, and the winner is
    // reported last. Seat 2 has one point but is still charged the full 15: with a session
    // callback the payment is not cut to what the player holds.
    EXPECT_THAT(changes, ElementsAre(-16, -15, -15, 46));
    EXPECT_EQ(result().winnerGain, 7);
    EXPECT_EQ(result().players[2].points, 5000u);
}

TEST_F(Turn, TheDealerWinsOnTheSeventeenTilesAsDealt)
{
    // A laid-out dealer's hand has no drawn tile, so the test names 1m (11) as the last one to
    // arrive.
    start({.hands = {"123m 345m 456m 678m 789m 99m"}, .adjust = [](TableState& table) { table.drawnTile = 11; }});
    claim(ActionKind::SelfDraw);
    EXPECT_THAT(result().patterns, showsPattern(Pattern::Heavenly));
    EXPECT_THAT(result().patterns, showsPattern(Pattern::FullFlush));
    EXPECT_EQ(last<GameMsgWinHand>(MsgCode::Reveal).players[0].tiles.size(), 17u);
    playOn();
    // The dealer has won and deals again: still round 11, now for the second time.
    EXPECT_EQ(sent[0].text, (GameMsgBytePair{{MsgCode::Round}, 11, 2}.build()));
}

TEST_F(Turn, FlowerWinsAreAFlatEightTai)
{
    start({.hands = {"[111m] 147p 258s ESWNGRB 9s 12345678f"}});
    EXPECT_EQ(result().patterns, (ScoreList{{Pattern::EightFlowers, 8}}));
    // Eight tai at 50 and the stake of 100 make 500 from each player; the winner deals here, and
    // still nothing is added for it.
    EXPECT_THAT(amounts(), ElementsAre(1500, 500, 500, 500));

    TestGame robbed;
    // Seat 1 draws the eighth flower as the first tile from the wall, while seat 3 already holds
    // seven.
    robbed.start({.humanSeat = 3, .hands = {"", "", "", std::string(kNothing) + " 1234567f"}, .frontDraws = "8f"});
    const auto rows = robbed.last<GameMsgResult>(MsgCode::Result).players;
    EXPECT_EQ(robbed.last<GameMsgAction>(MsgCode::ActionDone).kind, ActionKind::RobbedFlower);
    // The player who drew the flower pays alone.
    EXPECT_EQ(std::tie(rows[0].amount, rows[1].userId), std::tuple(500, computerAt(1)));
    // The eighth flower has moved to the winner.
    EXPECT_EQ(std::ranges::count(robbed.core.table().hands[3].flowers, 68), 1);
    EXPECT_EQ(std::ranges::count(robbed.core.table().hands[1].flowers, 68), 0);
}

TEST_F(Turn, WhenAComputerTakesADiscardWin)
{
    // In these cases a dealer's streak of 2 makes the computer let a 5m from seat 1 go, but not
    // one from the dealer, who would pay for the streak. With computersNeverWin it lets even the
    // dealer's tile go.
    const struct
    {
        int discarder;
        int dealerStreak;
        bool neverWin;
        bool wins;
    } cases[] = {{1, 1, false, true}, {1, 2, false, false}, {0, 2, false, true}, {0, 1, true, false}};
    for (const auto& row : cases) {
        TestGame game;
        game.core.settings.computersNeverWin = row.neverWin;
        // Seats 2 and 3 both wait on 5m. The dealer discards it at once, or discards a North and
        // leaves the 5m to seat 1, who draws it and lets it go.
        game.start({.humanSeat = 3,
                    .hands = {"", "", kWaiting, "67m 789m 123p 567p 22s 567s"},
                    .firstDiscard = row.discarder == 0 ? "5m" : "N",
                    .frontDraws = "5m",
                    .adjust = [&](TableState& table) { table.hands[0].dealerStreak = row.dealerStreak; }});
        // The human, who sits behind the computer, is asked only when it lets the tile go.
        EXPECT_EQ(game.prompt.code, row.wins ? MsgCode::Result : MsgCode::ClaimPrompt);
        EXPECT_EQ(std::ranges::count(game.codes(), 3026), row.wins ? 0 : 1);
    }
}

TEST_F(Turn, AClaimThatASwapHasSpoiltIsAPassWithoutABar)
{
    // Each row names the tile that its claim depends on: 3m for the win and for the chow, 5m for
    // the pong and the kong.
    const struct
    {
        const char* hand;
        Tile swapped;
        ActionKind kind;
        ActionTiles tiles;
    } cases[] = {{kWaiting, 13, ActionKind::WinOnDiscard, {}},
                 {kWaiting, 13, ActionKind::Chow, {13, 14, 15}},
                 {"55m 147p 258s ESWGRB 99s", 15, ActionKind::Pong, {}},
                 {"555m 147p 258s ESWGRB 9s", 15, ActionKind::Kong, {15}}};
    for (const auto& row : cases) {
        TestGame game;
        game.start({.humanSeat = 1, .hands = {"", row.hand}, .firstDiscard = "5m"});
        // The swap falls between prompt and answer, so a claim that was rightly offered can no
        // longer be carried out.
        game.core.switchCard(kHuman, row.swapped);
        game.claim(row.kind, row.tiles);
        EXPECT_THAT(game.codes(), ElementsAre(3020));
        // An ordinary pass on a win or a pong bars the player for a while; this one must not.
        EXPECT_EQ(game.human().passState, 0);
        EXPECT_EQ(game.human().lastIndex, kHandSize);
        EXPECT_THAT(game.core.table().discards, ElementsAre(15));
    }
}

TEST_F(Turn, AnExhaustedWallEndsTheHandAndTheDealerDealsAgain)
{
    start({.hands = {std::string(kNothing) + " N"}});
    // One tile more than the sixteen that are left over at the end. Seat 1 draws it and discards,
    // and then the hand is over.
    TileWall& wall = core.table().wall;
    while (wall.size() > 17)
        wall.drawFront();
    discard("N");
    const std::vector<int> all = codes();
    // The list is cut at eight because the next hand starts without waiting for an answer and adds
    // its own messages.
    EXPECT_THAT(std::vector(all.begin(), all.begin() + 8), ElementsAre(3016, 3053, 3023, 3017, 3035, 3036, 3050, 3009));
    EXPECT_EQ(last<GameMsgUserValue>(MsgCode::DrawnHand).value, 6);
    EXPECT_EQ(last<GameMsgWinHand>(MsgCode::Reveal).wallTiles.size(), 16u);
    EXPECT_EQ(sent[6].text, (GameMsgBytePair{{MsgCode::Round}, 11, 2}.build()));
    EXPECT_THAT(all, Not(Contains(3037)));
}

TEST_F(Turn, TheSettingsCanEndAHandEarly)
{
    // Four bystanders are all ready and all let go of a North, so an empty deal serves the first
    // two rows. The third hand has nine different terminals and honours, 19m 19p 19s ESW. In the
    // last, three kongs at seat 1 and one at seat 2 make four.
    const struct
    {
        bool RuleSettings::*keep;
        Deal deal;
        int kind;
    } cases[] = {
        {&RuleSettings::keepOnFourReady, {}, 5},
        {&RuleSettings::keepOnFourWinds, {}, 1},
        {&RuleSettings::keepOnNineKinds, {.hands = {"19m 19p 19s ESW 456m 456p 45s"}}, 4},
        {&RuleSettings::keepOnFourKongs,
         {.hands = {"", "[2222m] (3333m) [5555m] 147p 1479s", "[6666m] 147p 1479s ESWGRB"}},
         2},
    };
    for (const auto& [keep, deal, kind] : cases) {
        TestGame game;
        // Just one setting is switched off in each game, so no other rule can end the hand in its
        // place.
        game.core.settings.*keep = false;
        game.start(deal);
        // Where the hand has not ended before the human is asked, one automatic answer brings it
        // to its end.
        if (!game.hasSent(MsgCode::DrawnHand))
            game.playOn();
        EXPECT_EQ(game.last<GameMsgUserValue>(MsgCode::DrawnHand).value, kind);
    }
}

TEST_F(Turn, APlayerMayAskAgainForAClaimTheyPassed)
{
    core.settings.claimSeconds = 30;
    core.settings.requestLimit = 2;
    start({.humanSeat = 1, .hands = {"", "23m 147p 258s ESWGRB 99s"}, .firstDiscard = "4m"});
    claim(ActionKind::Pass);

    answer(MsgCode::AutoPlay, 1);
    EXPECT_EQ(last<GameMsgByte>(MsgCode::AutoPlayState).value, 1);
    answer(MsgCode::OptionRequest);
    // During automatic play the request is dropped without a reply. It does not count either,
    // since the first offer below still has the full 20 seconds.
    EXPECT_TRUE(sent.empty());
    answer(MsgCode::AutoPlay, 0);

    // Each request leaves two thirds of the time: 30 becomes 20, and then 13.3, cut to 13.
    for (int seconds : {20, 13}) {
        answer(MsgCode::OptionRequest);
        EXPECT_THAT(codes(), ElementsAre(3025, 3026));
        EXPECT_EQ(offered().seconds, seconds);
        claim(ActionKind::Pass);
        EXPECT_THAT(codes(), ElementsAre(3020));
    }
    answer(MsgCode::OptionRequest);
    // The third request is over the limit of 2 and is refused with the value 2.
    EXPECT_EQ(last<GameMsgByte>(MsgCode::DiscardOptions).value, 2);
}

TEST_F(Turn, ARefusedRequestCountsAndShortensTheReadyOffer)
{
    core.settings.claimSeconds = 30;
    core.settings.requestLimit = 1;
    start({.hands = {"123m 456m 789m 123p 456p 1s E"}});
    // The first request is within the limit and finds nothing to offer, which is 0; the next two
    // are refused with 2.
    for (const int reply : {0, 2, 2}) {
        answer(MsgCode::OptionRequest);
        EXPECT_EQ(last<GameMsgByte>(MsgCode::TurnOptions).value, reply);
    }
    // Refused requests are counted along with the one that was answered.
    EXPECT_EQ(human().requestCount, 3);
    discard("E");
    EXPECT_EQ(last<GameMsgByte>(MsgCode::ReadyOffer).value, 8); // 30 x (2/3)^3
}

TEST_F(Turn, BeforeDiscardingAPlayerMayAskForAKongOrAHint)
{
    start({.hands = {"[555m] 5m 123p 567p 22s 567s 9s N"}, .backDraws = "E"});
    answer(MsgCode::HintRequest);
    EXPECT_EQ(last<GameMsgByte>(MsgCode::Hint).value, Tiles::North);

    answer(MsgCode::OptionRequest);
    EXPECT_THAT(codes(), ElementsAre(3024, 3026));
    claim(ActionKind::Kong, {15});
    // A kong added to a pong keeps the plain tile, 15, where a concealed one would show 115.
    EXPECT_THAT(announced().tiles, ElementsAre(15, 1, 1));
    EXPECT_EQ(human().concealedTiles(), tilesOf("123567p 225679s EN"));
    // The replacement was an E, and with the fourth 5m melded nothing is left to offer.
    answer(MsgCode::OptionRequest);
    EXPECT_EQ(last<GameMsgByte>(MsgCode::TurnOptions).value, 0);
}

TEST_F(Turn, AnOptionRequestIsAnsweredAtOnceAndNeverQueued)
{
    start({.humanSeat = 1, .hands = {"", kNothing}, .frontDraws = "N"});
    // The table asks while the server is still busy with the draw: the answer comes before the rest of it.
    onMessage = [this](const Sent& message) {
        // Passed to the core directly, because receive would clear the record in the middle of the
        // draw.
        if (message.header.code == MsgCode::TileDrawn)
            core.receiveMessage(answerHeader(MsgCode::OptionRequest).build());
    };
    answer(MsgCode::Draw);
    onMessage = nullptr;
    EXPECT_THAT(codes(), ElementsAre(3023, 3025, 3014));
    // The draw prompt has been answered and is closed, so the request is refused.
    EXPECT_EQ(last<GameMsgByte>(MsgCode::DiscardOptions).value, 2);

    // A server that has stopped for an error still answers.
    receive("bbb");
    answer(MsgCode::OptionRequest);
    EXPECT_THAT(codes(), ElementsAre(3024));
}

TEST_F(Turn, ASecondAutomaticAnswerRightBehindTheFirstDoesNothing)
{
    start({.humanSeat = 1, .hands = {"", "1111m 2222p 147s ESWGR"}, .frontDraws = "9s", .backDraws = "9p"});
    int answersAsked = 0;
    onMessage = [&](const Sent& message) {
        // The same seed before each prompt gives the second one the first one's serial, so that an answer queued
        // twice for the first would fit the second as well.
        if (message.header.code == MsgCode::TileDrawn)
            seedRandom(1);
        // The counter moves at claim prompts alone, so both answers are queued at the first and
        // none at the second.
        if (message.header.code == MsgCode::ClaimPrompt && answersAsked++ == 0) {
            core.receiveMessage(answerHeader(MsgCode::AutoAnswer).build());
            core.receiveMessage(answerHeader(MsgCode::AutoAnswer).build());
        }
    };
    answer(MsgCode::Draw);
    onMessage = nullptr;
    // A single action lies between the two prompts: the first answer melded one of the two kongs,
    // and the second answer did not touch the other.
    EXPECT_THAT(codes(), ElementsAre(3023, 3026, 3028, 3023, 3026));
    EXPECT_EQ(prompt.code, MsgCode::ClaimPrompt);
    EXPECT_EQ(offered().kinds.bits, 4);
}

TEST_F(Turn, AnOptionRequestWhileTheResultWaitsIsRefused)
{
    start({.hands = {"[555m] [888s] 5m 8s 147p 369s EWN", kWaiting}});
    answer(MsgCode::OptionRequest);
    // The fourth 5m is the tile that seat 1 waits for, so the computer robs the kong and the hand
    // ends.
    claim(ActionKind::Kong, {15});
    ASSERT_EQ(prompt.code, MsgCode::Result);
    EXPECT_EQ(result().players[0].userId, computerAt(1));

    // The player is still in the discard phase of the hand that has just been won, with a pong that could be added to.
    answer(MsgCode::OptionRequest);
    EXPECT_THAT(codes(), ElementsAre(3024));
    // The 8s could still join its pong, but the request must not reopen a hand that has been
    // settled.
    EXPECT_EQ(last<GameMsgByte>(MsgCode::TurnOptions).value, 2);
    // The refusal is no prompt, so the serial of the result is still the one to answer with.
    playOn();
    EXPECT_TRUE(hasSent(MsgCode::NewHand));
}
