/*
 * Registers touch, key and focus listeners with a dispatcher, all in the constructor, and lets
 * each callback append to one public list, which the test reads or clears itself. The callbacks
 * hold the object's address, so it must neither move nor go away while the dispatcher can still
 * call them.
 */
#pragma once

#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/window/GLView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

/// Writes down, in order, what reaches the window's listeners of the touches, the keys and the focus: "began",
/// "ended", "cancelled", "down 6", "up 6", "focused", "unfocused". A listener that comes after it hears the same.
struct HeardInput
{
    explicit HeardInput(ax::EventDispatcher& dispatcher)
    {
        auto* touches = ax::EventListenerTouchOneByOne::create();
        // Returning true claims the touch; the engine sends the end or the cancellation of a touch
        // only to listeners that claimed it.
        touches->onTouchBegan = [this](ax::Touch*, ax::Event*) {
            words.emplace_back("began");
            return true;
        };
        touches->onTouchEnded = [this](ax::Touch*, ax::Event*) { words.emplace_back("ended"); };
        touches->onTouchCancelled = [this](ax::Touch*, ax::Event*) { words.emplace_back("cancelled"); };
        auto* keys = ax::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](ax::EventKeyboard::KeyCode key, ax::EventKeyboard*) {
            words.push_back(fmt::format("down {}", static_cast<int>(key)));
        };
        keys->onKeyReleased = [this](ax::EventKeyboard::KeyCode key, ax::EventKeyboard*) {
            words.push_back(fmt::format("up {}", static_cast<int>(key)));
        };
        for (ax::EventListener* listener : std::initializer_list<ax::EventListener*>{touches, keys})
            dispatcher.addEventListenerWithFixedPriority(listener, 1);
        for (const auto& [name, word] : {std::pair{ax::GLView::EVENT_WINDOW_FOCUSED, "focused"},
                                         {ax::GLView::EVENT_WINDOW_UNFOCUSED, "unfocused"}}) {
            // The word is captured as a copy of the pointer, since the pair it comes from is gone
            // once the loop ends.
            dispatcher.addEventListenerWithFixedPriority(
                ax::EventListenerCustom::create(name,
                                                [this, word = word](ax::EventCustom*) { words.emplace_back(word); }),
                1);
        }
    }

    std::vector<std::string> words;
};
