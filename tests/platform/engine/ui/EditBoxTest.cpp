/*
 * Clicks, drags and types into edit boxes and checks their text, the clipboard, the picture and
 * who gets the keys. A listener on the scene counts the key events that get past the boxes, which
 * is how the tests see whether a box holds the keyboard. Mouse positions are worked out from the
 * box's left edge and a character width of 30.
 */
#include "platform/engine/ui/EditBox.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/window/GLView.h"
#include "support/display/VirtualDisplay.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

namespace {

using namespace ax;
using ui::EditBox;
using Key = Journey::Key;

constexpr KeyModifiers kControl{.control = true};
constexpr KeyModifiers kShift{.shift = true};

struct EditBoxTest : testing::Test
{
    EditBoxTest()
    {
        auto* listener = EventListenerKeyboard::create();
        // Presses and releases are counted alike, so a box that let only the release through would
        // be noticed too.
        listener->onKeyPressed = listener->onKeyReleased = [this](Key, EventKeyboard*) { ++sceneKeyEvents; };
        game.scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, game.scene());
    }

    /// Chinese characters are 30 wide in it, from 5 inside its left edge.
    EditBox* addBox(const Rect& place)
    {
        Sprite* paper = Sprite::create();
        paper->setTextureRect({Vec2::ZERO, place.size});
        EditBox* added = game.add(EditBox::create(place.size, paper));
        added->setAnchorPoint(Vec2::ZERO);
        added->setPosition(place.origin);
        added->setFontSize(30);
        added->setFontColor(Color4B::BLACK);
        return added;
    }
    // Starts the count anew, so a test that wants the count so far must read it before calling
    // this. While a box is being edited, the Delete key goes into its text.
    bool keysReachScene()
    {
        sceneKeyEvents = 0;
        game.press(Key::KEY_DELETE);
        return sceneKeyEvents > 0;
    }
    GLView& view() { return *game.director().getGLView(); }

    /// The clipboard is the display's, and no other test may take it meanwhile.
    VirtualDisplay display;
    // Comes after the display, so the game starts when the display is there and ends before it
    // goes.
    Journey game;
    int sceneKeyEvents = 0;
    // Its initializer already adds to the game, so it must stay below it.
    EditBox* box = addBox({100, 600, 310, 46});
};

TEST_F(EditBoxTest, TakesAllKeysFromAClickUntilEnter)
{
    int returns = 0;
    box->onReturn = [&](EditBox*) { ++returns; };
    game.type("no");
    // The keys typed before the click belonged to the scene; from here on none may arrive there.
    sceneKeyEvents = 0;

    game.click(box);
    game.type("wasd 麻將!");
    game.press(Key::KEY_BACKSPACE);
    game.press(Key::KEY_HOME);
    game.press(Key::KEY_DELETE);
    game.press(Key::KEY_ENTER);
    // Backspace took the "!", and Home with Delete the "w".
    EXPECT_EQ(box->getText(), "asd 麻將");
    EXPECT_EQ(sceneKeyEvents, 0);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(keysReachScene());

    game.click(box);
    game.press(Key::KEY_KP_ENTER);
    EXPECT_EQ(returns, 2);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, GivesTheKeysBackHoweverTheEditingEnds)
{
    const std::function<void()> endings[] = {
        [&] { game.press(Key::KEY_ESCAPE); }, [&] { game.press(Key::KEY_TAB); }, [&] { game.click({900, 100}); },
        [&] { box->setEnabled(false); },      [&] { box->setVisible(false); },   [&] { box->removeFromParent(); },
    };
    for (const auto& end : endings) {
        box->setEnabled(true);
        box->setVisible(true);
        game.click(box);
        EXPECT_FALSE(keysReachScene());
        end();
        game.step();
        EXPECT_TRUE(keysReachScene()) << "ending " << &end - endings;
    }
}

TEST_F(EditBoxTest, AClickByTheSpaceBarTakesTheKeyboardWithoutTypingABlank)
{
    EditBox* other = addBox({100, 500, 310, 46});
    game.click(other);
    // The box takes the keyboard first and the blank of the same key press arrives after it. That
    // blank must be dropped, while the one typed after the next frame is text.
    box->simulateClick();
    view().handleText(" ");
    game.step();
    game.type("a b");
    EXPECT_EQ(box->getText(), "a b");
    EXPECT_FALSE(other->isEditing());
}

