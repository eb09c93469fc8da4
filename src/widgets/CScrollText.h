#pragma once

#include "platform/engine/render/ClippingRectangleNode.h"
#include "platform/engine/text/TextLayout.h"

namespace ax {
class Label;
}

/// One line of text in a box. A text that is too wide scrolls to its end and back, for ever.
class CScrollText : public ax::ClippingRectangleNode
{
public:
    std::string getDescription() const override { return describeAs("CScrollText"); }

    /// In the system font, as high as the area or two thirds of that.
    static CScrollText* create(const ax::Rect& area, bool fullHeight);
    /// As high as the area.
    static CScrollText* createWithFont(const ax::Rect& area, std::string_view fontFile);

    void setString(std::string_view text);
    const std::string& getString() const;
    /// For a text that fits; centred at first.
    void setAlignment(ax::TextHAlignment alignment);
    void setTextColor(ax::Color4B color);
    void setFontSize(float size);
    void enableBold();
    void enableOutline(ax::Color4B color, float width);
    /// The time there and back without the rests, 5 s at first. It counts from the next change of the text.
    void setScrollDuration(float seconds, bool eased);

    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;

private:
    CScrollText(const ax::Rect& area, std::string_view fontFile, float fontSize);

    void layOut();
    void scroll(float distance);

    ax::Label* label_;
    ax::TextHAlignment alignment_ = ax::TextHAlignment::CENTER;
    float duration_ = 5;
    bool eased_ = true;
};
