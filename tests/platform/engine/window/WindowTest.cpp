/*
 * Checks the window and the loop around it: how the design fits into windows of other shapes,
 * which codes keys get, how a new size is passed on, and what losing the focus does to held input.
 * Some tests run a whole application that opens a hidden window and ends itself from a scheduled
 * call; others drive the window of a Journey or use the Director alone. The listeners write words
 * into a list, and the order of those words is what most of the checks are about.
 */
#include "platform/engine/base/EngineVersion.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/window/Application.h"
#include "platform/engine/window/GLView.h"
#include "support/files/LogCapture.h"
#include "support/journey/HeardInput.h"
#include "support/journey/Journey.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace ax;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// Opens a hidden window that asks for more samples than any driver grants, and notes what it hears.
struct NotingApplication : Application
{
    void initGLContextAttrs() override { GLView::setGLContextAttrs({.multisamplingCount = 128, .visible = false}); }

    // The scene is already running when the test's own set-up gets it. That function has to be
    // assigned before run, since calling an empty one throws.
    bool applicationDidFinishLaunching() override
    {
        director.setGLView(GLView::createWithRect("Test", {0, 0, 320, 180}));
        Scene* scene = Scene::create();
        director.runWithScene(scene);
        launched(*scene);
        return true;
    }

    void applicationWindowChanged(const Rect& rect) override
    {
        heard.push_back(fmt::format("hook {}", rect.size.width));
    }
    // The word depends on whether there is still a running scene, which shows that the hook comes
    // before the scene is torn down.
    void applicationWillExit() override { heard.push_back(director.getRunningScene() ? "exit" : "exit too late"); }

    Director& director = *Director::getInstance();
    std::function<void(Scene&)> launched;
    std::vector<std::string> heard;
};

} // namespace

TEST(WindowTest, DesignIsLetterboxedAndInputLandsInIt)
{
    const struct
    {
        Size window;
        Vec2 barPixel;
        // Both windows show the 1280 x 720 design at half size, 640 x 360. In 640 x 600 that
        // leaves (600 - 360) / 2 = 120 above and below, and in 1000 x 360 it leaves 180 at either
        // side. The bar pixel is the last one before the design begins.
        Vec2 topLeftOfDesign;
    } cases[] = {{{640, 600}, {320, 119}, {0, 120}}, {{1000, 360}, {179, 180}, {180, 0}}};

    for (const auto& [window, barPixel, topLeftOfDesign] : cases) {
        Journey game(window);
        Node* oversized = game.add(Node::create());
        oversized->setPosition(-1000, -1000);
        // The node reaches from -1000 to 3000, far beyond the design on every side, so it would
        // colour the bars if drawing were not confined.
        oversized->setContentSize(4000, 4000);
        oversized->setBackgroundColor(Color4B::RED, 0);
        const RefPtr<Image> picture = game.capture();
        EXPECT_EQ(getImagePixel(picture, int(barPixel.x), int(barPixel.y)), 0xFF000000);
        EXPECT_EQ(game.pixel(*picture, {0, 0}), Color4B::RED);
        EXPECT_EQ(game.pixel(*picture, {1279, 719}), Color4B::RED);

        Vec2 cursor;
        auto* listener = EventListenerMouse::create();
        listener->onMouseMove = [&](EventMouse* event) { cursor = event->getLocation(); };
        game.director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        // Ten window pixels are 20 units of the design at half size. The window counts y
        // downwards, so the height becomes 720 - 20 = 700.
        game.director().getGLView()->handlePointerMove(topLeftOfDesign + Vec2(10, 10));
        EXPECT_EQ(cursor, Vec2(20, 700));
    }
}

