#pragma once

#include "platform/engine/scene/Event.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/TextEditor.h"
#include "platform/engine/ui/Widget.h"

namespace ax {
class Label;
} // namespace ax

namespace ax::ui {

/// A field for typing, in the system font. A click starts the editing; Escape, Tab, a click elsewhere and, unless
/// it has several lines, Enter end it. Meanwhile no key reaches anyone else. Control characters never get in.
class EditBox : public Widget
{
public:
    using InputMode = TextEditor::Mode;

    /// A single line with white text. The background, if any, is stretched to the size.
    static EditBox* create(const Size& size, Node* background = nullptr);
    EditBox(const Size& size, Node* background);
    ~EditBox() override;

    /// The mode and the length limit apply as they do to typing.
    void setText(std::string_view text);
    std::string getText() const;
    void setInputMode(InputMode mode);
    /// In characters; 0 for no limit.
    void setMaxLength(int length);
    /// A password: shown as asterisks, and never copied to the clipboard.
    void setMasked(bool masked);
    bool isMasked() const { return masked_; }

    void setFontSize(float size);
    void setFontColor(const Color4B& color);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    /// Shown while the box is empty, shrunk to fit.
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const;
    void setPlaceholderFontSize(float size);

    void beginEditing();
    void endEditing();
    bool isEditing() const { return keyListener_ != nullptr; }

    std::function<void(EditBox*)> onEditingBegan;
    /// Enter has ended the editing.
    std::function<void(EditBox*)> onReturn;

    using Widget::setContentSize;
    void setContentSize(const Size& size) override;
    void setEnabled(bool enabled) override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void pushDownEvent() override;
    void moveEvent() override;
    void releaseUpEvent() override;

private:
    using Key = EventKeyboard::KeyCode;

    bool isMultiLine() const { return editor_.getMode() == InputMode::ANY; }

    // Input (EditBoxInput.cpp)
    void listenWhileEditing();
    void stopListening();
    void handleText(std::string_view text);
    void handleKey(Key key, KeyModifiers modifiers);
    void handleKeyRelease(Key key);
    void handleShortcut(Key key);
    std::optional<size_t> caretPlaceAfter(Key key, KeyModifiers modifiers) const;
    size_t placeUnderTouch() const;

    // The picture (EditBox.cpp)
    void refresh();
    void scrollToCaret();
    Rect textArea() const;
    /// In the text label's space.
    Rect caretRect() const;
    void drawSelection(Renderer& renderer, const AffineTransform& transform) const;

    static inline EditBox* editedBox_ = nullptr;

    TextEditor editor_;
    Node* background_;
    /// A hidden child, which `draw` shows within the box.
    Label* text_;
    Label* placeholder_;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    bool masked_ = false;
    /// How much of a text too large for the box is hidden at the left and at the top.
    Vec2 scroll_;
    float secondsSinceInput_ = 0;
    /// From a click by keyboard until the next frame.
    bool openedByKey_ = false;
    /// The editing ends when this key is let go, so that the scene sees nothing of it.
    Key endingKey_ = Key::KEY_NONE;
    std::optional<int64_t> lastPressMillis_;
    bool selectsByDrag_ = false;
    RefPtr<EventListener> keyListener_;
    RefPtr<EventListener> outsideListener_;
};

} // namespace ax::ui
