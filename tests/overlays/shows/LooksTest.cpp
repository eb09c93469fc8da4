// Every show in every language: a missing frame, file or text fails the test, and the screenshots are for the eye.

#include "overlays/MiscItem.h"
#include "overlays/ShowWord.h"
#include "overlays/WinStyle.h"
#include "overlays/shows/ShowChecks.h"

namespace {

using ShowLooks = InEachLanguage;

TEST_P(ShowLooks, MarksAndNotices)
{
    MiscItem misc(table.node());
    misc.initArrows();
    // The seat counter lives in the loop header and grows with each word, so the four words go to
    // seats 0 to 3.
    for (uint8_t seat = 0; const auto word : {ActionWord::Chow, ActionWord::Pong, ActionWord::Kong, ActionWord::Chow})
        misc.showActionWord(seat++, word);
    shoot("claims", 0.6f);
    table.advance(1);
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        misc.showListen(seat, true);
        misc.showActionWord(seat, ActionWord::Flower);
    }
    shoot("ready", 0.6f);
    misc.showArrow(ViewSeat::Right);
    misc.showPutCard(ViewSeat::Own, Tiles::Red);
    table.advance(2);
    misc.showToast(localized("game_nosignal"));
    misc.showToastCard(MiscItem::getCardName(24) + ", " + MiscItem::getCardName(Tiles::Green), 24, Tiles::Green);
    misc.showToastPlayer("阿美 Amy", 2, 0);
    shoot("toasts", 1);
    table.advance(3);
    misc.showNoSignal(true);
    misc.showWaitSelection(std::vector<Tile>{11, 14, 17, 25, 41});
    shoot("waiting", 0.9f);
    misc.showNoSignal(false);
    table.advance(6);
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        misc.showSpeechBubble(seat, "快一點啦！Hurry up, the tea is getting cold.");
    shoot("speech", 1);
}

TEST_P(ShowLooks, Seating)
{
    MiscItem misc(table.node());
    misc.showSeatCard(true, {21, 41, 42, 43, 44, 22});
    misc.showDice(1, 4, 6);
    shoot("dice-rolling", 0.5f);
    shoot("dice", 0.8f);
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        misc.showHomeWindCard(true, seat, Tiles::East + seat);
    shoot("seating", 1);
}

// The parameter also selects the characters: the first winner has role 2, 5 or 8 and the other
// player 4, 9 or 14, so each language shows different faces.
TEST_P(ShowLooks, Wins)
{
    MiscItem misc(table.node());
    misc.showHu(25, {2 + 3 * GetParam(), 0, "阿美 Amy"}, {4 + 5 * GetParam(), 0, "老王 Wang"}, true);
    shoot("hu-landing", 0.75f);
    shoot("hu", 0.6f);
    // The next win starts only after this one has reported its end, so the two do not mix in a
    // picture.
    table.waitForEvent(TableEvent::WinShown);
    table.advance(1);
    misc.showZhimo(Tiles::Green, {1 + 7 * GetParam(), 0, "阿美 Amy"}, true);
    shoot("zhimo-draw", 0.5f);
    shoot("zhimo", 1.2f);
    table.waitForEvent(TableEvent::WinShown);
    table.advance(1);
    // Combines an uploaded picture with a nickname that does not fit, to show how the plate copes
    // with both.
    misc.showHu(Tiles::Plum, {App::kUploadedRoleId, 7, "A nickname too long for its plate"}, {0xFF00, 8, "Wang"},
                false);
    shoot("hu-uploaded", 1.4f);
}

TEST_P(ShowLooks, BigPatterns)
{
    // One entry per language, with one, two and five patterns. The parameter is the index, so a
    // further language needs another entry here.
    const std::vector<uint16_t> patterns[] = {{59}, {49, 39}, {56, 60, 46, 48, 61}};
    // After the leading 0 come a chow of three tiles, an exposed kong of four 14s and a concealed
    // kong of four 115s. The remaining eight make 19 tiles in all, in the order of the meld kinds.
    WinStyle(table.node())
        .show(patterns[GetParam()], "阿美 Amy", 2, 0, {MeldKind::Chow, MeldKind::ExposedKong, MeldKind::ConcealedKong},
              {0, 11, 12, 13, 14, 14, 14, 14, 115, 115, 115, 115, 16, 17, 18, 17, 18, 19, 19, 19});
    shoot("pattern-entering", 0.8f);
    shoot("pattern", 0.9f);
    table.waitForEvent(TableEvent::SpecialPatternsShown);
}

TEST_P(ShowLooks, Banners)
{
    ShowWord words(table.node());
    const std::pair<const char*, int> banners[] = {{"drawn", 6}, {"flowers", 7}, {"rotation", 8}, {"winds", 16}};
    for (const auto& [name, kind] : banners) {
        words.show(static_cast<SHOWWORD>(kind));
        shoot(name, kind == 16 ? 1.4f : 1.1f);
        // Waits for the banner to finish, so that the next one starts on an empty table.
        table.waitUntil([&] { return !words.isShowing(); });
    }
}

// Range leaves out its upper end, so the parameters are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Languages, ShowLooks, testing::Range(0, 3));

} // namespace
