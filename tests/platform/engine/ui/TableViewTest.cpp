/*
 * Drives a table of numbered rows with a player's mouse and checks which rows it reports, where it
 * comes to rest and how it treats its cells. The fixture puts the table from Rows into a Journey;
 * the tests press, drag and let time pass, then compare the record in Rows with the scroll
 * position. Because nothing moves between calls unless the Journey runs frames, glides, springs
 * and long touches need time advanced before they are checked.
 */
#include "platform/engine/ui/TableView.h"

#include "platform/engine/ui/Rows.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

namespace {

using namespace ax;
using extension::TableView;
using testing::ElementsAre;
using testing::IsEmpty;

// The table covers y from 100 to 340, so unscrolled its first row spans 280 to 340 and its fourth
// 100 to 160. These points lie well inside those two rows.
constexpr Vec2 kTopRow(120, 310);
constexpr Vec2 kBottomRow(120, 130);

struct TableViewTest : testing::Test
{
    // Distance from the start of a top-down list: 0 at the first row, growing towards the last,
    // and negative while the list is pulled beyond its start. With 100 rows the raw offset at the
    // start is 240 - 6000 = -5760.
    float scrolled() const { return table->getContentOffset().y - table->minContainerOffset().y; }
    void setRowCount(int count)
    {
        rows.count = count;
        table->reloadData();
    }
    /// A drag that rests before it is let go.
    void pull(Vec2 from, Vec2 to)
    {
        game.touchDown(from);
        game.moveMouse(to);
        // The rest lets the speed of the drag die away, so the list stays where it was pulled
        // instead of gliding on.
        game.advance(0.3f);
        game.touchUp();
    }