TEST_F(EditBoxTest, SelectsCutsAndPastes)
{
    box->setText("東南西北");
    // The characters' edges lie at 105, 135, 165, 195 and 225. The drag runs from near 135 to near
    // 195 and so selects the second and third.
    game.drag({137, 620}, {193, 620});
    game.press(Key::KEY_X, kControl);
    EXPECT_EQ(view().getClipboardText(), "南西");
    game.press(Key::KEY_END);
    game.press(Key::KEY_V, kControl);
    // Selects the last character pasted, which the typing then replaces.
    game.press(Key::KEY_LEFT_ARROW, kShift);
    game.type("中");
    EXPECT_EQ(box->getText(), "東北南中");

    // The control character is dropped, and the limit of 7 leaves "one two". The double click then
    // selects "one", and typing replaces it.
    view().setClipboardText("one\x01 two\nthree");
    box->setMaxLength(7);
    game.press(Key::KEY_A, kControl);
    game.press(Key::KEY_V, kControl);
    game.advance(1);
    // A double click takes the word.
    game.clickRepeatedly(ax::Vec2{120, 620});
    game.type("1");
    EXPECT_EQ(box->getText(), "1 two");
}

TEST_F(EditBoxTest, APasswordIsNeitherShownNorCopied)
{
    box->setMasked(true);
    box->setText("secret");
    const auto first = game.capture();
    // Six characters like the text before, but of other widths and more bytes: only the number of
    // characters may show.
    box->setText("麻將1234");
    EXPECT_TRUE(std::ranges::equal(game.capture()->getData(), first->getData()));

    view().setClipboardText("earlier");
    game.click(box);
    game.press(Key::KEY_A, kControl);
    game.press(Key::KEY_C, kControl);
    // Copying from a masked box must leave the clipboard as it was, not empty it.
    EXPECT_EQ(view().getClipboardText(), "earlier");
}

TEST_F(EditBoxTest, ScrollsToKeepTheCaretInView)
{
    game.click(box);
    game.type("一二三四五六七八九十甲乙");
    // The box shows 300 of the 360 that twelve characters need, so it has scrolled by two, and a
    // click at its left edge lands before the third.
    game.click({107, 620});
    game.type("|");
    EXPECT_EQ(box->getText(), "一二|三四五六七八九十甲乙");

    // Has room for two lines of 36 inside its margins. After three Enters the empty fourth line is
    // the last, so the upper line in view is the third.
    EditBox* lines = addBox({100, 400, 310, 82});
    lines->setInputMode(EditBox::InputMode::ANY);
    game.click(lines);
    for (const char* line : {"一", "二", "三"}) {
        game.type(line);
        game.press(Key::KEY_ENTER);
    }
    game.click({300, 460});
    game.type("a");
    // Moves into a line that had scrolled out of view, and typing goes on there.
    game.press(Key::KEY_UP_ARROW);
    game.type("b");
    EXPECT_EQ(lines->getText(), "一\n二b\n三a\n");
}

TEST_F(EditBoxTest, ShowsPlaceholderMaskLinesAndSelection)
{
    box->setPlaceHolder("請輸入暱稱 Your nickname here");
    box->setPlaceholderFontSize(40);
    EditBox* password = addBox({100, 520, 310, 46});
    password->setMasked(true);
    password->setTextHorizontalAlignment(TextHAlignment::CENTER);
    password->setText("secret");
    addBox({100, 440, 310, 46})->setText("A line that is too long for its box, gypsy");
    EditBox* message = addBox({500, 440, 500, 206});
    message->setInputMode(EditBox::InputMode::ANY);
    message->setText("客服您好：\n我的金幣不見了。My coins are gone since yesterday evening, please help.");
    game.drag({600, 585}, {800, 550});

    const auto picture = game.screenshot("edit-boxes");
    // Just right of the box with the long line, which ends at 410: text that spilled over would
    // show here.
    EXPECT_PRED2(looksLike, game.pixel(*picture, {420, 463}), Color4B::BLACK);
    // A point in the selected part of the message, where the highlight must be clearly bluer than
    // it is red.
    const Color4B selected = game.pixel(*picture, {735, 598});
    EXPECT_GT(selected.b, selected.r + 50);
}

} // namespace
