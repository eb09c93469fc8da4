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
#include <optional>
#include <thread>

namespace {

using namespace ax;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

/// A window of its own on a display of its own, played by xdotool, with what its listeners hear.
class RealFocus : public testing::Test
{
protected:
    RealFocus()
    {
        view_ = GLView::createWithRect("Real focus", {0, 0, 1280, 720});
        if (!view_)
            return;
        view_->setDesignResolutionSize(1280, 720);
        director_.setGLView(view_);
        director_.runWithScene(Scene::create());
        director_.update(0);
        input_.emplace(*director_.getEventDispatcher());
    }
    ~RealFocus() override { director_.shutDown(); }

    /// Runs frames until xdotool has done its part and then for a moment more; false when that takes a minute.
    bool play(const std::vector<std::string>& xdotoolArguments)
    {
        if (!xdotoolArguments.empty())
            display_.startXdotool(xdotoolArguments);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int after = 0; after < 30; after += display_.isXdotoolRunning() ? 0 : 1) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            view_->pollEvents();
            director_.update(1.0f / 60);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    /// Another window of the desktop, which takes the focus with xdotool's "windowfocus".
    static GLFWwindow* openOther()
    {
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
        return glfwCreateWindow(100, 100, "Other", nullptr, nullptr);
    }

    std::vector<std::string>& heard() { return input_->words; }

    VirtualDisplay display_;
    Director& director_ = *Director::getInstance();
    GLView* view_ = nullptr;
    std::optional<HeardInput> input_;
};

TEST_F(RealFocus, TheReleasesThatTheDesktopSendsWhenTheFocusGoesEndNothingAndTheNextPressesAct)
{
    ASSERT_NE(view_, nullptr);
    ASSERT_TRUE(play({"mousemove", "640", "360", "keydown", "Escape", "mousedown", "1"}));
    ASSERT_THAT(heard(), testing::IsSupersetOf({"down 6", "began"}));
    heard().clear();
    // The key and the button come up over the other window.
    GLFWwindow* other = openOther();
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(play({"search", "--name", "^Other$", "windowfocus", "--sync", "keyup", "Escape", "mouseup", "1"}));
    EXPECT_THAT(heard(), ElementsAre("cancelled", "unfocused"));

    glfwDestroyWindow(other);
    ASSERT_TRUE(play({"search", "--name", "Real focus", "windowfocus", "--sync"}));
    heard().clear();
    ASSERT_TRUE(play({"key", "Escape", "click", "1"}));
    EXPECT_THAT(heard(), ElementsAre("down 6", "up 6", "began", "ended"));
}

TEST_F(RealFocus, AKeyDownWhenTheFocusComesBackRepeatsNoPressAndItsReleaseEndsNothing)
{
    ASSERT_NE(view_, nullptr);
    GLFWwindow* other = openOther();
    ASSERT_NE(other, nullptr);
    const std::vector<std::string> toOther{"search", "--name", "^Other$", "windowfocus", "--sync"};
    const std::vector<std::string> back{"search", "--name", "Real focus", "windowfocus", "--sync"};
    // Escape goes down over the game or over the other window; the focus is back for a second of the desktop's
    // repeats before it comes up.
    for (const bool pressedAway : {false, true}) {
        ASSERT_TRUE(play(back));
        if (!pressedAway) {
            ASSERT_TRUE(play({"keydown", "Escape"}));
            ASSERT_THAT(heard(), Contains("down 6"));
        }
        heard().clear();
        std::vector<std::string> turn = toOther;
        for (const auto& part :
             {pressedAway ? std::vector<std::string>{"keydown", "Escape"} : std::vector<std::string>{"sleep", "1"},
              back, std::vector<std::string>{"sleep", "1", "keyup", "Escape"}})
            turn.insert(turn.end(), part.begin(), part.end());
        ASSERT_TRUE(play(turn));
        EXPECT_THAT(heard(), ElementsAre("unfocused", "focused")) << pressedAway;

        heard().clear();
        ASSERT_TRUE(play({"key", "Escape"}));
        EXPECT_THAT(heard(), ElementsAre("down 6", "up 6")) << pressedAway;
    }
    glfwDestroyWindow(other);
}

} // namespace
