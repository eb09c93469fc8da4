#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/window/Application.h"
#include "platform/engine/window/GLView.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace ax;
using testing::ElementsAre;

namespace {

/// Opens a hidden window that asks for more samples than any driver grants, and notes what it hears.
struct NotingApplication : Application
{
    void initGLContextAttrs() override { GLView::setGLContextAttrs({.multisamplingCount = 128, .visible = false}); }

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
        Vec2 topLeftOfDesign;
    } cases[] = {{{640, 600}, {320, 119}, {0, 120}}, {{1000, 360}, {179, 180}, {180, 0}}};

    for (const auto& [window, barPixel, topLeftOfDesign] : cases) {
        Journey game(window);
        Node* oversized = game.add(Node::create());
        oversized->setPosition(-1000, -1000);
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
        game.director().getGLView()->handlePointerMove(topLeftOfDesign + Vec2(10, 10));
        EXPECT_EQ(cursor, Vec2(20, 700));
    }
}

TEST(WindowTest, LoopReportsAResizeInOrderAndEndsWithTheExitHook)
{
    NotingApplication application;
    Director& director = application.director;
    const auto noteEvent = [&](EventCustom* event) {
        const auto* size = static_cast<float*>(event->getUserData());
        application.heard.push_back(size ? fmt::format("event {} x {}", size[0], size[1]) : "event");
        director.end();
    };
    application.launched = [&](Scene& scene) {
        director.getEventDispatcher()->addEventListenerWithFixedPriority(
            EventListenerCustom::create(GLView::EVENT_WINDOW_RESIZED, noteEvent), 1);
        director.onWindowSizeChanged = [&](float, float) { application.heard.push_back("director"); };
        scene.scheduleOnce(
            [&](float) {
                application.heard.clear();
                director.getGLView()->setFrameSize({400, 300});
            },
            0, "resize");
        scene.scheduleOnce([&](float) { director.end(); }, 60, "give up");
    };

    EXPECT_EQ(application.run(), 0);
    EXPECT_THAT(application.heard, ElementsAre("hook 400", "event", "director", "event 400 x 300", "exit"));
    EXPECT_FALSE(director.getGLView());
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
    EXPECT_LE(frames, 17);
}

TEST(JourneyTest, FailsOnAMissThatWasNotAskedForAndOnANodeThatNeverComes)
{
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
    panel->setVisible(false);
    EXPECT_THROW(game.waitFor("ok", 1), std::runtime_error);
}
