/*
 * Checks the editing of text without a window, from pictures that show the text with its caret or
 * selection. Each case turns a picture into an editor, applies one edit and turns the result back
 * into a picture to compare. Positions count characters rather than bytes, which is why the
 * pictures are decoded before any marker is looked for.
 */
#include "platform/engine/ui/TextEditor.h"

#include "platform/engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using ax::ui::TextEditor;
using enum TextEditor::Mode;

/// An editor from a picture of it: "ab|c" has the caret after b, "a[b]c" has b selected.
TextEditor editorOf(std::string_view picture, TextEditor::Mode mode = ANY)
{
    std::u32string text = ax::decodeUtf8(picture);
    const size_t anchor = text.find_first_of(U"|[");
    // The opening bracket before it will be removed, so the closing one stands one place too far.
    // In "a[bc]d" the brackets are at 1 and 4, and the selection runs from 1 to 3 of "abcd".
    const size_t caret = text.find(U']') == text.npos ? anchor : text.find(U']') - 1;
    std::erase_if(text, [](char32_t c) { return c == U'|' || c == U'[' || c == U']'; });

    TextEditor editor;
    editor.setMode(mode);
    editor.setText(text);
    editor.moveCaret(anchor, false);
    // The true keeps the other end where the first move put it. When both places are equal nothing
    // is selected.
    editor.moveCaret(caret, true);
    return editor;
}

std::string pictureOf(const TextEditor& editor)
{
    std::u32string text = editor.getText();
    // The end is marked first, since a mark at the beginning would shift the end by one.
    text.insert(editor.getSelectionEnd(), editor.hasSelection() ? U"]" : U"|");
    text.insert(editor.getSelectionBegin(), editor.hasSelection() ? U"[" : U"");
    return ax::encodeUtf8(text);
}

TEST(TextEditor, TakesWhatTheModeAndTheLimitAllow)
{
    // A limit of 0 means none. Input that is wholly refused leaves the selection alone, a replaced
    // selection makes room under the limit, and what does not fit is cut off. In decimal mode a
    // second point, a late minus and anything before the minus are dropped, and full-width digits
    // become plain ones.
    const struct
    {
        TextEditor::Mode mode;
        int limit;
        const char *before, *typed, *after;
    } cases[] = {
        {SINGLE_LINE, 0, "麻|將", "ab", "麻ab|將"},
        {SINGLE_LINE, 0, "a[bc]d", "東", "a東|d"},
        {SINGLE_LINE, 0, "|", "a\x01\x02\x03\r\n\t\x7F\u0085z", "az|"},
        {SINGLE_LINE, 0, "a[bc]d", "\x01", "a[bc]d"},
        {ANY, 0, "|", "a\r\nb\x01", "a\nb|"},
        {SINGLE_LINE, 4, "東|北", "南西中", "東南西|北"},
        {SINGLE_LINE, 3, "a[b]c", "xyz", "ax|c"},
        {DECIMAL, 0, "|", "-1a.5.-2", "-1.52|"},
        {DECIMAL, 0, "1|2.5", ".", "1|2.5"},
        {DECIMAL, 0, "|-2", "1", "|-2"},
        {DECIMAL, 0, "|", "４２", "42|"},
    };
    for (const auto& c : cases) {
        TextEditor editor = editorOf(c.before, c.mode);
        // The limit comes after the starting text is in place, so it bears only on what is typed.
        editor.setMaxLength(c.limit);
        editor.insert(ax::decodeUtf8(c.typed));
        EXPECT_EQ(pictureOf(editor), c.after) << c.before << " + " << c.typed;
    }
}

TEST(TextEditor, ErasesCharactersWordsAndSelections)
{
    const struct
    {
        const char* before;
        bool forward, byWord;
        const char* after;
    } cases[] = {
        {"麻將|", false, false, "麻|"},        {"|麻將", false, false, "|麻將"}, {"|麻將", true, false, "|將"},
        {"麻將|", true, false, "麻將|"},       {"a[bc]d", false, true, "a|d"},   {"one two |x", false, true, "one |x"},
        {"one |two  x", true, true, "one |x"},
    };
    for (const auto& c : cases) {
        TextEditor editor = editorOf(c.before);
        // The editor erases from the caret to the given place. At either end of the text that
        // place is the caret itself and nothing goes; a selection is erased whole, whatever the
        // place.
        editor.eraseTo(c.forward ? editor.placeAfter(c.byWord) : editor.placeBefore(c.byWord));
        EXPECT_EQ(pictureOf(editor), c.after) << c.before;
    }
}

} // namespace
