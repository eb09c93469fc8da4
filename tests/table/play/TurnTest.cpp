// Prompts and their answers, message by message.

#include "foundation/Language.h"
#include "support/rules/Hands.h"
#include "table/TableValues.h"
#include "table/play/OnlineTable.h"

using namespace testing;

namespace {

// Tile codes are the suit's ten plus the number: 5p is 25 and N is 44. Messages carry them in
// hexadecimal, as "19" and "2c".
constexpr std::string_view kHand = "123m 789m 12345p 5556s E";

class TableTurn : public OnlineTable
{
protected:
    // Runs before each test, so they all start with `kHand` on the table. A test that needs other
    // tiles receives a second state over it.
    void SetUp() override { receive(handUnderWay(kHand)); }

    void draw(std::string_view tile) { receive(GameMsgBytePair{{MsgCode::TileDrawn, 0, kOwn}, tileOf(tile), 1}); }
    void leftDiscards(std::string_view tile) { receive(GameMsgByte{{MsgCode::HumanDiscard, 0, kLeft}, tileOf(tile)}); }
    // The prompt has serial 9, which comes back as the second field of each answer, and gives ten
    // seconds. Without options the table gets the kind of claim but no tiles for it.
    void offer(ActionKind kind, std::vector<GameMsgClaimOptions::Option> options = {})
    {
        receive(
            GameMsgClaimOptions{{MsgCode::ClaimPrompt, 9, kOwn}, 10, {static_cast<uint8_t>(kind)}, std::move(options)});
    }
    /// The name of what the keyboard focus shows; empty for nothing.
    std::string focusedName() const
    {
        // The focus may be on nothing, and a test must be able to compare that too.
        const ax::ui::Widget* widget = game.focused();
        return widget ? widget->getName() : "";
    }
    /// Enter on the leave question's Cancel closes it, and the player stays, having sent nothing.
    void enterOnCancelStaysAtTheTable()
    {
        // Without this check Enter could accept the question and leave the table. The hold of 0.15
        // seconds is a short press that still spans some frames.
        ASSERT_EQ(focusedName(), "cancel");
        game.hold(Journey::Key::KEY_ENTER, 0.15f);
        game.advance(1);
        EXPECT_THAT(game.dialog(), IsNull());
        EXPECT_TRUE(player.atTable());
        EXPECT_THAT(takeSent(), IsEmpty());
    }
    /// Presses the key briefly until the focus shows that button, and at most four times.
    void stepTo(Journey::Key key, std::string_view button)
    {
        // The limit keeps a button that the arrows cannot reach from looping forever; the
        // assertion then reports where the focus stands.
        for (int press = 0; press < 4 && focusedName() != button; ++press)
            game.hold(key, 0.15f);
        ASSERT_EQ(focusedName(), button);
    }
};

TEST_F(TableTurn, TappingATileTwiceDiscardsItOnce)
{
    draw("N");
    promptDiscard(7);
    EXPECT_FALSE(game.find("optionextend"));
    player.pick(25);
    // The answer carries the prompt's serial 7 and the tile in hexadecimal: 25 is "19".
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bc7", "7", "1", "19"})));

    receive(GameMsgByte{{MsgCode::HumanDiscard, 0, kOwn}, 25});
    // A second tile put down after the discard is done. It must send nothing, and the hand must
    // stay at 16 + 1 - 1 = 16 tiles.
    table().onPostMessage(TableEvent::TilePut, 21);
    game.advance(1);
    EXPECT_THAT(player.tilesIn("ocean"), ElementsAre(25));
    EXPECT_EQ(player.concealedTiles().size(), 16u);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(table().getBusy(), 0);
    EXPECT_TRUE(game.find("optionextend"));
}

TEST_F(TableTurn, AChowWithTwoChoicesAsksWhichAndThenRefusesItsEnds)
{
    leftDiscards("4p");
    // Two choices in one flat list, three tiles each: 22, 23, 24 and 23, 24, 25. The claimed 4p
    // fits at the end of the first and in the middle of the second.
    offer(ActionKind::Chow, {{ActionKind::Chow, 2, {22, 23, 24, 23, 24, 25}}});
    player.choose(ActionKind::Chow);
    game.advance(1.5f);
    EXPECT_TRUE(game.find("choice1") && game.find("choice2") && !game.find("choice3"));
    game.screenshot("table-chow-choices");
    player.chooseTiles(0);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd3", "9", "1", "0", "1", "16", "17", "18"})));

    receive(GameMsgAction{{MsgCode::ActionDone, 0, kOwn}, kLeft, ActionKind::Chow, {22, 24, 23}});
    promptDiscard();
    game.advance(1);
    EXPECT_THAT(player.tilesIn("ocean"), IsEmpty());
    // One meld of three tiles fills the places 1 to 3, so the concealed tiles start at 4.
    EXPECT_EQ(table().seats.getCardBottom().getMeldEnd(), 4);
    // The meld shows a 24 too; the concealed tiles are the rightmost.
    const auto colorOf = [&](Tile tile) {
        // Takes the sprite furthest to the right that has this tile, as the comment above
        // requires. Black would mean that none was found.
        ax::Color3B color = ax::Color3B::BLACK;
        float right = 0;
        for (const ax::Node* sprite : game.find("hand0")->getChildren()) {
            if (sprite->getTag() == tile && sprite->getX() >= right)
                std::tie(color, right) = std::pair(sprite->getColor(), sprite->getX());
        }
        return color;
    };
    EXPECT_EQ(colorOf(25), ax::Color3B::WHITE);
    // After 2p and 3p took the 4p, both the same tile, 24, and the one at the other end, 21, are
    // refused. They are greyed, and touching them sends nothing and leaves the prompt open.
    for (const Tile refused : {21, 24}) {
        EXPECT_EQ(colorOf(refused), ax::Color3B(127, 127, 127)) << refused;
        player.pick(refused);
        EXPECT_THAT(takeSent(), IsEmpty()) << refused;
        EXPECT_EQ(table().getPendingAction(), WACTION::Discard);
    }
    // Shown once for both touches.
    EXPECT_EQ(game.text("toastcard"),
              localized("game_noallowcard2", MiscItem::getCardName(24), MiscItem::getCardName(21)));
    game.advance(0.6f);
    game.screenshot("table-refused-tile");
}

TEST_F(TableTurn, ClaimsAreAnsweredWithTheTilesThatTheyNeed)
{
    // The option's 125 is answered as tile 25, "19": the hundred in front is not part of the tile.
    // In the same way 135 becomes 35, "23".
    offer(ActionKind::Kong, {{ActionKind::Kong, 1, {125}}});
    player.choose(ActionKind::Kong);
    // More choices than a message can hold.
    offer(ActionKind::Kong, {{ActionKind::Kong, 200, {111, 135}}});
    player.choose(ActionKind::Kong);
    player.chooseTiles(1);
    // With no tiles to go with it the chow cannot be claimed, so the answer is the same as a pass.
    offer(ActionKind::Chow);
    player.choose(ActionKind::Chow);
    offer(ActionKind::Pong);
    // Nobody answers the pong. Twelve seconds are enough for the prompt's ten to run out, which
    // sends a pass.
    game.waitUntil([&] { return table().getBusy() == 0; }, 12);

    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd3", "9", "1", "0", "4", "19", "0", "0"}),
                                        fields({"bd3", "9", "1", "0", "4", "23", "0", "0"}),
                                        fields({"bd3", "9", "1", "0", "0", "0", "0", "0"}),
                                        fields({"bd3", "9", "1", "0", "0", "0", "0", "0"})));
}

