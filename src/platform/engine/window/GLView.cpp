// The window itself: opening it, its geometry, and what the desktop does to it.

#include "platform/engine/window/GLView.h"

#include "platform/engine/base/EngineVersion.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/window/Application.h"
#include "platform/engine/window/DesktopClipboard.h"

#include <epoxy/gl.h>

#include <GLFW/glfw3.h>

#include <cmath>
#include <thread>

namespace ax {
namespace {

/// Multisampling doubles the work of a software driver, which then needs this many threads for 60 frames a second.
constexpr unsigned kThreadsForSoftwareMultisampling = 8;
/// How long another program may take to hand over the clipboard's text.
constexpr std::chrono::milliseconds kClipboardWait{2000};

// Read in `open` and in the constructor, so a change made later leaves an existing window as it
// is.
GLContextAttrs contextAttrs;

// May be called again and again: `glfwInit` returns true at once when GLFW is already running. The
// callback is set first so that a failure of the initialisation itself reaches the log.
bool connectToDisplay()
{
    glfwSetErrorCallback([](int code, const char* description) {
        // An empty clipboard is reported like this.
        if (code != GLFW_FORMAT_UNAVAILABLE)
            logWarning("Window system: {}", description);
    });
    return glfwInit();
}

const GLFWvidmode* screenMode()
{
    GLFWmonitor* monitor = connectToDisplay() ? glfwGetPrimaryMonitor() : nullptr;
    return monitor ? glfwGetVideoMode(monitor) : nullptr;
}

GLFWwindow* createWindow(const std::string& title, Size size, bool resizable, bool fullScreen, int samples)
{
    // Hints outlast a creation, so the second window that `open` may ask for must not inherit
    // those of the first.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_STENCIL_BITS, 8);
    // GLFW takes the granted number of samples that comes closest.
    glfwWindowHint(GLFW_SAMPLES, samples);
    // Hidden at first, because `open` may destroy this window and make another before one is
    // shown.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, resizable);

    // Only this hint differs between the two attempts; EGL is tried when the native interface
    // yields no window.
    for (const int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
        if (GLFWwindow* window = glfwCreateWindow(int(size.width), int(size.height), title.c_str(),
                                                  fullScreen ? glfwGetPrimaryMonitor() : nullptr, nullptr))
            return window;
    }
    return nullptr;
}

std::string_view driverName()
{
    // Needs a current context: without one `glGetString` gives null, from which no string_view may
    // be built.
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool isTooSlowToMultisample(GLFWwindow* window)
{
    // The context stays current afterwards. On llvmpipe 4 threads count as too slow and 8 do not;
    // an unknown number, reported as 0, counts as too slow.
    glfwMakeContextCurrent(window);
    return driverName().starts_with("llvmpipe") &&
           std::thread::hardware_concurrency() < kThreadsForSoftwareMultisampling;
}

// `handleMove` and `handleResize` pass arrays on their own stack, so a listener must copy the
// floats and not keep the pointer.
void announce(std::string_view eventName, void* userData = nullptr)
{
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, userData);
}

// The hook's parameters and the arguments are deduced apart, so that a plain Rect can go to a
// `const Rect&`. Without an application the call is dropped.
template <class... Parameters, class... Args>
void tellApplication(void (Application::*hook)(Parameters...), Args&&... args)
{
    if (Application* application = Application::getInstance())
        (application->*hook)(args...);
}

} // namespace

bool getScreenResolution(int& width, int& height)
{
    const GLFWvidmode* mode = screenMode();
    if (!mode)
        return false;
    width = mode->width;
    height = mode->height;
    return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs = attrs;
}

GLView* GLView::createWithRect(std::string_view title, const Rect& rect, bool resizable)
{
    // Only the size counts; the origin of the rect is not used.
    return open(title, rect.size, resizable, false);
}

GLView* GLView::createWithFullScreen(std::string_view title)
{
    const GLFWvidmode* mode = screenMode();
    return mode ? open(title, Size(float(mode->width), float(mode->height)), false, true) : nullptr;
}

GLView* GLView::open(std::string_view title, Size size, bool resizable, bool fullScreen)
{
    if (!connectToDisplay())
        return nullptr;
    const int samples = contextAttrs.multisamplingCount;
    GLFWwindow* window = createWindow(std::string(title), size, resizable, fullScreen, samples);
    // The driver's name can be read only through a context, so the multisampled window has to
    // exist before it can be judged and replaced.
    if (window && samples > 0 && isTooSlowToMultisample(window)) {
        glfwDestroyWindow(window);
        window = createWindow(std::string(title), size, resizable, fullScreen, 0);
    }
    if (window && contextAttrs.visible)
        glfwShowWindow(window);
    return window ? autoreleased(new GLView(window)) : nullptr;
}

GLView::GLView(GLFWwindow* window) : window_(window)
{
    // Must come before the callbacks are registered, as `of` dereferences this pointer.
    glfwSetWindowUserPointer(window_, this);
    // The swap interval, the driver's name and the sample count below all refer to the current
    // context.
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(contextAttrs.vsync ? 1 : 0);

    // Asked back from GLFW, since the desktop may grant another size than requested. The design
    // starts equal to the window, at scale 1.
    int x = 0, y = 0, width = 0, height = 0;
    glfwGetWindowPos(window_, &x, &y);
    glfwGetWindowSize(window_, &width, &height);
    windowRect_ = Rect(float(x), float(y), float(width), float(height));
    designSize_ = windowRect_.size;

    listenToWindow();
    listenToInput();
    logInfo("{} drawing with {}, {} samples a pixel", kEngineVersion, driverName(),
            std::max(getMultisamplingCount(), 1));
}

GLView::~GLView()
{
    glfwDestroyWindow(window_);
}

GLView& GLView::of(GLFWwindow* window)
{
    return *static_cast<GLView*>(glfwGetWindowUserPointer(window));
}

void GLView::setWindowSizeLimits(const Size& minSize, const Size& maxSize)
{
    glfwSetWindowSizeLimits(window_, int(minSize.width), int(minSize.height), int(maxSize.width), int(maxSize.height));
}

void GLView::setViewName(std::string_view title)
{
    glfwSetWindowTitle(window_, std::string(title).c_str());
}

void GLView::setFrameSize(const Size& size)
{
    // `windowRect_` follows only when GLFW reports the new size to `handleResize`.
    glfwSetWindowSize(window_, int(size.width), int(size.height));
}

float GLView::getScale() const
{
    // The smaller ratio keeps the whole design visible. Neither side of the design may be 0.
    return std::min(getFrameSize().width / designSize_.width, getFrameSize().height / designSize_.height);
}

Rect GLView::getViewPortRect() const
{
    const Size scaled = designSize_ * getScale();
    // At least one pixel each way. A 1280x720 design in a 1000x700 window has scale 0.78125 and
    // becomes 1000x563; the 137 spare rows split into 68 below and 69 above.
    const Size size(std::max(std::round(scaled.width), 1.f), std::max(std::round(scaled.height), 1.f));
    const Vec2 bars = (getFrameSize().toVec2() - size.toVec2()) / 2;
    return {{std::floor(bars.x), std::floor(bars.y)}, size};
}

Vec2 GLView::windowToWorld(Vec2 pixel) const
{
    // Flips y, then takes off the bars. In that 1000x700 window pixel (500, 350) becomes about
    // (640, 361), and a pixel on a bar lands outside the design.
    return (Vec2(pixel.x, getFrameSize().height - pixel.y) - getViewPortRect().origin) / getScale();
}

Vec2 GLView::worldToWindow(Vec2 point) const
{
    const Vec2 fromBottom = point * getScale() + getViewPortRect().origin;
    return {fromBottom.x, getFrameSize().height - fromBottom.y};
}

int GLView::getMultisamplingCount() const
{
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

std::string GLView::getClipboardText() const
{
    const std::optional<unsigned long> owner = desktop_clipboard::owner();
    if (!owner) {
        const char* text = glfwGetClipboardString(window_);
        return text ? text : "";
    }
    // Has to precede the comparison below: `clipboardWindow_` is also 0 until this program sets a
    // text, and an unheld clipboard must not match it.
    if (*owner == 0)
        return "";
    // Checked here and not left to GLFW: the clipboard may change hands between its check and its request.
    if (*owner == clipboardWindow_)
        return clipboardText_;
    // Blocks the frame until the other program answers or the wait is over.
    return desktop_clipboard::readFromOtherProgram(kClipboardWait);
}

void GLView::setClipboardText(std::string_view text)
{
    clipboardText_ = text;
    glfwSetClipboardString(window_, clipboardText_.c_str());
    // Asked after the text is set, for only then does this program's window hold the clipboard.
    // Once another program takes over, the owner differs and the stored text is no longer used.
    clipboardWindow_ = desktop_clipboard::owner().value_or(0);
}

void GLView::pollEvents()
{
    // The window callbacks run inside this call, so what they change is in place before the
    // director's update in the same frame.
    glfwPollEvents();
}

void GLView::swapBuffers()
{
    glfwSwapBuffers(window_);
}

bool GLView::windowShouldClose() const
{
    return glfwWindowShouldClose(window_);
}

void GLView::listenToWindow()
{
    // GLFW takes plain function pointers, so the lambdas capture nothing and find their view
    // through the window.
    glfwSetWindowPosCallback(window_,
                             [](GLFWwindow* window, int x, int y) { of(window).handleMove(Vec2(float(x), float(y))); });
    glfwSetWindowSizeCallback(window_, [](GLFWwindow* window, int width, int height) {
        of(window).handleResize(Size(float(width), float(height)));
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* window, int focused) { of(window).handleFocus(focused); });
    glfwSetWindowIconifyCallback(window_,
                                 [](GLFWwindow* window, int minimized) { of(window).handleMinimize(minimized); });
    // GLFW owns the paths and they last only for this call; the hook must copy what it keeps.
    glfwSetDropCallback(window_, [](GLFWwindow*, int count, const char** paths) {
        tellApplication(&Application::applicationFilesDropped, count, paths);
    });
}

void GLView::handleMove(Vec2 position)
{
    windowRect_.origin = position;
    tellApplication(&Application::applicationWindowChanged, windowRect_);
    float coordinates[] = {position.x, position.y};
    announce(EVENT_WINDOW_POSITIONED, coordinates);
}

void GLView::handleResize(Size size)
{
    // An empty size would bring the scale to 0, by which `windowToWorld` divides, so the last
    // usable size stays.
    if (size.isEmpty())
        return;
    windowRect_.size = size;
    tellApplication(&Application::applicationWindowChanged, windowRect_);
    // Goes out twice for one resize: here without data, before the director learns the size, and
    // below with the two floats. Listeners must accept null user data.
    announce(EVENT_WINDOW_RESIZED);
    Director::getInstance()->reportWindowSize(size);
    float extent[] = {size.width, size.height};
    announce(EVENT_WINDOW_RESIZED, extent);
}

void GLView::handleFocus(bool focused)
{
    if (focused)
        handleFocusReturn(keysHeldOnKeyboard());
    else
        changeFocus(false);
}

void GLView::handleFocusReturn(const std::set<EventKeyboard::KeyCode>& keysDown)
{
    // Replaces the earlier set, and does so before the focus is announced, so that listeners
    // already find it in place.
    keysHeldThrough_ = keysDown;
    changeFocus(true);
}

void GLView::changeFocus(bool focused)
{
    focused_ = focused;
    // Held input is given up before the loss is announced, so the event and the hook come after
    // that cleanup.
    if (!focused)
        abandonHeldInput();
    announce(focused ? EVENT_WINDOW_FOCUSED : EVENT_WINDOW_UNFOCUSED);
    tellApplication(focused ? &Application::applicationWindowFocused : &Application::applicationWindowUnfocused);
}

void GLView::handleMinimize(bool minimized)
{
    // While this is set, `Application::runFrames` skips drawing and swapping but keeps updating
    // the director.
    minimized_ = minimized;
    tellApplication(minimized ? &Application::applicationDidEnterBackground
                              : &Application::applicationWillEnterForeground);
}

} // namespace ax
