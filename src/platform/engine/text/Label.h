#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/text/TextMesh.h"

namespace ax {

/// A text in one font, white and anchored at its middle at first. Its content size is that of its box or, along a
/// side without one, of the text, and is right after every change. It stays sharp at any window size and scale.
class Label : public Node
{
public:
    using Overflow = TextOverflow;

    static constexpr std::string_view kDefaultSystemFont = "Microsoft JhengHei UI";
    static constexpr float kDefaultFontSize = 12;

    /// An empty label in the default system font.
    static Label* create();
    /// Null when the font file is missing or damaged.
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize);
    /// An empty name is the default system font; for one that is not installed, the system's own stands in.
    static Label* createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize);
    /// In the font file or, when none is named or it cannot be used, in the default system font. Never null.
    static Label* createWithFallback(std::string_view text, std::string_view fontFile, float fontSize);

    Label(std::string_view text, Font* font, float fontSize);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size) { change(format_.fontSize, size); }
    /// As set; the layout has the size after shrinking.
    float getFontSize() const { return format_.fontSize; }

    // The box

    /// A side of 0 follows the text.
    void setDimensions(float width, float height) { change(format_.box, Size(width, height)); }
    /// The dimensions become the rectangle's size and the position (of the anchor) its origin.
    void setTextBox(const Rect& box);
    /// The dimensions as set, so 0 without any; `getContentSize` measures.
    float getWidth() const override { return format_.box.width; }
    float getHeight() const override { return format_.box.height; }

    /// Left and top at first.
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment alignment) { change(format_.horizontal, alignment); }
    void setVerticalAlignment(TextVAlignment alignment) { change(format_.vertical, alignment); }
    void setOverflow(Overflow overflow) { change(format_.overflow, overflow); }
    /// Whether lines break at the box's width; they do at first.
    void enableWrap(bool wrap) { change(format_.wrap, wrap); }
    /// The whole distance from one baseline to the next; 0, as at first, stands for 1.2 times the font size.
    void setLineSpacing(float spacing) { change(format_.lineSpacing, spacing); }

    /// 0 for an empty text.
    int getStringNumLines() const;
    const TextLayout& getLayout() const { return layout_; }

    // The look. None of it changes the layout. The node's colour and opacity tint all of it.

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return colors_.text; }
    /// A width of 0 takes the outline away.
    void enableOutline(const Color4B& color, float width);
    void enableShadow(const Color4B& color = Color4B::BLACK, Vec2 offset = {2, -2});
    /// The outline's width and the shadow's offset, when there are any.
    const TextStyle& getStyle() const { return style_; }
    const TextColors& getColors() const { return colors_; }
    void enableBold(bool bold = true);
    void enableItalics(bool italic = true);

    /// Colours that are set meanwhile show once the label is no longer grey.
    void setGrey(bool grey, bool cascade) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    void updateColor() override;

private:
    template <class T>
    void change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            updateLayout();
    }
    void updateLayout();

    std::string text_;
    TextFormat format_;
    TextLayout layout_;
    TextStyle style_;
    TextColors colors_;
    TextMesh mesh_;
};

} // namespace ax
