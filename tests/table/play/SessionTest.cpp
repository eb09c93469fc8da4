// Long games at the offline table, in which what is shown is held against the rules.

#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "support/play/TableDriver.h"
#include "table/TableValues.h"

using namespace testing;
using Deed = TableDriver::Deed;

namespace {

// Fewer and longer frames for the same time of play, which keeps the long sessions affordable.
constexpr int kFastFrameRate = 15;

std::vector<Tile> concealedInTheRules(Kivhall& table)
{
    // Held in a variable so that both iterators below come from the same row.
    const TileRow tiles = table.core.table().handOf(ownUserId())->sortedConcealedTiles();
    return {tiles.begin(), tiles.end()};
}

/// While the table waits for a discard, it has caught up with the rules.
void expectTableMatchesRules(Game& game, const TableDriver& player)
{
    // A claimed tile takes a moment to fade from the discards.
    game.advance(1);
    Kivhall& table = player.table();
    const TableState& rules = table.core.table();
    // A failed assertion only leaves this function, not the test. Callers that loop have to look
    // at `HasFailure` themselves.
    ASSERT_EQ(player.concealedTiles(), concealedInTheRules(table));
    ASSERT_THAT(player.tilesIn("ocean"), UnorderedElementsAreArray(rules.discards));
    ASSERT_THAT(player.wallTiles(), SizeIs(rules.wall.size()));
    // Covers the opponents too, but only what is open about them: the number of tiles, the melds
    // and the flowers.
    for (const CKivCard& hand : rules.hands) {
        HandSlots tiles;
        FlowerSlots flowers;
        MeldKinds melds;
        const CardBase& view = *table.seats.getCardView(hand.userId);
        view.getCards(tiles, flowers, melds);
        ASSERT_EQ(view.getCount(), hand.lastIndex);
        ASSERT_EQ(melds, hand.meldKinds);
        ASSERT_EQ(flowers, hand.flowers);
    }
}

struct Session
{
    // Also picks the view mode, by being odd or even, and names the test.
    uint32_t seed;
    /// The first sixteen tiles; empty leaves them to the seed.
    std::string hand;
    /// Beyond what every session has.
    std::vector<Deed> rareDeeds;
};

class TableSession : public TestWithParam<Session>
{
};

TEST_P(TableSession, APlayerClicksThroughTenHands)
{
    Game game;
    TableDriver player(game);
    Game::profile().setInt64("Games_Point", 100000);
    Game::profile().setBool("ViewMode", GetParam().seed % 2 == 1);
    player.startOffline({.seed = GetParam().seed, .hand = GetParam().hand});
    game.setFrameRate(kFastFrameRate);

    // The condition doubles as the check: it runs whenever the driver asks whether to go on. A
    // failure ends the session at once, since after a first mismatch the rest would only repeat
    // it.
    player.playUntil([&] {
        if (player.table().getPendingAction() == WACTION::Discard)
            expectTableMatchesRules(game, player);
        EXPECT_EQ(player.table().getBusy(), 1);
        return TableValues::sessionHandCount >= 10 || HasFailure();
    });

    // Either way of winning will do, as the seed decides which one comes up.
    EXPECT_GT(player.deeds[Deed::Win] + player.deeds[Deed::SelfDraw], 0);
    EXPECT_THAT(player.deeds, IsSupersetOf({Key(Deed::Chow), Key(Deed::Pong), Key(Deed::Ready)}));
    for (const Deed deed : GetParam().rareDeeds)
        EXPECT_THAT(player.deeds, Contains(Key(deed)));
    // Points may only move through the hands played, so the balance must be the starting 100000
    // plus the session's net.
    EXPECT_EQ(Game::profile().getInt64("Games_Point"), 100000 + TableValues::sessionNetPoints.toInt64());
}

// The rare deeds follow from what each seed deals, so a change to the dealing can call for other
// seeds. The last hand is given because its four 7m make a concealed kong possible from the start.
const Session kSessions[] = {
    {11, "", {Deed::ExposedKong, Deed::AddedKong}},
    {12, "", {Deed::ExposedKong, Deed::SelfDraw}},
    {13, "", {Deed::Win}},
    {14, "", {Deed::AddedKong}},
    {15, "7777m 333p 468p 2345s EE", {Deed::ConcealedKong}},
};
// Test names must be unique, so no seed may be listed twice.
INSTANTIATE_TEST_SUITE_P(Seeds, TableSession, ValuesIn(kSessions),
                         [](const auto& info) { return std::to_string(info.param.seed); });

TEST(TableAutoPlay, RunsThroughASessionToTheSeatRotation)
{
    Game game;
    TableDriver player(game);
    Game::profile().setInt64("Games_Point", 100000);
    player.startOffline({.seed = 21});
    game.click("autobutton");
    game.setFrameRate(kFastFrameRate);
    Kivhall& table = player.table();

    const ax::Node& ocean = *table.getChildByName("ocean");
    size_t discards = 0;
    int ownTiles = 0;
    int comparisons = 0;
    // Keeps both counts from one call to the next. An own discard is a step in which the ocean has
    // grown and the own hand has shrunk; `ownTiles` starts at 0, so the first call cannot be taken
    // for one.
    const auto compareAfterOwnDiscard = [&] {
        const bool discarded = ocean.getChildrenCount() > discards && table.seats.getCardBottom().getCount() < ownTiles;
        discards = ocean.getChildrenCount();
        ownTiles = table.seats.getCardBottom().getCount();
        // After a drawn hand the rules deal again without waiting for the table.
        if (discarded && table.core.table().discards.size() + kSeatCount >= discards) {
            // The shown ocean may be up to four tiles ahead of the rules. After a new deal, say
            // with 60 tiles shown and none in the rules, 0 + 4 is less than 60 and the comparison
            // is skipped.
            EXPECT_EQ(player.concealedTiles(), concealedInTheRules(table));
            ++comparisons;
        }
    };
    game.waitUntil(
        [&] {
            compareAfterOwnDiscard();
            const ax::Node* toast = table.getChildByName("toastmessage");
            return Test::HasFailure() || (toast && game.text("toastmessage") == localized("game_banfeng"));
        },
        4000);
    // Four rounds with four dealers each make sixteen hands, and a dealer who stays on adds more.
    EXPECT_GE(TableValues::sessionHandCount.toInt(), 16);
    // Guards the comparison itself: if own discards were no longer noticed, the test would
    // otherwise pass without having compared anything.
    EXPECT_GT(comparisons, 100);

    // Ends auto play, so that the table asks the player again and stands still for the last
    // comparison.
    game.click("auto");
    player.playUntil([&] { return table.getPendingAction() == WACTION::Discard; });
    EXPECT_EQ(table.seats.getHomeWindCode(), kFirstRoundCode);
    expectTableMatchesRules(game, player);
}

} // namespace