    // The order matters: the table is made from both members above it, and on the way out the game
    // goes before the rows that its table points to.
    Rows rows;
    Journey game;
    TableView* table = game.add(rows.makeTable());
};

TEST_F(TableViewTest, FillsInEitherOrderAndSideways)
{
    game.click(kTopRow);
    game.click(kBottomRow);
    EXPECT_EQ(table->cellAtIndex(3)->lastTouchLocation, kBottomRow);
    // The new order takes effect without a reload. The view still shows the upper end of the
    // content, where the last row now lies, so the same click finds row 99.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    game.click(kTopRow);
    table->setDirection(TableView::Direction::HORIZONTAL);
    table->reloadData();
    // Sideways, the click lies 20 into the view and row 2 covers 600 to 900 of the content, so it
    // is hit once the wheel has moved the list by 580 to 880.
    table->scrollByWheel(6);
    game.click(kBottomRow);
    EXPECT_THAT(rows.touched, ElementsAre(0, 3, 99, 2));
    EXPECT_EQ(rows.highlighted, 0);
}

TEST_F(TableViewTest, ADragScrollsAndIsNoTapWhileAFlickGlidesOnWithReusedCells)
{
    // A movement of 3 is small enough to remain a tap; the 180 of the next pull is not.
    pull(kBottomRow, kBottomRow + Vec2(0, 3));
    EXPECT_THAT(rows.touched, ElementsAre(3));
    pull(kBottomRow, kTopRow);
    game.advance(1);
    EXPECT_NEAR(scrolled(), 180, 0.1);

    // The quick drag alone would bring the list from 180 to 360, so a rest beyond 700 shows that
    // it glided on.
    game.drag(kBottomRow, kTopRow, 0.1f);
    game.advance(3);
    const float rest = scrolled();
    EXPECT_GT(rest, 700);
    game.advance(1);
    EXPECT_EQ(scrolled(), rest);
    EXPECT_THAT(rows.touched, ElementsAre(3));
    EXPECT_EQ(rows.highlighted, 0);
    // The view holds four rows, or parts of five when it stands between two. More cells than that
    // would mean that scrolled-out ones are not reused.
    EXPECT_LE(rows.cellsMade, 5);
}

TEST_F(TableViewTest, SpringsBackOrStopsAtItsEnds)
{
    game.drag(kTopRow, kBottomRow);
    EXPECT_LT(scrolled(), -20);
    game.advance(1);
    EXPECT_EQ(scrolled(), 0);

    table->setBounceable(false);
    game.drag(kTopRow, kBottomRow);
    EXPECT_EQ(scrolled(), 0);
    // With top-down rows an offset of 0 is the far end of the list, so 999 lies beyond it and even
    // the animated move has to stop at 0.
    table->setContentOffset({0, 999}, true);
    game.advance(0.2f);
    EXPECT_EQ(table->getContentOffset(), Vec2::ZERO);
}

TEST_F(TableViewTest, ReloadKeepsThePlaceAndShortListsHangFromTheTop)
{
    table->scrollByWheel(3);
    setRowCount(150);
    // The raw offset has to change for this: 50 more rows add 3000 to the content, and the
    // distance from the first row stays 240.
    EXPECT_EQ(scrolled(), 240);

    const int filled = rows.cellsFilled;
    // Scrolled by 240, the view shows rows 4 to 7. Only row 5 is filled anew; row 50 is out of
    // view, and 150 and -1 are no rows at all.
    for (const int index : {5, 50, 150, -1})
        table->updateCellAtIndex(index);
    EXPECT_EQ(rows.cellsFilled, filled + 1);

    // Two rows fill only the upper 120 of the view, from 220 to 340, so the click at 130 meets no
    // row. With no rows at all the last click finds nothing either.
    setRowCount(2);
    game.click(kTopRow);
    game.click(kBottomRow);
    setRowCount(0);
    game.click(kTopRow);
    EXPECT_THAT(rows.touched, ElementsAre(0));
}

TEST_F(TableViewTest, AReloadUnderTheFingerDropsTheTap)
{
    game.touchDown(kTopRow);
    // The reload comes between press and release, so the row that was pressed may no longer be
    // what is shown there. The highlight is taken back as well.
    table->reloadData();
    game.touchUp();
    EXPECT_THAT(rows.touched, IsEmpty());
    EXPECT_EQ(rows.highlighted, 0);
}

TEST_F(TableViewTest, ATapCountsWhereverItEndsButNotWhileHidden)
{
    std::vector<int> phases;
    table->touchCallback = [&](TableView*, int phase, Touch*, Event*) { phases.push_back(phase); };
    game.touchDown(kBottomRow);
    // The finger is now nowhere near the table, yet the release still counts for the row that was
    // pressed.
    table->setPositionX(700);
    game.touchUp();
    table->setPositionX(100);
    EXPECT_THAT(rows.touched, ElementsAre(3));
    phases.clear();

    game.touchDown(kTopRow);
    table->setVisible(false);
    game.touchUp();
    // Phase 1 comes with the press and 3 with the release. The hidden table hears no release, so
    // the 3 is absent, the highlight stays and the cell notes no touch location.
    EXPECT_THAT(phases, ElementsAre(1));
    EXPECT_THAT(rows.touched, ElementsAre(3));
    EXPECT_EQ(rows.highlighted, 1);
    EXPECT_EQ(table->cellAtIndex(0)->lastTouchLocation, Vec2::ZERO);

    // A flick let go while hidden does not glide on.
    table->setVisible(true);
    game.touchDown(kBottomRow);
    game.moveMouse(kTopRow);
    table->setVisible(false);
    game.touchUp();
    const float letGo = scrolled();
    game.advance(1);
    EXPECT_EQ(scrolled(), letGo);
}

TEST_F(TableViewTest, ReportsScrollsAndTheEndWhereMoreRowsMayBeLoaded)
{
    std::string log;
    table->scrollCallback = [&](TableView*) { log += "scroll "; };
    table->endReachedCallback = [&](TableView*) { log += "end "; };
    for (const float steps : {1, 100, 1})
        table->scrollByWheel(steps);
    // The first step logs only a scroll. The step of 100 runs into the end, and the last one finds
    // the list already there; both log the end before the scroll.
    EXPECT_EQ(log, "scroll end scroll end scroll ");

    // The callback reloads the table in the middle of its own scroll. The second turn of the wheel
    // must reach the last of the added rows, which has a cell only while in view.
    table->endReachedCallback = [&](TableView*) { setRowCount(110); };
    table->scrollByWheel(100);
    table->scrollByWheel(100);
    EXPECT_NE(table->cellAtIndex(109), nullptr);
}

TEST_F(TableViewTest, ALongTouchSwallowsTheTap)
{
    std::vector<int> held, phases;
    table->longTouchCallback = [&](TableView*, int index, Vec2) { held.push_back(index); };
    table->touchCallback = [&](TableView*, int phase, Touch*, Event*) { phases.push_back(phase); };
    const auto hold = [&](Vec2 point, float delay, float seconds) {
        // The delay is set before the press because the timer starts with it. At 0 the long touch
        // comes at once, and a negative delay turns it off.
        table->longTouchDelay = delay;
        game.touchDown(point);
        game.advance(seconds);
        game.touchUp();
    };

    hold(kTopRow, 0, 0.05f);
    EXPECT_THAT(held, ElementsAre(0));
    // The long touch ends the matter: neither the release nor the tap is reported, and the
    // highlight is left on.
    EXPECT_THAT(phases, ElementsAre(1));
    EXPECT_THAT(rows.touched, IsEmpty());
    EXPECT_EQ(rows.highlighted, 1);

    hold(kBottomRow, 0.5f, 0.2f);
    hold(kTopRow, -1, 2);
    EXPECT_THAT(rows.touched, ElementsAre(3, 0));
    EXPECT_THAT(phases, ElementsAre(1, 1, 3, 1, 3));

    setRowCount(1);
    // With a single row the lower point lies over empty space, which a long touch reports as -1.
    hold(kBottomRow, 0.5f, 0.6f);
    EXPECT_THAT(held, ElementsAre(0, -1));

    // A move restarts the timer over a cell, and ends it over none.
    for (const Vec2 point : {kTopRow, kBottomRow}) {
        // The delay is still the 0.5 of the last hold. By the first check 0.8 s have passed since
        // the press but only 0.4 since the move; 0.2 more make 0.6, enough for a restarted timer.
        held.clear();
        game.touchDown(point);
        game.advance(0.4f);
        game.moveMouse(point + Vec2(1, 0));
        game.advance(0.4f);
        EXPECT_THAT(held, IsEmpty());
        game.advance(0.2f);
        EXPECT_EQ(held.size(), point == kTopRow ? 1u : 0u);
        game.touchUp();
    }
}

TEST_F(TableViewTest, SnapsTheNearestRowOntoTheCoordinateWithinItsLimits)
{
    table->setSnapPosition(215);
    game.click(kTopRow);
    game.advance(1);
    EXPECT_EQ(rows.stops, 0);

    // Pulled up by 100, row 3 has its lower edge at 200 and row 2 at 260. Row 3 is nearer to 215,
    // so the list moves on by 15 to bring it there.
    pull(kBottomRow, kBottomRow + Vec2(0, 100));
    game.advance(1);
    EXPECT_NEAR(table->cellAtIndex(3)->convertToWorldSpace(Vec2::ZERO).y, 215, 0.01);
    EXPECT_EQ(rows.stops, 1);

    game.drag(kTopRow, kBottomRow, 0.1f);
    game.advance(3);
    // At the start the lower edges lie at 280, 220, 160 and 100. Bringing 220 to 215 would pull
    // the list beyond its start, so the limit wins and it rests at 0.
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(rows.stops, 2);
}

TEST_F(TableViewTest, ClipsItsRows)
{
    setRowCount(8);
    game.step();
    table->scrollByWheel(1);
    game.step();

    // The table's upper edge is at 340, so the two points lie just inside and just outside it. At
    // x = 120 they also keep clear of the number in the middle of the row.
    EXPECT_PRED2(looksLike, game.pixel({120, 335}), Color4B::BLUE);
    EXPECT_PRED2(looksLike, game.pixel({120, 345}), Color4B::BLACK);
    table->setClippingToBounds(false);
    EXPECT_PRED2(looksLike, game.pixel({120, 345}), Color4B::BLUE);
}

} // namespace