TEST_F(TableTurn, AReadyHandShowsItsWaitsAndThenDiscardsWhatItDraws)
{
    // Replaces the hand from `SetUp` with one that waits: 23456p beside a finished pair can be
    // completed by 1p, 4p or 7p.
    receive(handUnderWay("123m 789m 555s EE 23456p"));
    receive(GameMsgByte{{MsgCode::ReadyOffer, 3, kOwn}, 10});
    game.advance(1.5f);
    EXPECT_TRUE(game.find("waitingtiles"));
    game.screenshot("table-ready-offer");
    player.choose(ActionKind::Ready);
    receive(GameMsgAction{{MsgCode::ActionDone, 0, kOwn}, 0, ActionKind::Ready});
    // Nothing is tapped from here on. Once ready, the table answers the discard prompt itself with
    // the drawn 9s, 39 or "27", and shows no timer.
    draw("9s");
    promptDiscard(4);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bcb", "3", "1", "8"}), fields({"bc7", "4", "1", "27"})));
    EXPECT_FALSE(game.find("showtimer"));
}

TEST_F(TableTurn, NothingThatShowsNothingHoldsThePump)
{
    receive(GameMsgAction{{MsgCode::ActionDone, 0, kOwn}, 0, ActionKind::Ready});
    // Messages that name an unknown tile, action, user or code, or that lack their fields. The
    // table must be free again after each, because a message that kept it busy would hold up all
    // that follow.
    const std::string messages[] = {
        GameMsgBytePair{{MsgCode::TileDrawn, 0, kOwn}, 99, 1}.build(),
        GameMsgAction{{MsgCode::ActionDone, 0, kLeft}, 0, ActionKind{3}}.build(),
        GameMsgAction{{MsgCode::ActionDone, 0, 77}, 78, ActionKind::Pong, {11}}.build(),
        GameMsgByte{{MsgCode::HumanDiscard, 0, 77}, 200}.build(),
        GameMsgFlowers{{MsgCode::DrawnFlowers, 0, kLeft}}.build(),
        GameMsgFlowers{{MsgCode::DealtFlowers}}.build(),
        GameMsgNewHand{{MsgCode::NewHand, 0, kLeft}}.build(),
        GameMsgHeader{MsgCode::ClaimPrompt, 1, kOwn}.build(),
        GameMsgHeader{MsgCode{3999}}.build(),
        "bc6",
        "",
    };
    for (const std::string& message : messages) {
        receive(message);
        // Printed by way of `PrintToString`, as a message can be empty or hold separators that
        // cannot be seen.
        EXPECT_EQ(table().getBusy(), 0) << PrintToString(message);
    }
}

