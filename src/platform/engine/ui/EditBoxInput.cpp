/*
 * Turns touches, keys and typed text into calls on the editor, and decides when the editing begins
 * and ends. While it lasts, the box has two listeners, one for the keyboard and one for touches
 * elsewhere; holding the first is what `isEditing` tests. The static `editedBox_` lets a box that
 * starts end the one before it. Handlers change the editor and then refresh, so that the next
 * caret movement is measured on an up-to-date layout.
 */
#include "platform/engine/ui/EditBox.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/text/Utf8.h"
#include "platform/engine/window/GLView.h"

#include <limits>

namespace ax::ui {
namespace {

/// Ahead of every node's listeners.
constexpr int kListenerPriority = -100;

constexpr bool isReturnKey(EventKeyboard::KeyCode key)
{
    return key == EventKeyboard::KeyCode::KEY_ENTER || key == EventKeyboard::KeyCode::KEY_KP_ENTER;
}

} // namespace

// Does nothing when the box is already edited, so both the press and the release of one click may
// call it.
void EditBox::beginEditing()
{
    if (isEditing() || !isEnabled() || !isRunning())
        return;
    // One box at a time has the keyboard.
    if (editedBox_)
        editedBox_->endEditing();
    listenWhileEditing();
    scheduleUpdate();
    refresh();
    // Comes last, so that the callback finds the editing fully set up and may even end it.
    if (onEditingBegan)
        onEditingBegan(this);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    // Has to precede `refresh`, which scrolls back to the start only when `isEditing` is false.
    stopListening();
    unscheduleUpdate();
    // Editing that is later started by keyboard sets no caret of its own and so goes on at the end
    // of the text.
    editor_.moveCaret(editor_.getText().size(), false);
    endingKey_ = Key::KEY_NONE;
    refresh();
}

void EditBox::listenWhileEditing()
{
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = keys->onKeyRepeated = [this](Key key, EventKeyboard* event) {
        event->stopPropagation();
        handleKey(key, event->getModifiers());
    };
    keys->onKeyReleased = [this](Key key, EventKeyboard* event) {
        event->stopPropagation();
        handleKeyRelease(key);
    };
    keys->onText = [this](EventText* event) {
        event->stopPropagation();
        handleText(event->getText());
    };

    auto* outside = EventListenerTouchOneByOne::create();
    outside->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation()))
            endEditing();
        // Leaves the touch unclaimed, so that whatever was clicked still receives it.
        return false;
    };

    getEventDispatcher()->addEventListenerWithFixedPriority(keyListener_ = keys, kListenerPriority);
    getEventDispatcher()->addEventListenerWithFixedPriority(outsideListener_ = outside, kListenerPriority);
    editedBox_ = this;
}

void EditBox::stopListening()
{
    if (!isEditing())
        return;
    // The member is cleared before the call, while the returned reference keeps the listener alive
    // until the removal is done.
    getEventDispatcher()->removeEventListener(std::exchange(keyListener_, nullptr));
    getEventDispatcher()->removeEventListener(std::exchange(outsideListener_, nullptr));
    editedBox_ = nullptr;
}

size_t EditBox::placeUnderTouch() const
{
    // The label's position contains the scroll, so the conversion accounts for it.
    return text_->getLayout().getIndexAt(text_->convertToNodeSpace(getTouchLocation()));
}

void EditBox::pushDownEvent()
{
    // Measured before `beginEditing`, whose refresh may scroll the text under the pointer.
    const size_t place = placeUnderTouch();
    const int64_t now = Clock::monotonicMillis();
    // The first press has left the caret at its place, so the second has to hit the same one.
    const bool isDoubleClick = isEditing() && lastPressMillis_ &&
                               EventDispatcher::isWithinDoubleClickTime(now - *lastPressMillis_) &&
                               place == editor_.getCaret();
    lastPressMillis_ = now;
    // After a double click the slightest move would otherwise replace the selected word.
    selectsByDrag_ = !isDoubleClick;

    if (!isDoubleClick)
        editor_.moveCaret(place, false);
    else if (masked_)
        editor_.selectAll();
    else
        editor_.selectWordAt(place);
    beginEditing();
    // `beginEditing` does not refresh a box that is already being edited.
    refresh();
    Widget::pushDownEvent();
}

void EditBox::moveEvent()
{
    if (selectsByDrag_ && isEditing()) {
        editor_.moveCaret(placeUnderTouch(), true);
        refresh();
    }
    Widget::moveEvent();
}

