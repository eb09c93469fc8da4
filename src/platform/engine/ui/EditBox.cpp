/*
 * Holds the looks of an edit box: it passes settings on to the editor and the labels and paints
 * the result. The editor owns the real text, the caret and the selection, while the text label
 * owns the layout. `refresh` carries the one over to the other, scrolls to the caret and restarts
 * its blinking, so it has to follow a change of the text, the caret or the box's measures. `draw`
 * and the caret's geometry then read the label's layout, which is right only after that.
 */
#include "platform/engine/ui/EditBox.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/text/Utf8.h"

#include <cmath>

namespace ax::ui {
namespace {

constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr float kDefaultFontShare = 2.0f / 3;
constexpr char32_t kMaskCharacter = U'*';
constexpr Color4B kPlaceholderColor(112, 112, 112, 255);
constexpr Color4B kSelectionColor(66, 133, 244, 110);

} // namespace

EditBox* EditBox::create(const Size& size, Node* background)
{
    return autoreleased(new EditBox(size, background));
}

EditBox::EditBox(const Size& size, Node* background)
    : background_(background), text_(Label::create()), placeholder_(Label::create())
{
    if (background_) {
        background_->setAnchorPoint(Vec2::ZERO);
        background_->setPosition(Vec2::ZERO);
        addProtectedChild(background_, -1);
    }
    for (Label* label : {text_, placeholder_}) {
        label->setAnchorPoint(Vec2::ZERO);
        // A box 30 units high starts with a font size of 20. A later change of the box's size
        // leaves the font as it is.
        label->setFontSize(size.height * kDefaultFontShare);
        addProtectedChild(label, -1);
    }
    // Hidden from the usual drawing of children, or the text would also show outside the scissor
    // that `draw` sets.
    text_->setVisible(false);
    placeholder_->setTextColor(kPlaceholderColor);
    placeholder_->setOverflow(Label::Overflow::SHRINK);

    editor_.setMode(InputMode::SINGLE_LINE);
    // Named in full: during construction only this class's own override can run, which is the one meant.
    EditBox::setContentSize(size);
    setTouchEnabled(true);
}

EditBox::~EditBox()
{
    // The listeners' lambdas hold a plain `this`, so they must not outlive the box.
    stopListening();
}

void EditBox::setText(std::string_view text)
{
    editor_.setText(decodeUtf8(text));
    refresh();
}

std::string EditBox::getText() const
{
    return encodeUtf8(editor_.getText());
}

void EditBox::setInputMode(InputMode mode)
{
    // The present text then goes through the editor once more, so that the new mode applies to it
    // too.
    editor_.setMode(mode);
    setText(getText());
}

void EditBox::setMaxLength(int length)
{
    editor_.setMaxLength(length);
    refresh();
}

void EditBox::setMasked(bool masked)
{
    masked_ = masked;
    refresh();
}

void EditBox::setFontSize(float size)
{
    text_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(const Color4B& color)
{
    text_->setTextColor(color);
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment)
{
    alignment_ = alignment;
    refresh();
}

void EditBox::setPlaceHolder(std::string_view text)
{
    placeholder_->setString(text);
}

const std::string& EditBox::getPlaceHolder() const
{
    return placeholder_->getString();
}

void EditBox::setPlaceholderFontSize(float size)
{
    placeholder_->setFontSize(size);
}

void EditBox::setContentSize(const Size& size)
{
    // The base has to store the size first, since `refresh` measures the text area from it.
    Widget::setContentSize(size);
    if (background_)
        background_->setContentSize(size);
    refresh();
}

void EditBox::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
    if (!enabled)
        endEditing();
}

void EditBox::onExit()
{
    // The listeners are not tied to the scene, so without this a box that has left it would go on
    // taking the keys.
    endEditing();
    Widget::onExit();
}

// Runs while the box is edited, as `beginEditing` schedules it and `endEditing` stops it.
void EditBox::update(float dt)
{
    secondsSinceInput_ += dt;
    openedByKey_ = false;
    if (!isVisible(true))
        endEditing();
}

// The padding above and below applies to several lines only: a single-line box of 200 by 30 has an
// area of 190 by 30 at (5, 0).
Rect EditBox::textArea() const
{
    const float above = isMultiLine() ? kPadding : 0;
    return {kPadding, above, getWidth() - 2 * kPadding, getHeight() - 2 * above};
}

void EditBox::refresh()
{
    const Rect area = textArea();
    const std::u32string& text = editor_.getText();
    for (Label* label : {text_, placeholder_}) {
        label->enableWrap(isMultiLine());
        // Set on each refresh, because the step for wide lines below may have switched the text to
        // the left last time.
        label->setAlignment(alignment_, isMultiLine() ? TextVAlignment::TOP : TextVAlignment::CENTER);
        label->setTextBox(area);
    }
    // One asterisk for each code point keeps the places in the shown text equal to those in the
    // editor.
    text_->setString(encodeUtf8(masked_ ? std::u32string(text.size(), kMaskCharacter) : text));
    // A line that is wider than the box scrolls from its left end, whatever the alignment.
    if (text_->getLayout().getTextSize().width > area.size.width)
        text_->setHorizontalAlignment(TextHAlignment::LEFT);
    placeholder_->setVisible(text.empty());

    // Needs the layout of the new string, and has to come before the position that is made from
    // `scroll_`.
    scrollToCaret();
    // The y axis points up, so hiding more at the top moves the label up.
    text_->setPosition(area.origin + Vec2(-scroll_.x, scroll_.y));
    secondsSinceInput_ = 0;
}

void EditBox::scrollToCaret()
{
    if (!isEditing()) {
        scroll_ = Vec2::ZERO;
        return;
    }
    const Size area = textArea().size;
    const Size text = text_->getLayout().getTextSize();
    const Rect caret = caretRect();
    // Scrolls just as far as brings the range into view, then stays within the content. With a
    // view of 100, a content of 250 and a scroll of 0, a caret at 130 gives 30; when it goes back
    // to 20, the scroll becomes 20.
    const auto scrollFor = [](float scroll, float from, float to, float view, float content) {
        scroll = std::min(std::max(scroll, to - view), from);
        return std::clamp(scroll, 0.0f, std::max(0.0f, content - view));
    };
    scroll_.x = scrollFor(scroll_.x, caret.getMidX(), caret.getMidX(), area.width, text.width);
    // The scroll counts down from the top and the layout up from the bottom, hence the differences
    // from the height.
    scroll_.y = !isMultiLine() ? 0
                               : scrollFor(scroll_.y, area.height - caret.getMaxY(), area.height - caret.getMinY(),
                                           area.height, text.height);
}

Rect EditBox::caretRect() const
{
    const TextLayout& layout = text_->getLayout();
    const TextLayout::Line& line = layout.getLineAt(editor_.getCaret());
    // Blanks may hang beyond the end of a wrapped line.
    const float x = std::min(layout.getPenX(line, editor_.getCaret()),
                             std::max(layout.getBoxSize().width, layout.getTextSize().width));
    return {x - kCaretWidth / 2, line.bottom, kCaretWidth, layout.getLineSpacing()};
}

void EditBox::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Rect area = textArea();
    // Wider than the text area, as half of the caret lies beyond the edge when it stands at the
    // first or last place.
    const Rect window(area.getMinX() - kCaretWidth, area.getMinY(), area.size.width + 2 * kCaretWidth,
                      area.size.height);
    const AffineTransform textTransform = transform * text_->getNodeToParentTransform();