TEST_F(TableTurn, AnOpponentsTilesStopHoppingWhenTheirDiscardComesEitherWay)
{
    const auto hopping = [this] {
        // The tiles hop by running actions on their sprites, so one sprite with an action is
        // enough.
        const auto& tiles = game.find("hand3")->getChildren();
        return std::ranges::any_of(tiles, [](const ax::Node* tile) { return tile->getNumberOfRunningActions() > 0; });
    };
    // The server discards for a player who has let the time run out, or who plays automatically.
    for (const MsgCode discard : {MsgCode::HumanDiscard, MsgCode::ComputerDiscard}) {
        // Opponents' tiles come as 0, since the player is not told what they draw.
        receive(GameMsgBytePair{{MsgCode::TileDrawn, 0, kLeft}, 0, 1});
        EXPECT_TRUE(hopping()) << static_cast<int>(discard);
        receive(GameMsgByte{{discard, 0, kLeft}, tileOf("9s")});
        EXPECT_FALSE(hopping()) << static_cast<int>(discard);
    }
}

TEST_F(TableTurn, TheThirdTimeOutInARowTurnsAutoPlayOn)
{
    // Each prompt gives two seconds and is left alone until the table has answered it. What goes
    // out is the drawn N, "2c".
    const auto letTimeRunOut = [&] {
        draw("N");
        promptDiscard(7, 2);
        game.waitUntil([&] { return table().getBusy() == 0; });
    };
    letTimeRunOut();
    EXPECT_FALSE(game.find("toastmessage"));
    letTimeRunOut();
    EXPECT_EQ(takeNotice(), localized("game_idletoauto1"));
    letTimeRunOut();
    EXPECT_EQ(takeNotice(), localized("game_idletoauto2"));
    const std::string discard = fields({"bc7", "7", "1", "2c"});
    // The first time-out passes without a word, the second brings a warning, and the third still
    // discards before it reports auto play with "bd6" and a final 1.
    EXPECT_THAT(takeSent(), ElementsAre(discard, discard, discard, fields({"bd6", "0", "1", "1"})));

    game.click("auto");
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd6", "0", "1", "0"})));
    EXPECT_FALSE(game.find("auto"));
}