TEST(WindowTest, KeysGetTheGamesCodesAndNumLockDecidesWhatTheKeypadIs)
{
    using enum EventKeyboard::KeyCode;
    struct Row
    {
        int desktopKey;
        EventKeyboard::KeyCode numLockOn, numLockOff;
    };
    const Row rows[] = {
        {GLFW_KEY_A, KEY_A, KEY_A},
        {GLFW_KEY_Z, EventKeyboard::letterKey(25), EventKeyboard::letterKey(25)},
        {GLFW_KEY_0, KEY_0, KEY_0},
        {GLFW_KEY_9, KEY_9, KEY_9},
        {GLFW_KEY_ENTER, KEY_ENTER, KEY_ENTER},
        {GLFW_KEY_KP_ENTER, KEY_KP_ENTER, KEY_KP_ENTER},
        {GLFW_KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE},
        {GLFW_KEY_DELETE, KEY_DELETE, KEY_DELETE},
        {GLFW_KEY_SPACE, KEY_SPACE, KEY_SPACE},
        {GLFW_KEY_UP, KEY_UP_ARROW, KEY_UP_ARROW},
        {GLFW_KEY_KP_8, EventKeyboard::digitKey(8), KEY_KP_UP},
        {GLFW_KEY_KP_4, EventKeyboard::digitKey(4), KEY_KP_LEFT},
        {GLFW_KEY_KP_6, EventKeyboard::digitKey(6), KEY_KP_RIGHT},
        {GLFW_KEY_KP_2, EventKeyboard::digitKey(2), KEY_KP_DOWN},
        {GLFW_KEY_KP_0, KEY_0, KEY_INSERT},
        {GLFW_KEY_PAGE_UP, KEY_PAGE_UP, KEY_PAGE_UP},
        {GLFW_KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN},
        {GLFW_KEY_KP_9, KEY_9, KEY_PAGE_UP},
        {GLFW_KEY_KP_3, EventKeyboard::digitKey(3), KEY_PAGE_DOWN},
        {GLFW_KEY_KP_5, EventKeyboard::digitKey(5), KEY_NONE},
        {GLFW_KEY_KP_DECIMAL, KEY_NONE, KEY_DELETE},
        {GLFW_KEY_F1, KEY_NONE, KEY_NONE},
        {GLFW_KEY_UNKNOWN, KEY_NONE, KEY_NONE},
    };
    for (const auto& [desktopKey, numLockOn, numLockOff] : rows) {
        // Only keypad keys depend on the flag: they give digits with Num Lock on and movement keys
        // with it off. Keys that have no code in one of the states, or in both, give KEY_NONE.
        EXPECT_EQ(GLView::toKeyCode(desktopKey, true), numLockOn) << desktopKey;
        EXPECT_EQ(GLView::toKeyCode(desktopKey, false), numLockOff) << desktopKey;
    }
    // The numbers that the scenes and dialogs are written against.
    EXPECT_EQ(int(GLView::toKeyCode(GLFW_KEY_KP_ENTER, true)), 35);
    EXPECT_EQ(int(GLView::toKeyCode(GLFW_KEY_ENTER, true)), 164);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{int(KEY_KP_UP), int(KEY_KP_LEFT), int(KEY_KP_RIGHT), int(KEY_KP_DOWN)}),
                ElementsAre(37, 39, 41, 43));
}

TEST(WindowTest, LoopReportsAResizeInOrderAndEndsWithTheExitHook)
{
    // The capture starts before the application does, because the line checked at the end is
    // written while the window opens.
    LogCapture log;
    NotingApplication application;
    Director& director = application.director;
    // The same event comes twice, once without data and once with width and height, so the pointer
    // is tested before it is read. The first one already asks the loop to end, yet the reports
    // that follow it still arrive before the exit hook.
    const auto noteEvent = [&](EventCustom* event) {
        const auto* size = static_cast<float*>(event->getUserData());
        application.heard.push_back(size ? fmt::format("event {} x {}", size[0], size[1]) : "event");
        director.end();
    };
    application.launched = [&](Scene& scene) {
        director.getEventDispatcher()->addEventListenerWithFixedPriority(
            EventListenerCustom::create(GLView::EVENT_WINDOW_RESIZED, noteEvent), 1);
        director.addWindowSizeListener([&](const Size&) { application.heard.push_back("director"); });
        scene.scheduleOnce(
            [&](float) {
                // Anything heard while the window was opening is dropped, so that the list holds
                // this one resize.
                application.heard.clear();
                director.getGLView()->setFrameSize({400, 300});
            },
            0, "resize");
        // Ends the loop if the resize is never reported, so that the test fails instead of
        // hanging.
        scene.scheduleOnce([&](float) { director.end(); }, 60, "give up");
    };

    EXPECT_EQ(application.run(), 0);
    EXPECT_THAT(application.heard, ElementsAre("hook 400", "event", "director", "event 400 x 300", "exit"));
    EXPECT_FALSE(director.getGLView());
    // The window's start-up line names the engine's build.
    EXPECT_THAT(log.take(LogLevel::Info), Contains(StartsWith(std::string(kEngineVersion) + " drawing with ")));
}

TEST(WindowTest, EveryListenerHearsOfANewSizeUntilItIsRemoved)
{
    Director& director = *Director::getInstance();
    std::vector<std::string> heard;
    // Declared before the listener because the lambda reads it when called, by which time it holds
    // the id that the registration returned.
    int once = 0;
    once = director.addWindowSizeListener([&](const Size& size) {
        heard.push_back(fmt::format("once {}", size.width));
        // The listener removes itself while the sizes are being given out, and the one after it
        // must still hear of the same size.
        director.removeWindowSizeListener(once);
    });
    director.addWindowSizeListener([&](const Size& size) { heard.push_back(fmt::format("always {}", size.width)); });
    director.removeWindowSizeListener(director.addWindowSizeListener([&](const Size&) { heard.push_back("gone"); }));

    director.reportWindowSize({400, 300});
    director.reportWindowSize({500, 300});
    // Shutting down drops the listeners that are left, so nobody hears of the 600.
    director.shutDown();
    director.reportWindowSize({600, 300});
    EXPECT_THAT(heard, ElementsAre("once 400", "always 400", "always 500"));
}

