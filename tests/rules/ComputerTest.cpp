/*
 * Checks what the computer player counts, discards and claims for hands written as short text.
 * Each deal fills the first hand and the discards of one table, which the computer reads for its
 * next answer. Tiles are numbers: 11 to 19 for m, 21 to 29 for p, 31 to 39 for s, and honours
 * above 40.
 */
#include "rules/CKivCore.h"
#include "rules/DiscardSearch.h"
#include "support/rules/Hands.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Computer : public testing::Test
{
protected:
    // Replaces the first hand and all discards; the other hands of the table stay as they are.
    void deal(std::string_view text, std::string_view discards = "")
    {
        setHand(hand, text);
        const TileRow pile = tilesOf(discards);
        table.discards.assign(pile.begin(), pile.end());
    }

    // The computer answers with a slot, which getCard turns into a tile.
    Tile discardFrom(std::string_view text, std::string_view discards = "", Tile barred = 0)
    {
        deal(text, discards);
        return hand.getCard(computer.chooseDiscard(hand, barred, 0));
    }

    TableState table;
    CKivCard& hand = table.hands[0];
    CKivAI computer{table};
};

std::vector<int> ratingsOf(std::string_view rest, std::string_view seen = "")
{
    const TileRow tiles = tilesOf(rest);
    const TileRatings ratings = evaluateRest(tiles, {TileCounts(tilesOf(seen)), TileCounts(tiles)});
    return {ratings.begin(), ratings.begin() + tiles.size()};
}

} // namespace

TEST_F(Computer, SeesDiscardsAndExposedMeldsOnly)
{
    deal("5m", "5m");
    setHand(table.hands[1], "[456m] (7777p) 5m");
    // Of four 5m one is held, one discarded and one in the exposed chow, which leaves 1. The
    // concealed 5m and the concealed kong of the other hand stay uncounted.
    EXPECT_EQ(computer.countLive(15, hand.concealedTiles()), 1);
    EXPECT_EQ(computer.countLive(27, hand.concealedTiles()), 4);
}

TEST_F(Computer, RatesTilesByWhatTheyCanBecome)
{
    EXPECT_THAT(ratingsOf("1m 5p N"), ElementsAre(-6, -1, -7));
    EXPECT_THAT(ratingsOf("45m 12p 57s"), ElementsAre(28, 28, 7, 10, 3, 3));
    EXPECT_THAT(ratingsOf("89m", "7777m"), ElementsAre(17, 16));
    EXPECT_THAT(ratingsOf("55m EE", "55m"), ElementsAre(-7, -7, 4, 4));
}

TEST_F(Computer, DiscardsForALiveReadyHandOrElseTheLeastUsefulTile)
{
    const char* const twoWays = "123p 789p 123s EEE RR 134m";
    // Without 1m the hand waits for 2m and 5m, without 4m only for 2m; barring 11 forces the
    // second choice.
    EXPECT_EQ(discardFrom(twoWays), 11);
    EXPECT_EQ(discardFrom(twoWays, "", 11), 14);
    // Keeping 35m would wait for 4m, of which two are gone, so keeping 13m with four live 2m wins.
    EXPECT_EQ(discardFrom("123p 789p 123s EEE RR 135m", "44m"), 15);

    const char* const farFromReady = "12m 45m 9m 234p 67p 22s 5s 78s W R";
    EXPECT_EQ(discardFrom(farFromReady), Tiles::Red);
    EXPECT_EQ(discardFrom(farFromReady, "", Tiles::Red), Tiles::West);
    EXPECT_EQ(discardFrom("[123m] [456m] [789m] [123p] [456p] 1s E", "11s EE", Tiles::East), Tiles::East);
}

TEST_F(Computer, ClaimsOnlyWhatBringsProgress)
{
    deal("123m 456m 789m 33p 46s 88s R");
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Pong, 23), 1);
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Chow, 35, 1), 1);
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Chow, 35, 0), 0);
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Chow, 11, 0), 0);

    deal("123m 789m 555p 34s 88s RR N");
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Kong, 25), 1);
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Pong, Tiles::Red), 1);
    deal("123m 789m 455566p 7p 88s R");
    // The 5p are needed in 456p and 567p, so a kong would tear both apart.
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Kong, 25), 0);

    deal("123p 789p 123s EEE RR 56m", "47m");
    // Fills the waits that the score counts: 4m and 7m, with three of each still live, make 6.
    hand.checkListen(true);
    EXPECT_EQ(computer.scoreClaim(hand, ActionKind::Ready), 6);
}
