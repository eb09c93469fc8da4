/*
 * Joins a text's layout, look and mesh into a scene node. Changes to the text or its format
 * arrange the layout at once and pass its box on as the content size. Changes to the look leave
 * the layout alone: colours go straight to the mesh, while outline, shadow, bold and italics also
 * invalidate it. Drawing hands the current layout, font and style to the mesh.
 */
#include "platform/engine/text/Label.h"

#include "platform/engine/text/Font.h"
#include "platform/engine/text/Utf8.h"

namespace ax {
namespace {

constexpr TextColors kGreyColors = {
    .text = {170, 170, 170, 255}, .outline = {88, 88, 88, 255}, .shadow = {44, 44, 44, 255}};

} // namespace

Label* Label::create()
{
    return createWithSystemFont({}, {}, kDefaultFontSize);
}

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize)
{
    Font* font = Font::fromFile(fontFile);
    return font ? autoreleased(new Label(text, font, fontSize)) : nullptr;
}

Label* Label::createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize)
{
    return autoreleased(new Label(text, Font::fromSystem(fontName.empty() ? kDefaultSystemFont : fontName), fontSize));
}

Label* Label::createWithFallback(std::string_view text, std::string_view fontFile, float fontSize)
{
    Label* label = fontFile.empty() ? nullptr : createWithTTF(text, fontFile, fontSize);
    return label ? label : createWithSystemFont(text, {}, fontSize);
}

// The font must not be null, since arranging and drawing dereference it; `createWithTTF` checks
// for that before it gets here.
Label::Label(std::string_view text, Font* font, float fontSize) : text_(text), format_{font, fontSize}
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    layout_.setText(decodeUtf8(text_));
    updateLayout();
}

void Label::setString(std::string_view text)
{
    if (text == text_)
        return;
    // The layout takes the new text only when it is arranged, so `updateLayout` has to follow
    // `setText`.
    text_ = text;
    layout_.setText(decodeUtf8(text_));
    updateLayout();
}

void Label::setTextBox(const Rect& box)
{
    // The size causes a new layout only if it differs, but the position is set in any case.
    change(format_.box, box.size);
    setPosition(box.origin);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical)
{
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

int Label::getStringNumLines() const
{
    // The layout keeps one empty line for an empty text, which would count as 1 here.
    return text_.empty() ? 0 : static_cast<int>(layout_.getLines().size());
}

void Label::updateLayout()
{
    // Arranging comes first, because the box size is one of its results.
    layout_.arrange(format_);
    setContentSize(layout_.getBoxSize());
    style_.cutAtSides = format_.overflow == Overflow::CLAMP;
    mesh_.invalidate();
}

void Label::setTextColor(const Color4B& color)
{
    colors_.text = color;
    updateColor();
}

void Label::enableOutline(const Color4B& color, float width)
{
    colors_.outline = color;
    style_.outline = width;
    updateColor();
    mesh_.invalidate();
}

void Label::enableShadow(const Color4B& color, Vec2 offset)
{
    colors_.shadow = color;
    style_.shadowOffset = offset;
    updateColor();
    mesh_.invalidate();
}

void Label::enableBold(bool bold)
{
    // `std::exchange` returns the old value, so setting the same value again costs no rebuild.
    if (std::exchange(style_.bold, bold) != bold)
        mesh_.invalidate();
}

void Label::enableItalics(bool italic)
{
    if (std::exchange(style_.italic, italic) != italic)
        mesh_.invalidate();
}

void Label::setGrey(bool grey, bool cascade)
{
    // The base class goes first, because `updateColor` asks `isGrey()`.
    Node::setGrey(grey, cascade);
    updateColor();
}

void Label::updateColor()
{
    const auto tinted = [this](const Color4B& color) {
        return Color4B(Color3B(color) * getDisplayedColor(), scaleChannel(color.a, getDisplayedOpacity()));
    };
    // `colors_` is only read here and keeps the untinted colours, so tints do not pile up and the
    // label's own colours return after grey.
    const TextColors& own = isGrey() ? kGreyColors : colors_;
    mesh_.setColors({tinted(own.text), tinted(own.outline), tinted(own.shadow)});
}

void Label::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (!text_.empty() && getDisplayedOpacity() > 0)
        mesh_.draw(renderer, transform, {layout_, *format_.font, style_});
}

} // namespace ax
