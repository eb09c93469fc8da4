// The test support gives input only as a player could: keys held for a while, and clicks only on what is on screen
// and on top there. A test that presses what no player can reach fails.

#include "platform/engine/render/LayerColor.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/ui/Widget.h"
#include "support/journey/Journey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace ax;
using testing::ElementsAre;

// The click listener keeps a reference to the caller's counter, so that counter has to live as
// long as the button can be clicked.
ui::Widget* addButton(Journey& game, Vec2 position, int& clicks)
{
    auto* button = ui::Widget::create();
    button->setContentSize({100, 100});
    button->setPosition(position);
    button->setTouchEnabled(true);
    button->addClickEventListener([&clicks](Object*) { ++clicks; });
    return game.add(button);
}

/// A layer that takes every touch, as a dialog's backing does.
LayerColor* addCover(Journey& game)
{
    auto* cover = LayerColor::create({0, 0, 0, 128});
    auto* listener = EventListenerTouchOneByOne::create();
    // Swallowing works together with the true from onTouchBegan: the cover claims the touch, and
    // listeners behind it then hear nothing. Tying the priority to the scene graph makes the
    // cover's place in the drawing order decide who is asked first, which the change of z order in
    // the test below relies on.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    game.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
    return game.add(cover);
}

TEST(PlayerInput, AClickLandsOnlyOnWhatIsOnScreenAndOnTop)
{
    Journey game;
    int clicks = 0;
    ui::Widget* button = addButton(game, {300, 300}, clicks);
    auto* caption = Node::create();
    caption->setContentSize({40, 20});
    caption->setPosition({30, 40});
    button->addChild(caption);

    game.click(button);
    game.click(caption);
    EXPECT_EQ(clicks, 2) << "a click on what a button holds presses the button";

    // Reachable means on screen and on top, not willing to answer. The click on the disabled
    // button must not throw, and it must not count either: the total is still 2 when it is next
    // checked.
    button->setEnabled(false);
    EXPECT_TRUE(game.reachable(button)) << "a player can press a button that does not answer";
    game.click(button);
    button->setEnabled(true);

    // The screen is 1280 wide and the button, centred on 1400, spans 1350 to 1450, so no part of
    // it can be clicked.
    button->setPosition({1400, 300});
    EXPECT_FALSE(game.reachable(button));
    EXPECT_THROW(game.click(button), std::runtime_error);

    button->setPosition({300, 300});
    LayerColor* cover = addCover(game);
    EXPECT_FALSE(game.reachable(button));
    EXPECT_THROW(game.click(button), std::runtime_error);
    // A click on a point asks only that the point is on screen, so it goes through where the click
    // on the covered node throws. The cover then takes it and the count stays at 2.
    game.click(Journey::centerOf(button));
    EXPECT_EQ(clicks, 2) << "the cover takes a click where the button lies under it";

    cover->setLocalZOrder(-1);
    EXPECT_TRUE(game.reachable(button)) << "what takes a touch from behind leaves the button on top";
    game.click(button);
    EXPECT_EQ(clicks, 3);
    // The point is 80 above the top of the 720 high screen, so even a bare point is refused.
    EXPECT_THROW(game.click(Vec2(640, 800)), std::runtime_error);
}

TEST(PlayerInput, AHeldKeyRepeatsAfterHalfASecondAndComesUpFramesLater)
{
    Journey game;
    std::vector<std::string> heard;
    int frames = 0;
    Node* counter = game.add(Node::create());
    // An interval of 0 runs the counter in every frame, which lets the notes below tell time in
    // frames.
    counter->schedule([&](float) { ++frames; }, 0, "count");
    auto* listener = EventListenerKeyboard::create();
    const auto note = [&](const char* phase) {
        // The phase is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns; the list and the counter outlive the listener's use and are shared by
        // reference.
        return [&heard, &frames, phase](EventKeyboard::KeyCode, EventKeyboard*) {
            heard.push_back(fmt::format("{} {}", phase, frames));
        };
    };
    listener->onKeyPressed = note("down");
    listener->onKeyRepeated = note("repeat");
    listener->onKeyReleased = note("up");
    game.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, counter);

    game.press(Journey::Key::KEY_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("down 0", "up 1")) << "a quick press comes up in the next frame";

    heard.clear();
    frames = 0;
    game.hold(Journey::Key::KEY_ESCAPE, 0.4f);
    EXPECT_THAT(heard, ElementsAre("down 0", "up 24"));

    heard.clear();
    frames = 0;
    // At 60 frames a second 0.6 s is 36 frames. Repeats start after 30 frames, which is half a
    // second, and follow every second frame; at 36 the key comes up instead of repeating. The 0.4
    // s hold above ends at frame 24, before the first repeat.
    game.hold(Journey::Key::KEY_ESCAPE, 0.6f);
    EXPECT_THAT(heard, ElementsAre("down 0", "repeat 30", "repeat 32", "repeat 34", "up 36"));
}

} // namespace
