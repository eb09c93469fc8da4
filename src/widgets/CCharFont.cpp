/*
 * Lays a string out as one sprite per character, each cut from a strip of equally wide glyphs. The
 * setters store their values and call layOut, which throws the children away and builds them anew
 * through addGlyph, so text and spacing may be set in either order. Glyph nodes therefore do not
 * outlive the next change.
 */
#include "widgets/CCharFont.h"

#include "assets/Texture.h"
#include "platform/engine/render/Sprite.h"

#include <algorithm>

CCharFont* CCharFont::create(ax::Texture2D* texture, const ax::Rect& strip, bool rotated, std::string_view charset)
{
    if (!texture || charset.empty())
        return nullptr;
    return ax::autoreleased(new CCharFont(texture, strip, rotated, charset));
}

CCharFont* CCharFont::createWithFrame(const Texture& atlas, std::string_view frame, std::string_view charset)
{
    ax::Rect strip;
    bool rotated = false;
    // A null texture needs no test here, because create turns it into a null result.
    ax::Texture2D* texture = atlas.getTexture(frame, strip, rotated);
    return create(texture, strip, rotated, charset);
}

// The glyph width is the strip's width divided by the number of characters, which is why create
// refuses an empty charset.
CCharFont::CCharFont(ax::Texture2D* texture, const ax::Rect& strip, bool rotated, std::string_view charset)
    : texture_(texture), stripOrigin_(strip.origin), rotated_(rotated), charset_(charset),
      glyphSize_(strip.size.width / static_cast<float>(charset.size()), strip.size.height)
{
}

void CCharFont::setString(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void CCharFont::setSpacing(float characterSpacing, float lineSpacing)
{
    characterSpacing_ = characterSpacing;
    lineSpacing_ = lineSpacing;
    layOut();
}

void CCharFont::layOut()
{
    removeAllChildren();
    const auto breaks = static_cast<float>(std::ranges::count(text_, '\n'));
    const float lineHeight = glyphSize_.height - lineSpacing_;
    ax::Vec2 pen(0, breaks * glyphSize_.height);
    float width = 0;
    for (const char character : text_) {
        if (character == '\n') {
            pen = {0, pen.y - lineHeight};
        } else if (const size_t index = charset_.find(character); index != std::string::npos) {
            addGlyph(index, pen);
            // Measured before the spacing is added, so the gap after a line's last glyph does not
            // count: two glyphs 10 wide with a spacing of -2 give 18.
            width = std::max(width, pen.x + glyphSize_.width);
            pen.x += glyphSize_.width + characterSpacing_;
        }
    }
    setContentSize(width, lineHeight * (breaks + 1));
}

void CCharFont::addGlyph(size_t index, ax::Vec2 position)
{
    const float along = static_cast<float>(index) * glyphSize_.width;
    // In a rotated frame the strip runs along the texture's y axis, so glyph 3 of width 10 starts
    // 30 further in y instead of x.
    const ax::Vec2 origin = stripOrigin_ + (rotated_ ? ax::Vec2(0, along) : ax::Vec2(along, 0));
    ax::Sprite* glyph = ax::Sprite::createWithTexture(texture_, {origin, glyphSize_}, rotated_);
    glyph->setAnchorPoint(ax::Vec2::ZERO);
    glyph->setPosition(position);
    glyph->setName(charset_.substr(index, 1));
    addChild(glyph);
}