TEST_F(TableTurn, AutoPlayAnswersTheOpenPromptOnce)
{
    draw("N");
    promptDiscard(7);
    game.click("autobutton");
    // A countdown that ends after auto play has already answered. The prompt must not be answered
    // a second time.
    table().onPostMessage(TableEvent::CountdownOver, static_cast<int>(WACTION::Discard));
    game.advance(1);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd6", "0", "1", "1"}), fields({"bda", "7", "1"})));
    EXPECT_EQ(table().getBusy(), 0);

    game.click("auto");
    offer(ActionKind::WinOnDiscard);
    // Drops the message that auto play was turned off, so that the list below starts with the one
    // that turns it on again.
    takeSent();
    game.click("autobutton");
    game.advance(1);
    // The kind in the answer is 0: auto play passes even when a win is on offer.
    EXPECT_THAT(takeSent(), ElementsAre(_, fields({"bd3", "9", "1", "0", "0", "0", "0", "0"})));
    EXPECT_EQ(table().getBusy(), 0);
}

TEST_F(TableTurn, TheDrawsRoundTripSetsTheSignal)
{
    // The time runs from the draw prompt to the drawn tile. 1.3 seconds give signal 2, two seconds
    // give 1 and 2.5 give 0.
    for (const auto& [seconds, signal] : {std::pair{2.f, 1}, {2.5f, 0}, {1.3f, 2}}) {
        receive(GameMsgByte{{MsgCode::DrawPrompt, 5, kOwn}, 5});
        game.advance(seconds);
        draw("N");
        EXPECT_EQ(table().seats.info.getSignal(kOwn), signal) << seconds;
    }
    // Each answer goes out before its own round trip is known and so reports the one before: 2 at
    // the start, then 1 and 0 from the first two rounds. The last 2 is no longer sent.
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bcd", "5", "1", "2"}), fields({"bcd", "5", "1", "1"}),
                                        fields({"bcd", "5", "1", "0"})));
}