    renderer.pushScissor(transform.apply(window));
    // Painted before the text, so that it lies behind the glyphs.
    if (isEditing())
        drawSelection(renderer, textTransform);
    text_->draw(renderer, textTransform);
    // Visible in the first half of each period of 1.06 seconds: after 1.3 seconds the remainder is
    // 0.24, so the caret shows.
    if (isEditing() && std::fmod(secondsSinceInput_, 2 * kBlinkSeconds) < kBlinkSeconds) {
        const Color4B color(Color3B(text_->getTextColor()), getDisplayedOpacity());
        renderer.drawQuad(Quad::of(caretRect(), color), textTransform, {});
    }
    renderer.popScissor();
}

void EditBox::drawSelection(Renderer& renderer, const AffineTransform& transform) const
{
    const TextLayout& layout = text_->getLayout();
    const Color4B color(Color3B(kSelectionColor), scaleChannel(kSelectionColor.a, getDisplayedOpacity()));
    for (const TextLayout::Line& line : layout.getLines()) {
        // The part of the selection on this line: a selection from 3 to 12 gives 10 to 12 on a
        // line from 10 to 20.
        const size_t begin = std::max(line.begin, editor_.getSelectionBegin());
        const size_t end = std::min(line.end, editor_.getSelectionEnd());
        if (begin >= end)
            continue;
        const float left = layout.getPenX(line, begin);
        const Rect band(left, line.bottom, layout.getPenX(line, end) - left, layout.getLineSpacing());
        renderer.drawQuad(Quad::of(band, color), transform, {});
    }
}

} // namespace ax::ui
