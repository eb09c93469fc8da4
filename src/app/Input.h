#pragma once

// The terms in which scenes and dialogs hear of keys and touches.

#include "platform/engine/scene/Event.h"

using KeyCode = ax::EventKeyboard::KeyCode;

enum class KeyAction { Pressed = 1, Released = 2 };
enum class TouchPhase { Began = 1, Moved = 2, Ended = 3, Cancelled = -1 };

constexpr bool isCancelKey(KeyCode key)
{
    return key == KeyCode::KEY_ESCAPE || key == KeyCode::KEY_DELETE;
}

/// The keys that take a scene back to where it came from.
constexpr bool isLeavingKey(KeyCode key)
{
    return isCancelKey(key) || key == KeyCode::KEY_BACKSPACE;
}

constexpr bool isConfirmKey(KeyCode key)
{
    return key == KeyCode::KEY_SPACE || key == KeyCode::KEY_DPAD_CENTER || key == KeyCode::KEY_ENTER;
}

/// The keys that scroll a page: the arrows up and down, Page Up and Page Down, Home and End.
constexpr bool isScrollKey(KeyCode key)
{
    using enum ax::EventKeyboard::KeyCode;
    return key == KEY_UP_ARROW || key == KEY_DOWN_ARROW || key == KEY_PAGE_UP || key == KEY_PAGE_DOWN ||
           key == KEY_HOME || key == KEY_END;
}

/// -1 for a key that moves a focus backward, 1 for one that moves it forward, and 0 for any other.
constexpr int navigationStep(KeyCode key)
{
    using enum ax::EventKeyboard::KeyCode;
    switch (key) {
    case KEY_LEFT_ARROW:
    case KEY_UP_ARROW:
    case KEY_KP_UP:
    case KEY_KP_LEFT:
    case KEY_A:
    case KEY_W:
    case KEY_DPAD_LEFT:
    case KEY_DPAD_UP:
        return -1;
    case KEY_RIGHT_ARROW:
    case KEY_DOWN_ARROW:
    case KEY_KP_RIGHT:
    case KEY_KP_DOWN:
    case KEY_D:
    case KEY_S:
    case KEY_DPAD_RIGHT:
    case KEY_DPAD_DOWN:
        return 1;
    default:
        return 0;
    }
}