TEST_F(TableTurn, KeysThatAnswerADialogDiscardNothing)
{
    draw("N");
    promptDiscard();
    game.press(Journey::Key::KEY_RIGHT_ARROW);
    game.press(Journey::Key::KEY_ESCAPE);
    BaseDialog* question = game.waitForDialog();
    game.press(Journey::Key::KEY_ESCAPE);
    game.press(Journey::Key::KEY_UP_ARROW);
    // The same pointer shows that the question was neither closed nor replaced by a new one.
    EXPECT_EQ(game.dialog(), question);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(TableTurn, AnOpenMenuOrChatTakesTheKeysThatWouldDiscard)
{
    using Key = Journey::Key;
    draw("N");
    promptDiscard();
    const struct
    {
        std::string_view what;
        std::function<void()> open;
        std::string_view shown;
    } cases[] = {
        {"menu", [&] { game.hold(Key::KEY_MENU, 0.6f); }, "gamemenu"},
        {"chat", [&] { game.click("talk"); }, "chat"},
    };
    for (const auto& [what, open, shown] : cases) {
        open();
        // Gives the menu or the chat time to slide in before it is looked for.
        game.advance(0.6f);
        ASSERT_TRUE(game.find(shown)) << what;
        // Enter with nothing focused, then the arrows walk only what is open.
        game.hold(Key::KEY_ENTER, 0.3f);
        for (int step = 0; step < 3; ++step) {
            game.hold(Key::KEY_RIGHT_ARROW, 0.3f);
            EXPECT_TRUE(game.isFocusWithin(game.find(shown))) << what << " " << step;
        }
        EXPECT_THAT(takeSent(), IsEmpty()) << what;
        // Held past the bar's slide: the key closes it and asks nothing.
        game.hold(Key::KEY_ESCAPE, 0.8f);
        game.advance(0.6f);
        EXPECT_FALSE(game.find(shown)) << what;
        EXPECT_THAT(game.dialog(), IsNull()) << what;
        // The prompt must still be waiting after the keys, so nothing was discarded and no answer
        // was lost.
        EXPECT_EQ(table().getPendingAction(), WACTION::Discard) << what;
    }
}

TEST_F(TableTurn, TheMenuKeyOpensNoMenuBehindADialog)
{
    using Key = Journey::Key;
    game.press(Key::KEY_ESCAPE);
    BaseDialog* question = game.waitForDialog();
    game.hold(Key::KEY_MENU, 0.6f);
    game.advance(0.6f);
    EXPECT_FALSE(game.find("gamemenu"));
    EXPECT_EQ(game.dialog(), question);
}

TEST_F(TableTurn, TheArrowsWalkTheClaimBarAsItStandsAndEnterTakesWhatTheyShow)
{
    using Key = Journey::Key;
    // The fifth field of an answer is the kind in hexadecimal, so 16 for a win is "10". Only the
    // chow names its tiles, 22 to 24 as "16" to "18"; with a single option no choice is asked for.
    const struct
    {
        ActionKind kind;
        std::vector<GameMsgClaimOptions::Option> options;
        std::string_view button;
        std::string answer;
    } offers[] = {
        {ActionKind::Chow,
         {{ActionKind::Chow, 1, {22, 23, 24}}},
         "chow",
         fields({"bd3", "9", "1", "0", "1", "16", "17", "18"})},
        {ActionKind::Pong, {}, "pong", fields({"bd3", "9", "1", "0", "2", "0", "0", "0"})},
        {ActionKind::WinOnDiscard, {}, "win", fields({"bd3", "9", "1", "0", "10", "0", "0", "0"})},
    };
    for (const auto& [kind, options, button, answer] : offers) {
        offer(kind, options);
        game.advance(1.5f);
        // The claim stands left of Pass; nothing behind the bar comes between.
        std::vector<std::string> shown;
        // Ends on the claim and not on Pass, because the Enter that follows is meant to take it.
        for (const Key key : {Key::KEY_RIGHT_ARROW, Key::KEY_RIGHT_ARROW, Key::KEY_LEFT_ARROW}) {
            game.hold(key, 0.15f);
            shown.push_back(focusedName());
        }
        EXPECT_THAT(shown, ElementsAre(button, "pass", button)) << button;
        game.hold(Key::KEY_ENTER, 0.15f);
        game.advance(1);
        EXPECT_FALSE(game.find("gamemenu")) << button;
        EXPECT_THAT(takeSent(), ElementsAre(answer)) << button;
    }
}

TEST_F(TableTurn, DownTwiceInTheLeaveQuestionAfterAClaimByKeysComesToCancel)
{
    using Key = Journey::Key;
    // The claim is the bar's second button: wherever the arrows were at the table, the question starts at its first.
    offer(static_cast<ActionKind>(static_cast<uint8_t>(ActionKind::Chow) | static_cast<uint8_t>(ActionKind::Pong)),
          {{ActionKind::Chow, 1, {22, 23, 24}}});
    game.advance(1.5f);
    stepTo(Key::KEY_RIGHT_ARROW, "pong");
    game.hold(Key::KEY_ENTER, 0.15f);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd3", "9", "1", "0", "2", "0", "0", "0"})));
    // Puts a new bar on the table before the question opens, so that there is something behind it
    // for the arrows to return to.
    offer(ActionKind::Pong);
    game.advance(1.5f);

    game.hold(Key::KEY_ESCAPE, 0.15f);
    const BaseDialog* question = game.waitForDialog();
    ASSERT_TRUE(question);
    game.hold(Key::KEY_DOWN_ARROW, 0.15f);
    EXPECT_EQ(focusedName(), "ok");
    game.hold(Key::KEY_DOWN_ARROW, 0.15f);
    enterOnCancelStaysAtTheTable();
    // The bar is still the first place of the arrows.
    game.hold(Key::KEY_RIGHT_ARROW, 0.15f);
    EXPECT_EQ(focusedName(), "pong");
}

TEST_F(TableTurn, ABarThatOpensBehindTheLeaveQuestionLeavesItsFocusOnCancel)
{
    using Key = Journey::Key;
    game.hold(Key::KEY_ESCAPE, 0.15f);
    ASSERT_TRUE(game.waitForDialog());
    // The focus has to be on Cancel before the bar comes, as the bar taking it away is what is
    // tested.
    stepTo(Key::KEY_DOWN_ARROW, "cancel");
    leftDiscards("5s");
    offer(ActionKind::Pong);
    game.advance(1.5f);
    // Makes sure that the bar is really open; otherwise the focus would have had nothing to
    // withstand.
    ASSERT_TRUE(game.find("pong"));
    enterOnCancelStaysAtTheTable();
}

TEST_F(TableTurn, TheResultPanelTakesTheFocusFromAutoPlayAndEnterPressesNothingUnderIt)
{
    using Key = Journey::Key;
    leftDiscards("9s");
    stepTo(Key::KEY_RIGHT_ARROW, "autobutton");
    // Comes while the focus is on auto play, so an Enter that still went to the table would press
    // that button.
    receive(leftWinsOnTheOwnDiscard());
    game.advance(1.5f);
    ASSERT_TRUE(game.find("winner"));
    EXPECT_EQ(focusedName(), "");
    game.hold(Key::KEY_ENTER, 0.15f);
    game.advance(0.5f);
    EXPECT_THAT(takeSent(), IsEmpty());
    // Pressing the button would have removed it, so its being there shows that Enter did not reach
    // it.
    EXPECT_TRUE(game.find("autobutton"));
    // The arrows walk the panel's buttons, from the left, and Enter presses what they show.
    std::vector<std::string> shown;
    for (int step = 0; step < 3; ++step) {
        game.hold(Key::KEY_RIGHT_ARROW, 0.15f);
        shown.push_back(focusedName());
    }
    EXPECT_THAT(shown, ElementsAre("exitbutton", "readybutton", "exitbutton"));
    // From the exit button the left arrow goes round to the ready button, so Enter answers the
    // result and does not ask about leaving.
    game.hold(Key::KEY_LEFT_ARROW, 0.15f);
    game.screenshot("table-result-focus");
    game.hold(Key::KEY_ENTER, 0.15f);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bde", "6", "1"})));
    EXPECT_TRUE(game.find("autobutton"));
}

TEST_F(TableTurn, AKeyReachesAutoPlayAndABarThatComesTakesTheNextArrowFromIt)
{
    using Key = Journey::Key;
    leftDiscards("9s");
    stepTo(Key::KEY_RIGHT_ARROW, "autobutton");
    // Whichever way it points, the arrow after the bar's coming starts at its first button.
    offer(ActionKind::Pong);
    game.advance(1.5f);
    game.hold(Key::KEY_LEFT_ARROW, 0.15f);
    EXPECT_EQ(focusedName(), "pong");
    // One step right of the claim is Pass, so the Enter after it sends kind 0.
    game.hold(Key::KEY_RIGHT_ARROW, 0.15f);
    game.hold(Key::KEY_ENTER, 0.15f);
    game.advance(1);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd3", "9", "1", "0", "0", "0", "0", "0"})));

    // With the bar gone, the arrows must find their way back to the table's own buttons.
    stepTo(Key::KEY_RIGHT_ARROW, "autobutton");
    game.hold(Key::KEY_ENTER, 0.15f);
    EXPECT_THAT(takeSent(), ElementsAre(fields({"bd6", "0", "1", "1"})));
    // Both checks tell where Enter went: auto play was turned on and its button is gone, and the
    // menu did not open.
    EXPECT_FALSE(game.find("autobutton"));
    EXPECT_FALSE(game.find("gamemenu"));
}

} // namespace
