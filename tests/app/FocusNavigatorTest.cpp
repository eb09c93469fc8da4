/*
 * Presses keys in a simulated game and reads back on which button the focus pointer stands. The
 * fixture places named buttons in the scene, press() sends keys one at a time and strings together
 * what focused() finds after each, and the buttons add their names to a shared string when they
 * are pressed. A whole walk is thus checked as one string, in which "-" stands for no focus.
 * Further cases put a panel or a dialog over the buttons, measure the pointer at the screen's
 * edges, and work the arrows of a list and a slider.
 */
#include "app/ProbeDialog.h"
#include "support/game/Game.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/Sliders.h"

using namespace testing;

namespace {

constexpr KeyCode kForward = KeyCode::KEY_RIGHT_ARROW;
constexpr KeyCode kBackward = KeyCode::KEY_UP_ARROW;

class Focus : public Test
{
protected:
    /// Without a picture it is a click area that shows nothing of its own.
    CButton* add(const std::string& name, int order, ax::Vec2 position, bool seen = true)
    {
        return addButton(game.scene(),
                         {.frames = seen ? "btnnext" : "",
                          .position = position,
                          .size = {60, 60},
                          .name = name,
                          .focusOrder = order},
                         [this, name] { clicked += name; });
    }

    /// The name of the button under the pointer, or "-".
    std::string focused() const
    {
        const ax::Node* pointer = game.find("focusPointer");
        // The pointer's own position has to lie inside the button. The first button hit is the
        // answer, so buttons in a test must not overlap.
        for (ax::Node* node : game.scene()->getAllChildren(true)) {
            if (pointer && dynamic_cast<CButton*>(node) && node->hitTest(pointer->getPosition()))
                return node->getName();
        }
        return "-";
    }

    /// Where each key has led.
    std::string press(std::initializer_list<KeyCode> keys)
    {
        std::string path;
        for (const KeyCode key : keys) {
            game.press(key);
            // Read after each key and not once at the end, so a wrong step in the middle shows
            // too.
            path += focused();
        }
        return path;
    }

    // Declared before the game and so destroyed after it: the buttons' callbacks write here.
    std::string clicked;
    Game game;
};

} // namespace

TEST_F(Focus, VisitsTheUsableButtonsInTheirOrderFromTheFirst)
{
    add("c", 3, {100, 300});
    add("a", 1, {200, 300});
    add("b", 2, {300, 300});
    add("negative", -1, {400, 300});
    add("disabled", 0, {500, 300})->setEnabled(false);
    add("hidden", 0, {600, 300})->setVisible(false);
    add("outside", 0, {1400, 300});

    // Neither a negative order, nor a disabled or hidden button, nor one at x = 1400 beyond the
    // 1280 wide screen has a place in the walk.
    EXPECT_EQ(press({kForward, kForward, kForward, kBackward, kBackward}), "abcba");
    // However the focus was left, the first arrow comes to the first again.
    EXPECT_EQ(press({KeyCode::KEY_ESCAPE, KeyCode::KEY_ENTER, kBackward, kForward, KeyCode::KEY_ENTER}), "--ab-");
    EXPECT_EQ(press({kForward}), "a");
    // Enter was pressed twice above, but the one after Escape found no focus and pressed nothing.
    EXPECT_EQ(clicked, "b");
    press({kForward});
    // A click with the mouse also takes the focus away, even on another button than the focused
    // one.
    game.click("b");
    EXPECT_EQ(focused(), "-");
}

TEST_F(Focus, NumberedButtonsComeFirstAndTheOthersGoAsTheyStandInRowsFromTheTop)
{
    add("right", 0, {500, 200});
    add("top", 0, {300, 500});
    add("numbered", 2, {100, 100});
    // A little higher than its neighbour, and in its row all the same.
    add("left", 0, {200, 215});
    add("first", 1, {900, 100});
    // A click area over a picture has a place only where the screen numbers it.
    add("area", 0, {700, 600}, false);
    add("numberedarea", 3, {900, 600}, false);
    // Orders 1, 2 and 3 lead. Then comes "top" at y = 500, and in the row of y = 215 and 200 the
    // smaller x wins, so "left" precedes "right". The seventh key wraps round to "first".
    EXPECT_EQ(press({kForward, kForward, kForward, kForward, kForward, kForward, kForward}),
              "firstnumberednumberedareatopleftrightfirst");
}

TEST_F(Focus, IsDroppedWithItsWidget)
{
    add("a", 0, {100, 300});
    press({kForward});
    game.scene()->removeChildByName("a");
    game.step();
    EXPECT_FALSE(game.find("focusPointer"));
    press({KeyCode::KEY_ENTER, kForward});
    EXPECT_EQ(clicked, "");

    add("b", 70000, {100, 300})->onClick = [this](CButton* button) {
        // The focus is cleared while the button still exists; then the button goes away inside its
        // own callback. The second Enter must cope with both and find nothing to press.
        game.scene()->clearFocus();
        button->removeFromParent();
    };
    EXPECT_EQ(press({kForward, KeyCode::KEY_ENTER, KeyCode::KEY_ENTER}), "b--");
}

