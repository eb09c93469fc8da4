#pragma once

// What the event dispatcher delivers. Events live on the sender's stack; locations are in the world (the design).

#include "platform/engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace ax {

class Node;

class Event
{
public:
    virtual ~Event() = default;

    /// Keeps the event from the listeners that come after the present one.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// The node of the listener being called; null for one of fixed priority.
    Node* getCurrentTarget() const { return currentTarget_; }

private:
    friend class EventDispatcher;

    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

/// The pointer from the press of the left button to its release.
class Touch
{
public:
    explicit Touch(Vec2 location = {}) : start_(location), previous_(location), location_(location) {}

    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location)
    {
        previous_ = location_;
        location_ = location;
    }

private:
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

class EventTouch : public Event
{
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    EventTouch(Phase phase, Touch* touch) : phase_(phase), touch_(touch) {}

    Phase getPhase() const { return phase_; }
    Touch* getTouch() const { return touch_; }

private:
    Phase phase_;
    Touch* touch_;
};

class EventMouse : public Event
{
public:
    enum class Kind { Move, Scroll };

    EventMouse(Kind kind, Vec2 location, Vec2 scroll = {}) : kind_(kind), location_(location), scroll_(scroll) {}

    Kind getKind() const { return kind_; }
    Vec2 getLocation() const { return location_; }
    float getCursorX() const { return location_.x; }
    float getCursorY() const { return location_.y; }
    float getScrollX() const { return scroll_.x; }
    /// In notches; positive when the wheel turns towards the player, which scrolls down a page.
    float getScrollY() const { return scroll_.y; }

private:
    Kind kind_;
    Vec2 location_;
    Vec2 scroll_;
};

struct KeyModifiers
{
    bool shift = false;
    bool control = false;
};

class EventKeyboard : public Event
{
public:
    enum class KeyCode {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        KEY_BACKSPACE = 7,
        KEY_TAB = 8,
        KEY_MENU = 18,
        KEY_HYPER = 19,
        KEY_INSERT = 20,
        KEY_HOME = 21,
        KEY_PAGE_UP = 22,
        KEY_DELETE = 23,
        KEY_END = 24,
        KEY_PAGE_DOWN = 25,
        KEY_LEFT_ARROW = 26,
        KEY_RIGHT_ARROW = 27,
        KEY_UP_ARROW = 28,
        KEY_DOWN_ARROW = 29,
        /// Not the main Enter: the dialogs do not take it for a confirmation.
        KEY_KP_ENTER = 35,
        // The keypad's arrows, which its 8, 4, 6 and 2 are while Num Lock is off.
        KEY_KP_UP = 37,
        KEY_KP_LEFT = 39,
        KEY_KP_RIGHT = 41,
        KEY_KP_DOWN = 43,
        KEY_SPACE = 59,
        // The digits follow one another; those of the numeric keypad have the same codes while Num Lock is on.
        KEY_0 = 76,
        KEY_9 = 85,
        // The letters follow one another from A to Z; those that the game uses have names.
        KEY_A = 124,
        KEY_C = 126,
        KEY_D = 127,
        KEY_S = 142,
        KEY_V = 145,
        KEY_W = 146,
        KEY_X = 147,
        KEY_DPAD_LEFT = 159,
        KEY_DPAD_RIGHT = 160,
        KEY_DPAD_UP = 161,
        KEY_DPAD_DOWN = 162,
        KEY_DPAD_CENTER = 163,
        KEY_ENTER = 164,
    };
    enum class Phase { Pressed, Repeated, Released };

    /// The key of a letter, with 0 for A.
    static constexpr KeyCode letterKey(int index) { return KeyCode(int(KeyCode::KEY_A) + index); }
    static constexpr KeyCode digitKey(int digit) { return KeyCode(int(KeyCode::KEY_0) + digit); }

    EventKeyboard(KeyCode key, Phase phase, KeyModifiers modifiers = {})
        : key_(key), phase_(phase), modifiers_(modifiers)
    {
    }

    KeyCode getKeyCode() const { return key_; }
    Phase getPhase() const { return phase_; }
    KeyModifiers getModifiers() const { return modifiers_; }

private:
    KeyCode key_;
    Phase phase_;
    KeyModifiers modifiers_;
};

/// Text that was typed or that an input method has committed, in UTF-8.
class EventText : public Event
{
public:
    explicit EventText(std::string_view text) : text_(text) {}

    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

class EventCustom : public Event
{
public:
    explicit EventCustom(std::string_view name, void* userData = nullptr) : name_(name), userData_(userData) {}

    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_;
};

} // namespace ax
