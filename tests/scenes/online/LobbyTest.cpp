// The lobby's list of tables, and its ways back to the online menu.

#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "dialogs/DialogPlayerInfo.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "net/WSNetwork.h"
#include "rules/MsgFields.h"
#include "scenes/online/LobbyVisit.h"
#include "support/journey/Boxes.h"
#include "widgets/CScrollText.h"

#include <fmt/format.h>

#include <functional>
#include <limits>

using namespace testing;

namespace {

// Of players who are not in the lobby.
constexpr SeatUserIds kThreeFree{0x51, 0, 0, 0};
// All four seats are taken. A user number of 0 marks a free seat, so kThreeFree has one player and
// three places left.
constexpr SeatUserIds kFull{0x51, 0x52, 0x53, 0x54};

// Only the number, the seats and the type vary between the tables of these tests; the terms are
// the same for all, so they cannot influence an order.
ListedSession table(uint16_t number, SeatUserIds seats, uint8_t type = 0)
{
    return {.number = number, .terms = {.di = 100, .tai = 50, .speed = 1, .rounds = 1}, .type = type, .seats = seats};
}

// The list has six tables but only eight slots. The count of 9 comes out as 8, so the empty slots
// are 1, 3, 7 and 8, and they close each sorted list in the order of their numbers. Tables 9 and
// 12 lie beyond the slots and are still listed by the sorting modes; mode 0 shows just the numbers
// 1 to 8.
TEST(LobbyOrder, PutsTheChosenKindOrTheFreeSeatsFirstAndTheEmptySlotsLast)
{
    LobbyTables tables;
    LobbyMsgInfo info{.tableCount = 9};
    info.sessions = {table(2, kThreeFree, 1), table(5, kFull, 3),      table(4, kThreeFree, 1),
                     table(6, kFull, 2),      table(9, kThreeFree, 0), table(12, kThreeFree, 4)};
    tables.add(info, 0);
    EXPECT_EQ(tables.tableCount, 8);

    struct Case
    {
        uint8_t sortMode;
        std::vector<uint16_t> rows;
    };
    // The free-seat mode gives 2, 4, 9 and 12 before the full 5 and 6, each group by number. Mode
    // n starts with type n - 1 and goes round from there: mode 3 gives type 2 (table 6), 3 (table
    // 5), 4 (table 12), 0 (table 9) and then 1 (tables 2 and 4), while mode 1 starts with type 0.
    const Case cases[] = {
        {LobbyTables::kFreeSeatsFirst, {2, 4, 9, 12, 5, 6, 1, 3, 7, 8}},
        {3, {6, 5, 12, 9, 2, 4, 1, 3, 7, 8}},
        {1, {9, 2, 4, 6, 5, 12, 1, 3, 7, 8}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& order : cases)
        EXPECT_EQ(tables.order(order.sortMode), order.rows) << int{order.sortMode};
}

TEST(LobbyOrder, KeepsWhatItKnowsAndFillsTheFirstFreeSeat)
{
    LobbyTables tables;
    tables.add(LobbyMsgInfo{.tableCount = 8, .sessions = {table(3, kThreeFree)}}, 100);
    // Table 3 is known already, so the message is turned down and the seats stay as they were;
    // creator 0x60 must not replace the player 0x51.
    EXPECT_FALSE(tables.add(LobbyMsgSessionAdd{.number = 3, .creator = 0x60}, 100));
    EXPECT_EQ(tables.find(3)->seats, kThreeFree);
    // Number 7 is new and is taken in. Its type 9 must come out as type 4 on a closed table.
    ASSERT_TRUE(tables.add(LobbyMsgSessionAdd{.number = 7, .creator = 0x60, .type = 9}, 100));
    EXPECT_TRUE(tables.find(7)->closed);
    EXPECT_EQ(tables.find(7)->type, 4);

    // A full table refuses a fifth player and is left untouched. Once 0x52 has gone, the second
    // seat is the first free one and 0x70 gets it; the others are not moved up.
    LobbySession full{.seats = kFull};
    EXPECT_FALSE(LobbyTables::seat(full, 0x70));
    EXPECT_EQ(full.seats, kFull);
    ASSERT_TRUE(LobbyTables::unseat(full, 0x52));
    ASSERT_TRUE(LobbyTables::seat(full, 0x70));
    EXPECT_EQ(full.seats, (SeatUserIds{0x51, 0x70, 0x53, 0x54}));
}

TEST(TypedText, LosesTheBytesThatWouldShiftTheFields)
{
    // The bytes 1, 2 and 3 are dropped, and 4 already stays. The space in the literal has to be
    // there: written as "\x01b", the escape would swallow the b and make a single byte of it.
    EXPECT_EQ(wire::withoutSeparators("a\x01 b\x02\x03\x04"), "a b\x04");
}

// The visit in English without sound; the fixtures further down choose their own options.
class Lobby : public LobbyVisit
{
};

TEST_F(Lobby, ListsTheTablesWithAFreeSeatFirst)
{
    server().addTable(table(2, kThreeFree));
    server().addTable(table(5, kFull, 2));
    enterLobby();
    EXPECT_THAT(heard(MsgCode::EnterLobby), SizeIs(1));
    EXPECT_THAT(lobby->getRows(), ElementsAre(2, 5, 1, 3, 4, 6, 7, 8));
    EXPECT_EQ(game.text("servername"), localized("server_1"));
    game.screenshot("lobby");

    // The first press brings the type 2 table, number 5, to the front although it is full. A
    // second press on the same button switches the sorting off again and leaves the plain order of
    // the numbers.
    game.click("sort3");
    EXPECT_THAT(lobby->getRows(), ElementsAre(5, 2, 1, 3, 4, 6, 7, 8));
    game.click("sort3");
    EXPECT_THAT(lobby->getRows(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Lobby, LeavesForTheOnlineMenuWhenTheConnectionEnds)
{
    enterLobby();
    // Kept beforehand, because currentNetwork is cleared on the way out and the closed connection
    // could not be asked about any more.
    WSNetwork* network = OnlineState::currentNetwork;
    server().dropClients();
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(OnlineState::currentNetwork, nullptr);
    EXPECT_FALSE(network->isOpen());
    game.waitForDialog();
    EXPECT_EQ(game.text("text"), localized("error_networkfailed"));
}

TEST_F(Lobby, AKilledServerLeavesAnOnlineMenuWhosePageSaysThereIsNoServer)
{
    enterLobby();
    // This goes further than dropClients(): the request for the server list fails as well, so the
    // page opened below has nothing to show but its text.
    game.killServer();
    game.awaitScene(SceneId::SelectConnect);
    game.waitForDialog();
    EXPECT_EQ(game.text("text"), localized("error_networkfailed"));
    game.click("ok");
    game.waitUntilNoDialog();
    // The panel slides in after the menu's entry.
    game.advance(2);
    game.click("server");
    game.waitFor("serverpage");
    game.awaitReplies();
    EXPECT_EQ(game.text("serverpage"), localized("txt_noserver"));
}

TEST_F(Lobby, ProbesASilentServerTwiceAndThenGivesUp)
{
    // The short interval makes the silence show within the waits of this test. It is set before
    // the lobby is entered.
    App::keepAlive = 600;
    enterLobby();
    // Silence starts only now, since the sign-in and the lobby's list need the server's answers.
    // The exact count below therefore also says that no probe was sent while the server was still
    // talking.
    server().fallSilent();
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_THAT(heard(MsgCode::AliveProbe), SizeIs(2));
    game.waitForDialog();
    EXPECT_EQ(game.text("text"), localized("error_networkfailed"));
}

TEST_F(Lobby, LeavesAnIdlePlayerOnlyWhileTheServerSetsALimit)
{
    // The probes would go unanswered in the game time that is skipped here.
    App::keepAlive = 3600000;
    LobbyMsgInfo rules = standin::GameServer::defaultRules();
    rules.idleMinutes = 1;
    server().setRules(rules);
    enterLobby();

    // A later list that lifts the limit leaves no one, although the checks go on.
    rules.idleMinutes = 0;
    // The points serve as a marker: once 4321 shows up in MemberState, the list that lifts the
    // limit has been taken in, and the idle time that follows is measured under the new rule.
    rules.points = 4321;
    server().tellEveryone(rules.build());
    game.awaitUntil([] { return MemberState::points.toUInt() == 4321; });
    // 150 seconds are two and a half minutes, well past the limit of one minute that held on
    // entry.
    game.advance(150);
    EXPECT_EQ(game.scene(), lobby);

    // The same wait with the limit back in force ends in the online menu, which shows that the
    // checks had been running all along.
    rules.idleMinutes = 1;
    server().tellEveryone(rules.build());
    game.advance(150);
    game.awaitScene(SceneId::SelectConnect);
}

TEST_F(Lobby, AsksBeforeLeavingByTheBackButton)
{
    enterLobby();
    game.click("back");
    game.waitForDialog();
    EXPECT_EQ(game.text("text"), localized("lobby_exit"));
    // Only the confirmed question ends the visit; the connection is then given up together with
    // the scene.
    game.click("ok");
    game.awaitScene(SceneId::SelectConnect);
    EXPECT_EQ(OnlineState::currentNetwork, nullptr);
}

TEST_F(Lobby, AsksBeforeLeavingByTheLeavingKeys)
{
    enterLobby();
    for (const KeyCode key : {KeyCode::KEY_ESCAPE, KeyCode::KEY_DELETE, KeyCode::KEY_BACKSPACE}) {
        SCOPED_TRACE(static_cast<int>(key));
        game.press(key);
        game.waitForDialog();
        EXPECT_EQ(game.text("text"), localized("lobby_exit"));
        game.click("cancel");
        // The question has to be gone before the next key, or the next waitForDialog() would be
        // satisfied by the old one.
        game.waitUntilNoDialog();
    }
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::Lobby);
}

// Sound is turned on for this fixture, as its test counts the clicks that are played.
class LobbyHeard : public LobbyVisit
{
protected:
    LobbyHeard() : LobbyVisit(GameOptions{.sounds = true}) {}
};

TEST_F(LobbyHeard, EveryWayToADialogClicksOnce)
{
    enterLobby();
    // No table was added, so slot 7 is empty and a touch on it leads to a dialog too. It stands in
    // the lower half of the list, which touchTable() scrolls into view first.
    const std::pair<std::string_view, std::function<void()>> ways[] = {
        {"back button", [&] { game.click("back"); }},
        {"Escape", [&] { game.press(KeyCode::KEY_ESCAPE); }},
        {"Backspace", [&] { game.press(KeyCode::KEY_BACKSPACE); }},
        {"empty slot", [&] { touchTable(7); }},
        // With no table at all, quick join offers to open one.
        {"quick join", [&] { game.click("join"); }},
    };
    for (const auto& [way, take] : ways) {
        SCOPED_TRACE(way);
        // Throws away what was played before, such as the click of the last round's cancel button,
        // so that the count below belongs to this way alone.
        game.takeSounds();
        take();
        game.waitForDialog();
        EXPECT_THAT(game.takeSounds(), Contains("click").Times(1));
        game.click("cancel");
        game.waitUntilNoDialog();
        // The buttons rest for a second after a click.
        game.advance(1.1f);
    }
    EXPECT_EQ(BaseScene::currentSceneId, SceneId::Lobby);
}

// The parameter is the language in which the whole visit runs, from the sign-in on.
class LobbyInEveryLanguage : public LobbyVisit, public WithParamInterface<uint8_t>
{
protected:
    LobbyInEveryLanguage() : LobbyVisit(GetParam()) {}
};

TEST_P(LobbyInEveryLanguage, HasAllItsPicturesAndTexts)
{
    // The two tables differ in type, speed, rounds and number of players, so that one picture
    // shows many of the marks and texts. This one carries the lock, the warning and the scrolling
    // note.
    server().addTable({.number = 1,
                       .terms = {.di = 100, .tai = 50, .speed = 2, .rounds = 4},
                       .type = 1,
                       .closed = 1,
                       .ipWarning = 1,
                       .seats = {0x51, 0, 0, 0},
                       .password = "1",
                       .note = "A note that is long enough to scroll along its line"});
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so no part of the time is zero.
    server().addTable({.number = 2,
                       .terms = {.di = 200, .tai = 100, .speed = 1, .rounds = 2},
                       .type = 3,
                       .seats = {0x52, 0x53, 0, 0},
                       .note = "Friendly game",
                       .secondsOpen = 3725});
    enterLobby();
    const std::string language = std::to_string(GetParam());
    game.screenshot("lobby-" + language);
    game.click("create");
    game.waitForDialog();
    game.screenshot("create-table-" + language);
    game.click("cancel");
    game.waitUntilNoDialog();
    // The table's picture asks for its details.
    touchTable(2, {62, 122});
    // The details are asked for first, so the dialog does not open in the same step as the touch.
    game.awaitUntil([this] { return game.dialog() != nullptr; });
    game.advance(0.5f);
    game.screenshot("table-details-" + language);
    // Each value stands apart from its caption.
    for (const char* row : {"tableinfo_speed", "tableinfo_round", "tableinfo_ditai"}) {
        // The value is found by its name, while its caption is found by the text it shows in the
        // current language; both are compared by the boxes of their texts.
        const ax::Rect value = textBox(*game.find<ax::Label>(row));
        ax::Rect caption;
        for (const ax::Node* child : game.dialog()->getChildren()) {
            if (const auto* label = dynamic_cast<const ax::Label*>(child);
                label && label->getString() == localized(row))
                caption = textBox(*label);
        }
        EXPECT_GE(value.getMinX() - caption.getMaxX(), 6) << row;
    }
    game.click("cancel");
    // Comes last so that it covers the lobby, the new-table form and the details alike.
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

/// The half of a list row that shows that table.
const ax::Node* plateOf(const ax::Node& root, uint16_t number)
{
    // Searches depth first and stops at the first match. The name alone is shared by the plates of
    // all tables, so the tag, which holds the table's number, has to match too. The result is null
    // if the table is not in the tree.
    for (const ax::Node* child : root.getChildren()) {
        if (child->getName() == "session" && child->getTag() == number)
            return child;
        if (const ax::Node* found = plateOf(*child, number))
            return found;
    }
    return nullptr;
}

// Every stake pair that the new-table form offers, and the largest that the lobby's list can carry, with the longest
// speed and rounds: the texts of a plate's line stay apart and on the plate.
TEST_P(LobbyInEveryLanguage, KeepsTheTermsOfEachTableApartOnItsPlate)
{
    std::vector<LobbyMsgInfo::Stakes> stakes = standin::GameServer::defaultRules().stakes;
    stakes.push_back({std::numeric_limits<uint32_t>::max(), std::numeric_limits<uint32_t>::max()});
    // Tables are numbered from 1 in the order of the stakes, and the loop that measures them
    // counts the same way. Both must walk the same list, or a plate would be searched for another
    // table's texts.
    for (uint16_t number = 1; const auto& [di, tai] : stakes) {
        server().addTable(
            {.number = number++, .terms = {.di = di, .tai = tai, .speed = 1, .rounds = 0}, .seats = {0x51, 0, 0, 0}});
    }
    enterLobby();
    // The form's pairs and the one added here must make up the whole list; a pair that only the
    // form knew would otherwise go unmeasured.
    ASSERT_EQ(SessionSettings::stakePairs.size() + 1, stakes.size());
    game.screenshot("lobby-stakes-" + std::to_string(GetParam()));

    // The labels are found by their complete text, so it is put together here exactly as the plate
    // shows it.
    const std::string speedAndRounds = localized("lobby_speed1") + "/" + localized("lobby_round0");
    for (uint16_t number = 1; const auto& [di, tai] : stakes) {
        const ax::Node* plate = plateOf(*lobby, number);
        ASSERT_THAT(plate, NotNull()) << number;
        // A missing text is reported with ADD_FAILURE because the ASSERT macros return without a
        // value, which a lambda that returns a box does not allow. The empty box lets the loop go
        // on to the other texts.
        const auto textOn = [plate](const std::string& text) -> ax::Rect {
            for (const ax::Node* child : plate->getChildren()) {
                if (const auto* label = dynamic_cast<const ax::Label*>(child); label && label->getString() == text)
                    return textBox(*label);
            }
            ADD_FAILURE() << "no " << text;
            return {};
        };
        // In the order in which they stand from left to right, since each text is measured against
        // the one before it.
        const ax::Rect line[] = {textOn(speedAndRounds), textOn(formatText(localized("lobby_di"), di)),
                                 textOn(formatText(localized("lobby_tai"), tai))};
        const ax::Rect onPlate = worldBox(*plate);
        for (size_t i = 0; i < std::size(line); ++i) {
            const std::string what = fmt::format("base {}, tai {}, text {}", di, tai, i);
            EXPECT_LE(line[i].getMaxX(), onPlate.getMaxX() - 20) << what;
            // Still to be read from a seat at the table.
            EXPECT_GE(line[i].size.height, 20) << what;
            if (i > 0) {
                EXPECT_GE(line[i].getMinX() - line[i - 1].getMaxX(), 8) << what;
            }
        }
        ++number;
    }
}

// The names of a table's players, each on the foot of its picture: one of eight letters is read whole, a longer one
// scrolls along its line, and none runs into the next player's picture.
TEST_P(LobbyInEveryLanguage, ShowsEachSeatedPlayersNameOnItsPicture)
{
    server().addTable(table(2, {}));
    enterLobby();
    const std::pair<uint16_t, const char*> players[] = {
        {0x51, "showcase"}, {0x52, "林美玲"}, {0x53, "Grandmaster Lin"}, {0x54, "Bao"}};
    // The seat message carries only a user number, so the player message that ties this number to
    // a nickname is sent ahead of it. The table starts with no one seated, and the four names must
    // all arrive this way.
    for (const auto& [number, nickname] : players) {
        server().tellEveryone(LobbyMsgPlayer{
            .player = {.userNumber = number, .memberId = 2000u + number, .roleId = 1, .nickname = nickname}}
                                  .build());
        server().tellEveryone(LobbyMsgSeat{.code = MsgCode::SeatTaken, .number = 2, .userNumber = number}.build());
    }
    // Looks the plate up anew at each call, so a plate that was rebuilt after a message does no
    // harm. Without the plate the list is empty and the wait below simply goes on.
    const auto names = [&] {
        std::vector<const CScrollText*> found;
        if (const ax::Node* plate = plateOf(*lobby, 2)) {
            for (const ax::Node* child : plate->getChildren()) {
                if (const auto* name = dynamic_cast<const CScrollText*>(child))
                    found.push_back(name);
            }
        }
        return found;
    };
    game.waitUntil([&] { return names().size() == std::size(players); });
    game.advance(1);
    game.screenshot("lobby-players-" + std::to_string(GetParam()));

    const ax::Rect plate = worldBox(*plateOf(*lobby, 2));
    std::vector<ax::Rect> pictures;
    for (const ax::Node* child : plateOf(*lobby, 2)->getChildren()) {
        if (child->getName() == "player")
            pictures.push_back(worldBox(*child));
    }
    ASSERT_THAT(pictures, SizeIs(std::size(players)));
    // Names and pictures are both collected in the order of the plate's children, so the name at
    // index i belongs to the picture at index i.
    for (size_t i = 0; const CScrollText* name : names()) {
        const auto* text = static_cast<const ax::Label*>(name->getChildren().at(0).get());
        const std::string& nickname = text->getString();
        const ax::Rect box = worldBox(*name);
        // The content size ignores the label's own scale, so the width that is really drawn needs
        // the factor.
        const float width = text->getContentSize().width * text->getScaleX();
        // The size counts bytes of UTF-8: "林美玲" has three characters of three bytes each, 9 in
        // all, and counts as short like "showcase" with 8. "Grandmaster Lin" has 15 and must be
        // wider than its box.
        if (nickname.size() <= 9)
            EXPECT_LE(width, box.size.width) << nickname << " is read whole";
        else
            EXPECT_GT(width, box.size.width) << nickname << " scrolls";
        EXPECT_TRUE(plate.containsPoint(box.origin) && plate.containsPoint({box.getMaxX(), box.getMaxY()})) << nickname;
        for (size_t other = 0; other < pictures.size(); ++other) {
            // A name lies on its own picture by design, so only the other three are checked.
            if (other != i) {
                EXPECT_EQ(sharedArea(box, pictures[other]), 0) << nickname << " runs into picture " << other;
            }
        }
        ++i;
    }
}

// Each of the three tests above runs once per language, nine runs in all.
INSTANTIATE_TEST_SUITE_P(, LobbyInEveryLanguage,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));

} // namespace

namespace {

TEST_F(Lobby, ATouchOnASeatedPlayerOpensTheirCard)
{
    server().addTable(table(2, {0x52, 0, 0, 0}));
    enterLobby();
    // Seat one belongs to 0x52, of whom no player message is sent. The card to be opened is that
    // of 0x51, who sits down afterwards.
    server().tellEveryone(LobbyMsgPlayer{
        .player = {.userNumber = 0x51, .memberId = 2003, .roleId = 1, .level = 15, .nickname = "Old Wang"}}
                              .build());
    server().tellEveryone(LobbyMsgSeat{.code = MsgCode::SeatTaken, .number = 2, .userNumber = 0x51}.build());
    game.click("player");
    game.waitForDialog<DialogPlayerInfo>();
    game.awaitReplies();
    game.step();
    // The card asks by the member id 2003, not by the user number 0x51, which only means something
    // at this game server.
    EXPECT_EQ(game.server().calls("U24").back().text("id"), "2003");
    EXPECT_EQ(game.text("nickname"), "Old Wang");
    EXPECT_THAT(heard(MsgCode::JoinSession), IsEmpty()) << "the touch is not meant for the table";
}

} // namespace

namespace {

TEST_F(Lobby, ItsSideMenuIsDimmedUnderADialogLikeTheRest)
{
    enterLobby();
    game.click("setting");
    game.advance(1);
    // The white of the arrow on the menu's back button, in the corner that no dialog covers.
    const ax::Vec2 arrow{48, 664};
    EXPECT_PRED2(looksLike, game.pixel(arrow), ax::Color4B(255, 246, 218, 255));
    // The notice is sent by the server, so it can appear while the side menu is open, without a
    // touch from the player.
    server().tellEveryone(GameMsgNotice{.title = "Notice", .text = "Closing at ten"}.build());
    game.waitForDialog<DialogMessage>();
    ASSERT_TRUE(game.find("menuPage/back"));
    game.advance(0.5f);
    // Dimming leaves a fifth of each value: 255, 246 and 218 become about 51, 49 and 44. Dimmed a
    // second time, the red would be down at about 10, which the check after the question would
    // notice.
    EXPECT_PRED2(looksLike, game.pixel(arrow), ax::Color4B(51, 49, 44, 255)) << "dimmed as the lobby is";

    // A question over the notice dims the notice as well, and the menu no further.
    const ax::Vec2 noticeFrame{640, 140};
    // Read before the question opens, as the undimmed value that a fifth is taken of afterwards.
    const ax::Color4B lit = game.pixel(noticeFrame);
    game.open(DialogInput::createDialog(game.scene(), "Question", ""));
    game.advance(0.5f);
    game.screenshot("lobby-question-over-notice");
    EXPECT_PRED2(looksLike, game.pixel(arrow), ax::Color4B(51, 49, 44, 255)) << "dimmed once";
    EXPECT_PRED2(looksLike, game.pixel(noticeFrame), ax::Color4B(lit.r / 5, lit.g / 5, lit.b / 5, 255));
}

} // namespace
