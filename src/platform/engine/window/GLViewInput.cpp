// The window's mouse and keyboard, turned into the engine's events.

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/window/DesktopKeyboard.h"
#include "platform/engine/window/GLView.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <span>

namespace ax {
namespace {

using KeyCode = EventKeyboard::KeyCode;

constexpr std::pair<int, KeyCode> kKeys[] = {
    {GLFW_KEY_ESCAPE, KeyCode::KEY_ESCAPE},
    {GLFW_KEY_BACKSPACE, KeyCode::KEY_BACKSPACE},
    {GLFW_KEY_TAB, KeyCode::KEY_TAB},
    {GLFW_KEY_MENU, KeyCode::KEY_MENU},
    {GLFW_KEY_LEFT_SUPER, KeyCode::KEY_HYPER},
    {GLFW_KEY_RIGHT_SUPER, KeyCode::KEY_HYPER},
    {GLFW_KEY_INSERT, KeyCode::KEY_INSERT},
    {GLFW_KEY_HOME, KeyCode::KEY_HOME},
    {GLFW_KEY_DELETE, KeyCode::KEY_DELETE},
    {GLFW_KEY_END, KeyCode::KEY_END},
    {GLFW_KEY_LEFT, KeyCode::KEY_LEFT_ARROW},
    {GLFW_KEY_RIGHT, KeyCode::KEY_RIGHT_ARROW},
    {GLFW_KEY_UP, KeyCode::KEY_UP_ARROW},
    {GLFW_KEY_DOWN, KeyCode::KEY_DOWN_ARROW},
    {GLFW_KEY_SPACE, KeyCode::KEY_SPACE},
    {GLFW_KEY_ENTER, KeyCode::KEY_ENTER},
    {GLFW_KEY_KP_ENTER, KeyCode::KEY_KP_ENTER},
    {GLFW_KEY_PAGE_UP, KeyCode::KEY_PAGE_UP},
    {GLFW_KEY_PAGE_DOWN, KeyCode::KEY_PAGE_DOWN},
};

/// What the keypad's keys are while Num Lock is off; the others give nothing then.
constexpr std::pair<int, KeyCode> kKeypadWithoutNumLock[] = {
    {GLFW_KEY_KP_8, KeyCode::KEY_KP_UP},    {GLFW_KEY_KP_4, KeyCode::KEY_KP_LEFT},
    {GLFW_KEY_KP_6, KeyCode::KEY_KP_RIGHT}, {GLFW_KEY_KP_2, KeyCode::KEY_KP_DOWN},
    {GLFW_KEY_KP_7, KeyCode::KEY_HOME},     {GLFW_KEY_KP_1, KeyCode::KEY_END},
    {GLFW_KEY_KP_9, KeyCode::KEY_PAGE_UP},  {GLFW_KEY_KP_3, KeyCode::KEY_PAGE_DOWN},
    {GLFW_KEY_KP_0, KeyCode::KEY_INSERT},   {GLFW_KEY_KP_DECIMAL, KeyCode::KEY_DELETE},
};

constexpr bool isKeypadDigit(int key)
{
    return key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9;
}

KeyCode lookUp(std::span<const std::pair<int, KeyCode>> table, int key)
{
    for (const auto& [known, code] : table) {
        if (known == key)
            return code;
    }
    return KeyCode::KEY_NONE;
}

EventKeyboard::Phase toPhase(int action)
{
    if (action == GLFW_PRESS)
        return EventKeyboard::Phase::Pressed;
    return action == GLFW_REPEAT ? EventKeyboard::Phase::Repeated : EventKeyboard::Phase::Released;
}

std::string toUtf8(char32_t character)
{
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string bytes{static_cast<char>(0xFF80 >> trailing | character >> (6 * trailing))};
    for (int i = trailing - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    return bytes;
}

void dispatch(Event&& event)
{
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

KeyCode GLView::toKeyCode(int desktopKey, bool numLock)
{
    if (desktopKey >= GLFW_KEY_A && desktopKey <= GLFW_KEY_Z)
        return EventKeyboard::letterKey(desktopKey - GLFW_KEY_A);
    if (desktopKey >= GLFW_KEY_0 && desktopKey <= GLFW_KEY_9)
        return EventKeyboard::digitKey(desktopKey - GLFW_KEY_0);
    if (numLock && isKeypadDigit(desktopKey))
        return EventKeyboard::digitKey(desktopKey - GLFW_KEY_KP_0);
    if (!numLock && (isKeypadDigit(desktopKey) || desktopKey == GLFW_KEY_KP_DECIMAL))
        return lookUp(kKeypadWithoutNumLock, desktopKey);
    return lookUp(kKeys, desktopKey);
}

void GLView::listenToInput()
{
    // A click may come before any move, when the window opens under the pointer.
    double x = 0, y = 0;
    glfwGetCursorPos(window_, &x, &y);
    pointer_ = Vec2(float(x), float(y));

    glfwSetCursorPosCallback(window_, [](GLFWwindow* window, double x, double y) {
        of(window).handlePointerMove(Vec2(float(x), float(y)));
    });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* window, int button, int action, int) {
        if (button == GLFW_MOUSE_BUTTON_LEFT)
            of(window).handlePointerButton(action == GLFW_PRESS);
    });
    glfwSetScrollCallback(
        window_, [](GLFWwindow* window, double x, double y) { of(window).handleScroll(Vec2(float(x), float(-y))); });
    // Without this the key callback never hears whether Num Lock is on.
    glfwSetInputMode(window_, GLFW_LOCK_KEY_MODS, GLFW_TRUE);
    glfwSetKeyCallback(window_, [](GLFWwindow* window, int key, int, int action, int mods) {
        of(window).handleKey(toKeyCode(key, (mods & GLFW_MOD_NUM_LOCK) != 0), toPhase(action),
                             {.shift = (mods & GLFW_MOD_SHIFT) != 0, .control = (mods & GLFW_MOD_CONTROL) != 0});
    });
    glfwSetCharCallback(window_,
                        [](GLFWwindow* window, unsigned character) { of(window).handleText(toUtf8(character)); });
}

void GLView::handlePointerMove(Vec2 pixel)
{
    pointer_ = pixel;
    const Vec2 location = windowToWorld(pixel);
    if (touch_ && touch_->getLocation() != location) {
        touch_->moveTo(location);
        dispatchTouch(EventTouch::Phase::Moved);
    }
    dispatch(EventMouse(EventMouse::Kind::Move, location));
}

void GLView::handlePointerButton(bool down)
{
    // A release without a touch under way is of a press from before the window lost the focus.
    if (down) {
        touch_.emplace(windowToWorld(pointer_));
        dispatchTouch(EventTouch::Phase::Began);
    } else if (touch_) {
        dispatchTouch(EventTouch::Phase::Ended);
        touch_.reset();
    }
}

void GLView::dispatchTouch(EventTouch::Phase phase)
{
    dispatch(EventTouch(phase, &*touch_));
}

void GLView::handleScroll(Vec2 notches)
{
    dispatch(EventMouse(EventMouse::Kind::Scroll, windowToWorld(pointer_), notches));
}

std::set<KeyCode> GLView::keysHeldOnKeyboard()
{
    const desktop_keyboard::HeldKeys held = desktop_keyboard::held();
    std::set<KeyCode> keys;
    for (int desktopKey = GLFW_KEY_SPACE; desktopKey <= GLFW_KEY_LAST && !held.scancodes.empty(); ++desktopKey) {
        if (held.scancodes.contains(glfwGetKeyScancode(desktopKey)))
            keys.insert(toKeyCode(desktopKey, held.numLock));
    }
    keys.erase(KeyCode::KEY_NONE);
    return keys;
}

void GLView::handleKey(KeyCode key, EventKeyboard::Phase phase, KeyModifiers modifiers)
{
    if (key == KeyCode::KEY_NONE)
        return;
    if (keysHeldThrough_.contains(key)) {
        // The desktop forgets a key's press with the focus, and calls its repeats presses until it comes up.
        if (phase == EventKeyboard::Phase::Released) {
            keysHeldThrough_.erase(key);
            keysLeftBehind_.erase(key);
        }
        return;
    }
    if (phase != EventKeyboard::Phase::Released) {
        keysLeftBehind_.erase(key);
        keysDown_.insert(key);
    } else if (!keysDown_.erase(key) && (!focused_ || keysLeftBehind_.erase(key))) {
        // Its press came before the window lost the focus. While the focus is away that holds for every key not
        // pressed since, as the desktop sends these releases without the Num Lock that may have made the press a digit.
        return;
    }
    dispatch(EventKeyboard(key, phase, modifiers));
}

// A player who turns to another window while holding a key or the button has not let go of it over the game: what the
// press began ends without acting, and the releases that the desktop sends then reach nothing.
void GLView::abandonHeldInput()
{
    touch_.reset();
    Director::getInstance()->getEventDispatcher()->cancelTouch();
    keysLeftBehind_.merge(keysDown_);
    keysDown_.clear();
    // The keyboard is asked anew when the focus comes back.
    keysHeldThrough_.clear();
}

void GLView::handleText(std::string_view utf8)
{
    dispatch(EventText(utf8));
}

} // namespace ax
