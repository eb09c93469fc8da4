#pragma once

#include <string>
#include <string_view>

namespace ax::ui {

/// The text of an edit box with its caret and selection, and the rules for what may be put in. Places count
/// characters, not bytes.
class TextEditor
{
public:
    enum class Mode {
        /// Any text, in several lines.
        ANY,
        /// A number: digits, one point and a leading minus.
        DECIMAL,
        SINGLE_LINE,
    };

    void setMode(Mode mode) { mode_ = mode; }
    Mode getMode() const { return mode_; }
    /// 0 or less lifts the limit. A text that is already longer is cut.
    void setMaxLength(int characters);

    /// Replaces everything, by the rules of `insert`.
    void setText(std::u32string_view text);
    const std::u32string& getText() const { return text_; }

    /// Puts the text in place of the selection, without control characters and whatever else the mode or the limit
    /// forbids. When none of it is allowed, nothing changes.
    void insert(std::u32string_view text);
    /// Removes the selection or, without one, what lies between the caret and the place.
    void eraseTo(size_t place);

    size_t getCaret() const { return caret_; }
    /// With `select`, the selection keeps its other end.
    void moveCaret(size_t place, bool select);
    void selectAll();
    void selectWordAt(size_t place);
    bool hasSelection() const { return anchor_ != caret_; }
    size_t getSelectionBegin() const { return std::min(anchor_, caret_); }
    size_t getSelectionEnd() const { return std::max(anchor_, caret_); }
    std::u32string getSelectedText() const;

    /// The place one character or one word away from the caret.
    size_t placeBefore(bool byWord) const;
    size_t placeAfter(bool byWord) const;

private:
    bool allows(char32_t character, std::u32string_view before, std::u32string_view after) const;

    Mode mode_ = Mode::ANY;
    size_t maxLength_ = std::u32string::npos;
    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

} // namespace ax::ui
