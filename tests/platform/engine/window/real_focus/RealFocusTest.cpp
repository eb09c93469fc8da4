// A real window that loses the focus to another while a key and the mouse button are held in it.

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/window/GLView.h"
#include "support/display/VirtualDisplay.h"
#include "support/journey/HeardInput.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using namespace ax;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(RealFocus, TheReleasesThatTheDesktopSendsWhenTheFocusGoesEndNothingAndTheNextPressesAct)
{
    VirtualDisplay display;
    Director& director = *Director::getInstance();
    GLView* view = GLView::createWithRect("Real focus", {0, 0, 1280, 720});
    ASSERT_NE(view, nullptr);
    view->setDesignResolutionSize(1280, 720);
    director.setGLView(view);
    director.runWithScene(Scene::create());
    director.update(0);

    HeardInput input(*director.getEventDispatcher());
    std::vector<std::string>& heard = input.words;

    // Runs frames until xdotool has done its part and then for a moment more; false when that takes a minute.
    const auto play = [&](const std::vector<std::string>& xdotoolArguments) {
        if (!xdotoolArguments.empty())
            display.startXdotool(xdotoolArguments);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int after = 0; after < 30; after += display.isXdotoolRunning() ? 0 : 1) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            view->pollEvents();
            director.update(1.0f / 60);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    };

    ASSERT_TRUE(play({"mousemove", "640", "360", "keydown", "Escape", "mousedown", "1"}));
    ASSERT_THAT(heard, testing::IsSupersetOf({"down 6", "began"}));
    heard.clear();
    // Another window of the desktop takes the focus; the key and the button come up over there.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    GLFWwindow* other = glfwCreateWindow(100, 100, "Other", nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(play({"search", "--name", "^Other$", "windowfocus", "--sync", "keyup", "Escape", "mouseup", "1"}));
    EXPECT_THAT(heard, ElementsAre("cancelled", "unfocused"));

    glfwDestroyWindow(other);
    ASSERT_TRUE(play({"search", "--name", "Real focus", "windowfocus", "--sync"}));
    heard.clear();
    ASSERT_TRUE(play({"key", "Escape", "click", "1"}));
    EXPECT_THAT(heard, ElementsAre("down 6", "up 6", "began", "ended"));
    director.shutDown();
}

} // namespace
