#pragma once

#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Node.h"

class Texture;

/// Text drawn from a strip of equally wide glyph pictures. Each glyph is a child named after its character;
/// characters that the strip lacks are left out. It is anchored at its bottom left.
class CCharFont : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CCharFont"); }

    /// `charset` lists the strip's characters in their order. Null without a texture or a charset.
    static CCharFont* create(ax::Texture2D* texture, const ax::Rect& strip, bool rotated, std::string_view charset);
    static CCharFont* createWithFrame(const Texture& atlas, std::string_view frame, std::string_view charset);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    /// A negative character spacing, or a positive line spacing, draws the glyphs together.
    void setSpacing(float characterSpacing, float lineSpacing);

private:
    CCharFont(ax::Texture2D* texture, const ax::Rect& strip, bool rotated, std::string_view charset);

    void layOut();
    void addGlyph(size_t index, ax::Vec2 position);

    ax::RefPtr<ax::Texture2D> texture_;
    ax::Vec2 stripOrigin_;
    bool rotated_;
    std::string charset_;
    ax::Size glyphSize_;
    std::string text_;
    float characterSpacing_ = 0;
    float lineSpacing_ = 0;
};