void EditBox::releaseUpEvent()
{
    // A click by pointer has begun the editing when it went down.
    openedByKey_ = !isEditing();
    beginEditing();
    Widget::releaseUpEvent();
}

void EditBox::handleText(std::string_view text)
{
    // The space bar that has just clicked the box goes on to type its blank.
    if (openedByKey_ && text == " ")
        return;
    editor_.insert(decodeUtf8(text));
    refresh();
}

void EditBox::handleKey(Key key, KeyModifiers modifiers)
{
    // Steps by word would reveal where the blanks of a masked text are.
    const bool byWord = modifiers.control && !masked_;
    // The order matters: Ctrl with an arrow must find its caret place before the last branch takes
    // it for a shortcut. Keys that end the editing are merely noted here, and `handleKeyRelease`
    // acts on them.
    if (isReturnKey(key) && isMultiLine())
        editor_.insert(U"\n");
    else if (isReturnKey(key) || key == Key::KEY_ESCAPE || key == Key::KEY_TAB)
        endingKey_ = key;
    else if (key == Key::KEY_BACKSPACE)
        editor_.eraseTo(editor_.placeBefore(byWord));
    else if (key == Key::KEY_DELETE)
        editor_.eraseTo(editor_.placeAfter(byWord));
    else if (key == Key::KEY_INSERT && modifiers.shift)
        handleShortcut(Key::KEY_V);
    else if (const auto place = caretPlaceAfter(key, modifiers))
        editor_.moveCaret(*place, modifiers.shift);
    else if (modifiers.control)
        handleShortcut(key);
    refresh();
}

void EditBox::handleKeyRelease(Key key)
{
    // Without the first test, a release reported as `KEY_NONE` would match the idle value of
    // `endingKey_`.
    if (key == Key::KEY_NONE || key != endingKey_)
        return;
    // Keeps the box alive until `onReturn` is over, even if the callback removes it from the
    // scene.
    const RefPtr<EditBox> self(this);
    endEditing();
    if (isReturnKey(key) && onReturn)
        onReturn(this);
}

void EditBox::handleShortcut(Key key)
{
    GLView* view = Director::getInstance()->getGLView();
    if (key == Key::KEY_A) {
        editor_.selectAll();
    } else if (key == Key::KEY_V && view) {
        editor_.insert(decodeUtf8(view->getClipboardText()));
    } else if ((key == Key::KEY_C || key == Key::KEY_X) && view && editor_.hasSelection() && !masked_) {
        // Cutting erases only in this branch, so a masked text stays whole as well as uncopied.
        view->setClipboardText(encodeUtf8(editor_.getSelectedText()));
        if (key == Key::KEY_X)
            editor_.eraseTo(editor_.getCaret());
    }
}

// An empty result tells `handleKey` that the key moves no caret and may be a shortcut.
std::optional<size_t> EditBox::caretPlaceAfter(Key key, KeyModifiers modifiers) const
{
    const TextLayout& layout = text_->getLayout();
    const Rect caret = caretRect();
    // Without Shift an arrow first gives up the selection: with 3 to 7 selected, left goes to 3
    // and right to 7.
    const bool dropsSelection = editor_.hasSelection() && !modifiers.shift;
    const bool byWord = modifiers.control && !masked_;
    constexpr float kFarRight = std::numeric_limits<float>::max();

    switch (key) {
    case Key::KEY_LEFT_ARROW:
        return dropsSelection ? editor_.getSelectionBegin() : editor_.placeBefore(byWord);
    case Key::KEY_RIGHT_ARROW:
        return dropsSelection ? editor_.getSelectionEnd() : editor_.placeAfter(byWord);
    case Key::KEY_UP_ARROW:
        // The caret is as high as the line spacing, so this is the middle of the next line up:
        // from a bottom of 40 and a spacing of 20, 50 becomes 70.
        return layout.getIndexAt({caret.getMidX(), caret.getMidY() + caret.size.height});
    case Key::KEY_DOWN_ARROW:
        return layout.getIndexAt({caret.getMidX(), caret.getMidY() - caret.size.height});
    case Key::KEY_HOME:
        return modifiers.control ? 0 : layout.getLineAt(editor_.getCaret()).begin;
    case Key::KEY_END:
        // A point far to the right at the caret's height finds the end of its line.
        return modifiers.control ? editor_.getText().size() : layout.getIndexAt({kFarRight, caret.getMidY()});
    default:
        return std::nullopt;
    }
}

} // namespace ax::ui
