#pragma once

#include "platform/engine/base/Object.h"
#include "platform/engine/scene/Event.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

struct GLFWwindow;

namespace ax {

struct GLContextAttrs
{
    /// The window gets as many of these as the driver grants, and none where they would cost it its frame rate.
    int multisamplingCount = 0;
    bool visible = true;
    bool vsync = false;
};

/// The game's window with its OpenGL ES 3.0 context. It shows the whole design between black bars, and turns the
/// desktop's input into events for the dispatcher and its window events into calls of the application's hooks.
class GLView : public Object
{
public:
    /// Custom events. The user data of the first two, when there is any, points to two floats.
    static constexpr std::string_view EVENT_WINDOW_POSITIONED = "glview_window_positioned";
    static constexpr std::string_view EVENT_WINDOW_RESIZED = "glview_window_resized";
    static constexpr std::string_view EVENT_WINDOW_FOCUSED = "glview_window_focused";
    static constexpr std::string_view EVENT_WINDOW_UNFOCUSED = "glview_window_unfocused";

    /// For the views made from now on.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    /// Null, with the reason in the log, when there is no display or no OpenGL ES 3.0. One view at a time.
    static GLView* createWithRect(std::string_view title, const Rect& rect, bool resizable = true);
    static GLView* createWithFullScreen(std::string_view title);
    ~GLView() override;

    /// -1 stands for no limit.
    void setWindowSizeLimits(const Size& minSize, const Size& maxSize);
    void setViewName(std::string_view title);
    /// In pixels.
    const Size& getFrameSize() const { return windowRect_.size; }
    void setFrameSize(const Size& size);
    void setDesignResolutionSize(float width, float height) { designSize_ = {width, height}; }
    const Size& getDesignResolutionSize() const { return designSize_; }
    /// Where the design lies in the window, in whole pixels from the bottom left.
    Rect getViewPortRect() const;
    /// Pixels for one unit of the design.
    float getScale() const;
    /// Between the design and the window's pixels, which count from the top left.
    Vec2 windowToWorld(Vec2 pixel) const;
    Vec2 worldToWindow(Vec2 point) const;
    int getMultisamplingCount() const;
    bool isMinimized() const { return minimized_; }

    std::string getClipboardText() const;
    void setClipboardText(std::string_view text);

    /// Handles the desktop's events.
    void pollEvents();
    void swapBuffers();
    bool windowShouldClose() const;

    /// The engine's key for a key of the desktop's keyboard (a GLFW key), KEY_NONE for one that the game does not
    /// know. Num Lock decides whether the keypad gives digits or arrows, as the keys' second labels say.
    static EventKeyboard::KeyCode toKeyCode(int desktopKey, bool numLock);

    // Input as it comes from the desktop, in the window's pixels. Tests call these to play.

    void handlePointerMove(Vec2 pixel);
    void handlePointerButton(bool down);
    void handleScroll(Vec2 notches);
    void handleKey(EventKeyboard::KeyCode key, EventKeyboard::Phase phase, KeyModifiers modifiers);
    void handleText(std::string_view utf8);
    /// Losing the focus cancels the touch under way. The desktop then lets go of every key and button held in the
    /// window, and none of those releases acts. When the focus comes back, the keyboard is asked which keys are down.
    void handleFocus(bool focused);
    /// The focus comes back while the keyboard holds these keys down, since before it went or pressed over another
    /// window. What the desktop sends of them until they come up are its repeats, which it may call presses: none of
    /// them acts, nor does their release.
    void handleFocusReturn(const std::set<EventKeyboard::KeyCode>& keysDown);

private:
    explicit GLView(GLFWwindow* window);
    static GLView* open(std::string_view title, Size size, bool resizable, bool fullScreen);
    static GLView& of(GLFWwindow* window);

    void listenToInput();
    /// The keys that the keyboard holds down now, as far as the desktop tells.
    static std::set<EventKeyboard::KeyCode> keysHeldOnKeyboard();
    void listenToWindow();
    void dispatchTouch(EventTouch::Phase phase);
    void handleMove(Vec2 position);
    void handleResize(Size size);
    void changeFocus(bool focused);
    void abandonHeldInput();
    void handleMinimize(bool minimized);

    GLFWwindow* window_;
    Rect windowRect_;
    Size designSize_;
    Vec2 pointer_;
    std::optional<Touch> touch_;
    bool focused_ = true;
    /// Pressed since the window last lost the focus, and not yet let go.
    std::set<EventKeyboard::KeyCode> keysDown_;
    /// Held when the window lost the focus: their releases end nothing.
    std::set<EventKeyboard::KeyCode> keysLeftBehind_;
    /// Down when the focus came back: only a release of theirs makes a press new again.
    std::set<EventKeyboard::KeyCode> keysHeldThrough_;
    bool minimized_ = false;
    /// What this program last put on the clipboard, and the window that has held it since.
    std::string clipboardText_;
    unsigned long clipboardWindow_ = 0;
};

/// The size of the main screen in pixels. False, leaving both as they are, without a display.
bool getScreenResolution(int& width, int& height);

} // namespace ax