TEST(WindowTest, LoopRunsNoFasterThanItsInterval)
{
    NotingApplication application;
    application.setAnimationInterval(0.02f);
    int frames = 0;
    application.launched = [&](Scene& scene) {
        scene.schedule([&](float) { ++frames; }, 0, "count");
        scene.scheduleOnce([&](float) { application.director.end(); }, 0.3f, "end");
    };
    application.run();
    // In 0.3 s an interval of 0.02 allows 15 frames; the two more are leeway. There is no lower
    // bound, as a slow machine may run fewer.
    EXPECT_LE(frames, 17);
}

TEST(WindowTest, AWindowThatLosesTheFocusCancelsTheTouchAndLetsNoReleaseOfAnEarlierPressThrough)
{
    using enum EventKeyboard::KeyCode;
    Journey game;
    GLView& view = *game.director().getGLView();
    HeardInput input(*game.director().getEventDispatcher());
    std::vector<std::string>& heard = input.words;

    game.touchDown(Vec2(640, 360));
    game.keyDown(KEY_ESCAPE);
    game.keyDown(KEY_ENTER);
    // A keypad 8 pressed with Num Lock on comes up as the keypad's Up: the desktop's releases carry no Num Lock.
    view.handleKey(EventKeyboard::digitKey(8), EventKeyboard::Phase::Pressed, {});
    // The presses themselves are not of interest here, only what follows the loss of the focus.
    heard.clear();
    game.loseFocus();
    view.handleKey(KEY_KP_UP, EventKeyboard::Phase::Released, {});
    // The touch is cancelled before the loss is reported, and neither the held keys nor the late
    // release of the keypad's key is heard as coming up.
    EXPECT_THAT(heard, ElementsAre("cancelled", "unfocused"));

    // Pressed while the window has no focus, as a click that gives it back may be.
    heard.clear();
    game.touchDown(Vec2(640, 360));
    game.regainFocus();
    game.touchUp();
    game.press(KEY_ESCAPE);
    // Getting the focus back does not cancel a touch begun without it. The key held before is
    // forgotten as well, so a new press of it is heard in full.
    EXPECT_THAT(heard, ElementsAre("began", "focused", "ended", "down 6", "up 6"));

    // A release that comes only once the focus is back is still of a press from before.
    game.keyDown(KEY_SPACE);
    heard.clear();
    // These calls go straight to the window and leave the key down, so its release comes after
    // both changes of focus and has to be dropped.
    view.handleFocus(false);
    view.handleFocus(true);
    game.keyUp(KEY_SPACE);
    EXPECT_THAT(heard, ElementsAre("unfocused", "focused"));
}

TEST(WindowTest, AKeyHeldWhileTheFocusGoesAndComesBackPressesNothingUntilItHasComeUp)
{
    using enum EventKeyboard::KeyCode;
    Journey game;
    HeardInput input(*game.director().getEventDispatcher());
    std::vector<std::string>& heard = input.words;

    game.keyDown(KEY_ESCAPE);
    game.keyDown(KEY_ENTER);
    heard.clear();
    // Twice away, with both keys down all the while: the desktop's repeats after each return come as presses.
    for (int away = 0; away < 2; ++away) {
        game.loseFocus(true);
        game.regainFocus();
    }
    // This release ends the hold that began before the focus went, so it passes in silence and
    // only frees the key for a new press.
    game.keyUp(KEY_ESCAPE);
    EXPECT_THAT(heard, ElementsAre("unfocused", "focused", "unfocused", "focused"));

    // A press after the release is a new one, while the other key is still held through.
    heard.clear();
    game.press(KEY_ESCAPE);
    game.hold(KEY_ESCAPE, 0.6f);
    // Enter is released only now. Until then it adds nothing to the list, its release is silent
    // too, and just the press after that is heard, as 164.
    game.keyUp(KEY_ENTER);
    game.press(KEY_ENTER);
    EXPECT_THAT(heard, ElementsAre("down 6", "up 6", "down 6", "up 6", "down 164", "up 164"));
}

TEST(JourneyTest, FailsOnAMissThatWasNotAskedForAndOnANodeThatNeverComes)
{
    // The macro passes only if the block causes exactly one non-fatal failure that names the text.
    // The Journey lives and ends inside the block, so a failure reported as it is destroyed is
    // caught too.
    EXPECT_NONFATAL_FAILURE(
        {
            Journey game;
            logMissing("frame", "btnoka");
        },
        "btnoka");

    Journey game;
    Node* panel = game.add(Node::create());
    panel->setName("panel");
    panel->addChild(Node::create(), 0, "ok");
    EXPECT_EQ(game.find("panel/ok"), panel->getChildByName("ok"));
    EXPECT_EQ(game.find("other/ok"), nullptr);
    // Hiding the parent is enough: the child itself is still set to visible, but waiting for it
    // gives up and throws.
    panel->setVisible(false);
    EXPECT_THROW(game.waitFor("ok", 1), std::runtime_error);
}
