#pragma once

#include "platform/engine/base/Geometry.h"

#include <string>
#include <vector>

namespace ax {

class Font;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// What becomes of a text that is too large for its box.
enum class TextOverflow {
    /// It reaches out of the box.
    NONE,
    /// It is cut at the sides, and lines without room are left out.
    CLAMP,
    /// The font shrinks until it fits.
    SHRINK,
};

struct TextFormat
{
    Font* font = nullptr;
    float fontSize = 12;
    /// From one baseline to the next; 0 stands for 1.2 times the font size.
    float lineSpacing = 0;
    /// A side of 0 takes the text's own extent.
    Size box;
    TextHAlignment horizontal = TextHAlignment::LEFT;
    TextVAlignment vertical = TextVAlignment::TOP;
    TextOverflow overflow = TextOverflow::NONE;
    bool wrap = true;
};

/// Breaks a text into lines and places them in a box whose origin is at the bottom left.
class TextLayout
{
public:
    struct Line
    {
        /// The characters from `begin` up to `end`; a line feed belongs to no line.
        size_t begin = 0;
        size_t end = 0;
        /// Without the blanks at which the line was wrapped.
        float width = 0;
        float left = 0;
        float bottom = 0;
        float baseline = 0;
        bool shown = true;
    };

    /// Takes effect with the next `arrange`.
    void setText(std::u32string text);
    void arrange(const TextFormat& format);

    const std::u32string& getText() const { return text_; }
    /// An empty text has one empty line.
    const std::vector<Line>& getLines() const { return lines_; }
    /// The font size after shrinking, and the line spacing that goes with it.
    float getFontSize() const { return fontSize_; }
    float getLineSpacing() const { return lineSpacing_; }
    /// The extent of the lines themselves.
    Size getTextSize() const { return textSize_; }
    Size getBoxSize() const { return boxSize_; }

    /// Where the pen stands before the character at `index` of that line.
    float getPenX(const Line& line, size_t index) const { return line.left + measure(line.begin, index); }
    /// The line on which a caret before the character at `index` stands.
    const Line& getLineAt(size_t index) const;
    /// The caret place nearest to the point.
    size_t getIndexAt(Vec2 point) const;

private:
    float measure(size_t begin, size_t end) const { return static_cast<float>(pens_[end] - pens_[begin]) * fontSize_; }
    float measureTrimmed(size_t begin, size_t end) const;

    void setFontSize(const TextFormat& format, float size);
    /// False when a word had to be split.
    bool breakLines(const TextFormat& format);
    bool wrapParagraph(size_t begin, size_t end, float width);
    bool fitsBox(const TextFormat& format) const;
    float findLargestFit(const TextFormat& format, bool keepWords);
    void shrink(const TextFormat& format);
    void placeLines(const TextFormat& format);

    std::u32string text_;
    /// Whether a line may end after each character.
    std::vector<bool> mayBreak_;
    /// The pen before each character and after the last, at font size 1.
    std::vector<double> pens_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    float lineSpacing_ = 0;
    Size textSize_;
    Size boxSize_;
};

} // namespace ax
