#include "platform/engine/ui/TextEditor.h"

#include "platform/engine/text/Utf8.h"

namespace ax::ui {
namespace {

constexpr bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\n' || c == U'\u3000';
}

/// Chinese input methods type digits and signs in their full-width forms.
constexpr char32_t toHalfWidth(char32_t c)
{
    return c >= U'！' && c <= U'～' ? c - U'！' + U'!' : c;
}

} // namespace

void TextEditor::setMaxLength(int characters)
{
    maxLength_ = characters > 0 ? static_cast<size_t>(characters) : std::u32string::npos;
    if (text_.size() > maxLength_) {
        text_.resize(maxLength_);
        moveCaret(maxLength_, false);
    }
}

void TextEditor::setText(std::u32string_view text)
{
    text_.clear();
    moveCaret(0, false);
    insert(text);
}

bool TextEditor::allows(char32_t character, std::u32string_view before, std::u32string_view after) const
{
    if (before.size() + after.size() >= maxLength_)
        return false;
    if (mode_ != Mode::DECIMAL)
        return !isControl(character) || (character == U'\n' && mode_ == Mode::ANY);

    if (after.starts_with(U'-'))
        return false;
    if (character == U'-')
        return before.empty();
    if (character == U'.')
        return before.find(U'.') == before.npos && after.find(U'.') == after.npos;
    return character >= U'0' && character <= U'9';
}

void TextEditor::insert(std::u32string_view text)
{
    std::u32string before = text_.substr(0, getSelectionBegin());
    const std::u32string after = text_.substr(getSelectionEnd());
    for (const char32_t typed : text) {
        const char32_t character = mode_ == Mode::DECIMAL ? toHalfWidth(typed) : typed;
        if (allows(character, before, after))
            before += character;
    }
    if (before.size() == getSelectionBegin())
        return;
    text_ = before + after;
    moveCaret(before.size(), false);
}

void TextEditor::eraseTo(size_t place)
{
    if (!hasSelection())
        moveCaret(place, true);
    const size_t begin = getSelectionBegin();
    text_.erase(begin, getSelectionEnd() - begin);
    moveCaret(begin, false);
}

void TextEditor::moveCaret(size_t place, bool select)
{
    caret_ = std::min(place, text_.size());
    if (!select)
        anchor_ = caret_;
}

void TextEditor::selectAll()
{
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::selectWordAt(size_t place)
{
    moveCaret(place, false);
    while (anchor_ > 0 && !isSpace(text_[anchor_ - 1]))
        --anchor_;
    while (caret_ < text_.size() && !isSpace(text_[caret_]))
        ++caret_;
}

std::u32string TextEditor::getSelectedText() const
{
    return text_.substr(getSelectionBegin(), getSelectionEnd() - getSelectionBegin());
}

size_t TextEditor::placeBefore(bool byWord) const
{
    size_t place = caret_ > 0 ? caret_ - 1 : 0;
    while (byWord && place > 0 && (isSpace(text_[place]) || !isSpace(text_[place - 1])))
        --place;
    return place;
}

size_t TextEditor::placeAfter(bool byWord) const
{
    size_t place = std::min(caret_ + 1, text_.size());
    while (byWord && place < text_.size() && (isSpace(text_[place]) || !isSpace(text_[place - 1])))
        ++place;
    return place;
}

} // namespace ax::ui
