/*
 * Sends real mouse and keyboard input from xdotool through a window on a virtual display and
 * checks that it arrives in an edit box, a key listener and a table. Each step starts xdotool and
 * keeps the engine running until the command is done and the expected result shows. The steps
 * build on one another: the pointer, the focus and the held mouse button carry over from one to
 * the next.
 */
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/Rows.h"
#include "platform/engine/window/GLView.h"
#include "support/display/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using namespace ax;
using namespace std::chrono_literals;
using KeyCode = EventKeyboard::KeyCode;

/// A visible window that fills a screen of its own. A process stays with its first display, so there is one test.
struct RealWindow : testing::Test
{
    void SetUp() override
    {
        GLView* view = GLView::createWithRect("Real input", {0, 0, 1280, 720});
        ASSERT_NE(view, nullptr);
        view->setDesignResolutionSize(1280, 720);
        director.setGLView(view);
        director.runWithScene(Scene::create());
        // One frame of no length puts the new scene in place before the test asks for the running
        // scene.
        director.update(0);
    }
    void TearDown() override { director.shutDown(); }

    /// Runs frames until xdotool has done its part and the condition holds; false when that takes a minute.
    bool play(const std::vector<std::string>& xdotoolArguments, const std::function<bool()>& condition)
    {
        display.startXdotool(xdotoolArguments);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        // The condition is looked at only once xdotool has ended, so a result that shows too early
        // does not leave its remaining input for the next step.
        while (display.isXdotoolRunning() || !condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            director.getGLView()->pollEvents();
            // Each turn counts as a sixtieth of a second for the engine, however long it really
            // took; only the deadline goes by the real clock.
            director.update(1.0f / 60);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // The display comes first because the window opened in SetUp needs it.
    VirtualDisplay display;
    Director& director = *Director::getInstance();
    Rows rows;
};

TEST_F(RealWindow, TypingFillsAnEditBoxTheKeypadFollowsNumLockAndATableScrolls)
{
    Scene* scene = director.getRunningScene();
    auto* box = ui::EditBox::create({400, 50});
    box->setPosition(640, 600);
    scene->addChild(box);
    auto* table = rows.makeTable();
    scene->addChild(table);
    auto* wheel = EventListenerMouse::create();
    // The test passes the wheel on to the table itself, wherever the pointer is.
    wheel->onMouseScroll = [table](EventMouse* event) { table->scrollByWheel(event->getScrollY()); };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, scene);
    const auto scrolled = [table] { return table->getContentOffset().y - table->minContainerOffset().y; };

    // The desktop counts y from the top and the engine from the bottom: 120 down on a screen of
    // 720 is 600, the middle of the box.
    ASSERT_TRUE(play({"mousemove", "640", "120", "click", "1"}, [&] { return box->isEditing(); }));
    ASSERT_TRUE(play({"type", "Pung 123!"}, [&] { return box->getText() == "Pung 123!"; })) << box->getText();
    // BackSpace takes the exclamation mark, Delete after Home takes the P, and Return ends the
    // editing.
    ASSERT_TRUE(play({"key", "BackSpace", "Home", "Delete", "Return"}, [&] { return !box->isEditing(); }));
    EXPECT_EQ(box->getText(), "ung 123");

    // The keypad's Up and 8 are one key. A fresh display starts with Num Lock off, and xdotool turns it on for the 8.
    std::vector<KeyCode> pressed;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode key, EventKeyboard*) { pressed.push_back(key); };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    // Waiting for three or more, not exactly three, lets a surplus press show up in the comparison
    // instead of running into the deadline.
    ASSERT_TRUE(play({"key", "KP_Enter", "KP_Up", "KP_8"}, [&] { return pressed.size() >= 3; }));
    EXPECT_THAT(pressed, testing::ElementsAre(KeyCode::KEY_KP_ENTER, KeyCode::KEY_KP_UP, EventKeyboard::digitKey(8)));

    ASSERT_TRUE(play({"mousemove", "200", "600", "click", "--repeat", "3", "5"}, [&] { return scrolled() == 240; }))
        << scrolled();
    // The button goes down where the wheel was turned, at 600, and stays down. Moving up by 200
    // adds to the 240 already scrolled, which gives 440.
    ASSERT_TRUE(play({"mousedown", "1", "mousemove", "200", "500", "mousemove", "200", "400"}, [&] {
        return std::abs(scrolled() - 440) < 1;
    })) << scrolled();
    // The release after a drag must not count as a tap on the row under the pointer.
    ASSERT_TRUE(play({"mouseup", "1"}, [&] { return !table->isDragging(); }));
    EXPECT_TRUE(rows.touched.empty());
}

} // namespace
