/*
 * Checks the discard clock, the clocks at opponents' seats and the wind box on a table without a
 * controller. Each test drives the parts directly, advances game time by chosen amounts and then
 * looks at named nodes, posted events and the warning count. The times sit just before and just
 * after a change, so altering a duration or a fade means working out the sums again.
 */
#include "platform/engine/text/Label.h"
#include "support/table/BareTable.h"
#include "table/BoxInfo.h"
#include "table/TimerCounter.h"
#include "widgets/CCharFont.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Clocks : BareTable
{
    using BareTable::BareTable;

    std::vector<int> litSeats() const
    {
        // A seat counts as lit when its node is pure white; the numbers come out in ascending
        // order.
        std::vector<int> seats;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (find("seat" + std::to_string(seat))->getColor() == ax::Color3B::WHITE)
                seats.push_back(seat);
        }
        return seats;
    }
    std::string text(std::string_view name) const { return find<ax::Label>(name)->getString(); }

    // Declared before the timer, whose callback counts here. The base class is built before both,
    // so node() is ready for them.
    int warnings = 0;
    TimerCounter timer{node(), [this] { ++warnings; }};
    BoxInfo box{node()};
};

} // namespace

TEST(DiscardClock, CountsDownWarnsAndReportsOnce)
{
    Clocks game;
    game.timer.showPutCardTimer(8, WACTION::Discard);
    game.advance(2);
    EXPECT_EQ(game.find<CCharFont>("digit")->getString(), "6");
    EXPECT_EQ(game.warnings, 0);
    game.timer.pausePutCardTimer(true);
    // The 20 paused seconds must not count: 2 + 5.8 makes 7.8 of the 8 seconds, so nothing is
    // reported yet, and one more second passes the end.
    game.advance(20);
    game.timer.pausePutCardTimer(false);
    game.advance(5.8f);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    game.advance(1);
    // The event carries 101 for a Discard clock, while the clock started with WACTION::None in the
    // next test carries 0.
    EXPECT_THAT(game.takeEvents(), ElementsAre(PostedEvent{TableEvent::CountdownOver, 101}));
    EXPECT_EQ(game.warnings, 6);
    EXPECT_EQ(game.node()->getChildrenCount(), 0u);
}

TEST(DiscardClock, ReportsNothingWhileItFadesAndLeavesItsSuccessorAlone)
{
    Clocks game;
    game.timer.showPutCardTimer(1, WACTION::Discard);
    game.advance(0.7f);
    // Hidden 0.7 s into its single second, so the old clock would run out during the next two
    // seconds if it still counted. The new one has 3 s and must stay silent for those 2.
    game.timer.hidePutCardTimer();
    game.timer.setViewMode(kFlatView);
    game.timer.showPutCardTimer(3, WACTION::None);
    game.advance(2);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_EQ(game.find("showtimer")->getPosition(), ax::Vec2(880, 530));
    EXPECT_EQ(game.waitForEvent(TableEvent::CountdownOver).a, 0);
}

TEST(SeatClock, StandsAtAnOpponentsSeatUntilItsTimeIsUpOrItIsHidden)
{
    Clocks game;
    // None of these three shows a clock: the own seat, no seat, and an opponent's seat with zero
    // seconds.
    game.timer.showCountDown(10, ViewSeat::Own);
    game.timer.showCountDown(10, ViewSeat::None);
    game.timer.showCountDown(0, ViewSeat::Left);
    EXPECT_EQ(game.node()->getChildrenCount(), 0u);

    game.timer.showCountDown(10, ViewSeat::Left);
    // A clock of 10 seconds still stands at 10.5 s and has gone by 11 s.
    game.advance(10.5f);
    EXPECT_NE(game.find("showCountDown"), nullptr);
    game.advance(0.5f);
    EXPECT_EQ(game.node()->getChildrenCount(), 0u);

    // Shown twice for the same seat, yet a single hide must leave no node behind.
    game.timer.showCountDown(10, ViewSeat::Top);
    game.timer.showCountDown(10, ViewSeat::Top);
    game.timer.hideCountDown();
    game.advance(0.6f);
    EXPECT_EQ(game.node()->getChildrenCount(), 0u);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(WindBox, CyclesUntilSeatedThenShowsWindsTurnAndCount)
{
    Clocks game(Language::kEnglish);
    // The turn is given before the seats have winds, so the cycling goes on and seat 1 is lit, not
    // seat 2, which is the one for Top further down.
    game.box.setTurn(ViewSeat::Top, 5);
    game.box.show();
    game.advance(0.75f);
    EXPECT_THAT(game.litSeats(), ElementsAre(1));

    // Wind 2 at seat 0 reads "W" in English, and kNoPosition leaves the label of seat 3 empty.
    game.box.setSeatWinds(std::array<uint8_t, 4>{2, 3, 0, kNoPosition});
    game.advance(1);
    EXPECT_THAT(game.litSeats(), IsEmpty());
    EXPECT_EQ(game.text("seat0/home"), "W");
    EXPECT_EQ(game.text("seat3/home"), "");

    game.box.setTurn(ViewSeat::Top, 15);
    game.advance(0.8f);
    EXPECT_THAT(game.litSeats(), IsEmpty());
    // 9.4 s after the turn was set for 15 s, the seat is lit; at 0.8 s it was not.
    game.advance(8.6f);
    EXPECT_THAT(game.litSeats(), ElementsAre(2));
    game.box.setTurn(ViewSeat::Right, 15);
    // Ending the turn must also cancel what was begun for Right, so nothing lights up in the ten
    // seconds after.
    game.box.setTurn(ViewSeat::None, 0);
    game.advance(10);
    EXPECT_THAT(game.litSeats(), IsEmpty());

    game.box.setRemain(63);
    EXPECT_EQ(game.text("count"), "63");
    game.box.setRemain(0);
    EXPECT_EQ(game.text("count"), "");
}

// One language to a program: after a program has made and ended several windows, the leak checker can meet a stale
// thread-local block of the graphics driver at exit and crash on it.
struct WindBoxLooks : testing::TestWithParam<uint8_t>
{
};

TEST_P(WindBoxLooks, IsDrawnWithTheClocks)
{
    const uint8_t language = GetParam();
    Clocks game(language);
    game.box.show();
    game.box.setSeatWinds(std::array<uint8_t, 4>{1, 2, 3, 0});
    game.box.setTurn(ViewSeat::Own, 0);
    game.box.setRemain(63);
    game.timer.showPutCardTimer(20, WACTION::Discard);
    game.timer.showCountDown(3, ViewSeat::Top);
    game.advance(0.65f);
    game.screenshot("clocks-" + std::to_string(language));
    // The picture is for the eye; what can fail here is a miss noted while the clocks and the box
    // were drawn.
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, WindBoxLooks,
                         testing::Values(Language::kTraditionalChinese, Language::kSimplifiedChinese,
                                         Language::kEnglish));