TEST_F(Focus, LeavesWhatAPanelComesOverAndPressesNothingUnderIt)
{
    add("behind", 1, {640, 100});
    EXPECT_EQ(press({kForward}), "behind");
    // A panel with a dim band comes over the screen, with a button of its own elsewhere.
    ax::Node* panel = addPlaced(game.scene(), ax::Node::create(), {});
    addPlate(panel, {0, 0, 1280, 720}, ax::Color4B(0, 0, 0, 200));
    addButton(panel, {.frames = "btnnext", .position = {640, 400}, .size = {60, 60}, .name = "front"},
              [this] { clicked += "front"; });
    // Enter in the frame the panel has come, and after it.
    EXPECT_EQ(press({KeyCode::KEY_ENTER, KeyCode::KEY_ENTER}), "--");
    // "front" is the one button within reach, so a step in either direction comes back to it.
    EXPECT_EQ(press({kForward, kForward, kBackward}), "frontfrontfront");
    press({KeyCode::KEY_ENTER});
    EXPECT_EQ(clicked, "front");
}

TEST_F(Focus, StaysWithinTheTopDialog)
{
    add("behind", 0, {100, 300});
    ProbeDialog::Log log;
    std::optional<DialogResult> answer;
    game.open(ProbeDialog::createDialog(game.scene(), "a", log))->onResult = [&](ProbeDialog*, DialogResult result) {
        answer = result;
    };
    // Escape drops the focus first and leaves the dialog open and unanswered.
    EXPECT_EQ(press({kForward, kForward, KeyCode::KEY_ESCAPE}), "okcancel-");
    press({kForward});
    game.click({5, 5});
    EXPECT_EQ(focused(), "-");
    EXPECT_FALSE(answer);

    press({kForward, kForward, KeyCode::KEY_ENTER});
    EXPECT_EQ(answer, DialogResult::Cancel);
    // The dialog holds the log and its callback the answer by reference, so it must be gone before
    // these locals are.
    game.waitUntilNoDialog();
}

TEST_F(Focus, ThePointerTurnsToStayOnScreenAndIsMirroredAtTheRightEdge)
{
    struct Place
    {
        std::string name;
        ax::Vec2 place;
        float rotation;
        bool mirrored;
    };
    const Place places[] = {
        {"top left", {40, 680}, 0, false},
        {"right", {1240, 360}, 90, true},
        {"bottom right", {1240, 40}, -180, false},
        {"bottom left", {40, 40}, -90, false},
    };
    for (const auto& place : places)
        add(place.name, 0, place.place);
    for (size_t i = 0; i < std::size(places); ++i) {
        const std::string name = press({kForward});
        // The walk goes by rows and reaches "bottom left" before "bottom right", unlike the table,
        // so the expected values are looked up by name.
        const auto place = std::ranges::find(places, name, &Place::name);
        ASSERT_NE(place, std::end(places)) << name;
        const ax::Node* pointer = game.find("focusPointer");
        EXPECT_FLOAT_EQ(pointer->getRotation(), place->rotation) << name;
        // Also while it pulses.
        for (float seconds : {0.f, 0.25f, 0.5f, 0.75f}) {
            // The waits add up: the pointer is measured 0, 0.25, 0.75 and 1.5 seconds after the
            // key. Mirroring is a negative horizontal scale, which a pulse that sets the scale
            // could undo.
            game.advance(seconds);
            EXPECT_EQ(pointer->getScaleX() < 0, place->mirrored) << name << " after " << seconds;
            EXPECT_GT(pointer->getScaleY(), 0) << name;
            const ax::Rect box = pointer->getBoundingBox();
            EXPECT_TRUE(box.origin.x >= 0 && box.origin.y >= 0 && box.getMaxX() <= 1280 && box.getMaxY() <= 720)
                << name << PrintToString(box);
        }
    }
}

TEST_F(Focus, ListsAndSlidersGetArrowsThatKeepTheFocus)
{
    CSpinnerEx* list = addPlaced(game.scene(), CSpinnerEx::create(kGameFont), Placement::filling({400, 400, 400, 60}));
    list->setItems({"East", "South", "West"});
    list->setSelectedIndex(0);
    ax::ui::Slider* slider = addSlider(game.scene(), {.position = {600, 200}});
    slider->setPercent(75);

    // They stand in the walk as on screen: the list's above the slider's, each pair from the left.
    EXPECT_EQ(press({kForward, kForward}), "spinner_prevspinner_next");
    press({KeyCode::KEY_ENTER, KeyCode::KEY_ENTER});
    EXPECT_EQ(focused(), "spinner_next");
    EXPECT_EQ(list->getSelectedIndex(), 2);
    game.screenshot("focus-arrows");

    std::vector<int> values;
    for (const int enters : {2, 5}) {
        press({kForward});
        for (int i = 0; i < enters; ++i) {
            press({KeyCode::KEY_ENTER});
            values.push_back(slider->getPercent());
        }
    }
    // The first arrow brings 75 down to the next ten, 70, and then to 60. The second arrow climbs
    // by tens and stays at 100 on its last press.
    EXPECT_THAT(values, ElementsAre(70, 60, 70, 80, 90, 100, 100));
}
