#include "platform/engine/window/Application.h"

#include "platform/desktop/Desktop.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/window/GLView.h"

#include <thread>
#include <utility>

namespace ax {
namespace {

/// After a longer stall, such as a suspended machine, the game goes on where it was instead of leaping ahead.
constexpr float kLongestFrameSeconds = 0.25f;

Application* instance = nullptr;

} // namespace

Application* Application::getInstance()
{
    return instance;
}

Application::Application()
{
    instance = this;
}

Application::~Application()
{
    instance = nullptr;
}

bool Application::openURL(const std::string& url)
{
    return ::openURL(url);
}

int Application::run()
{
    initGLContextAttrs();
    if (!applicationDidFinishLaunching() || !Director::getInstance()->getGLView())
        return 1;
    runFrames();
    Director::getInstance()->shutDown();
    return 0;
}

// Frames go on while the player drags the window: on X11 the window manager moves it, the program only hears where it
// went, and the event poll below never waits, so nothing has to run the loop from a timer meanwhile.
void Application::runFrames()
{
    using SteadyClock = std::chrono::steady_clock;
    Director& director = *Director::getInstance();
    GLView& view = *director.getGLView();

    auto lastStart = SteadyClock::now();
    auto due = lastStart;
    while (!view.windowShouldClose() && !director.isEnding()) {
        std::this_thread::sleep_until(due);
        const auto start = SteadyClock::now();
        const std::chrono::duration<float> passed = start - std::exchange(lastStart, start);
        // Counted from when the frame was due, so that late wake-ups do not lower the rate.
        due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(frameInterval_), start);

        view.pollEvents();
        director.update(std::min(passed.count(), kLongestFrameSeconds));
        if (!view.isMinimized()) {
            director.drawScene();
            view.swapBuffers();
        }
    }
}

} // namespace ax
