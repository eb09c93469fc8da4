#include "platform/engine/text/TextLayout.h"

#include "platform/engine/text/Font.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

namespace ax {
namespace {

// Chinese fonts ask for lines of up to 1.45 times their size, which no caption box has room for. Lines are tighter
// here, with the square of a Chinese character in their middle; Latin capitals then sit in the middle too.
constexpr float kDefaultLineSpacing = 1.2f;
constexpr float kMiddleAboveBaseline = 0.38f;

constexpr float kSmallestFontSize = 4;
constexpr float kShrinkStep = 0.5f;
/// To keep its words whole, a text shrinks to no less than this share of the size at which it fits with split words.
constexpr float kWholeWordShare = 0.5f;
constexpr float kTolerance = 0.01f;

constexpr bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r';
}

/// The share of the spare room that lies before the text: 0, a half or all of it.
template <class Alignment>
constexpr float leadingShare(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::setText(std::u32string text)
{
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);

    text_ = std::move(text);
    const std::vector<utf32_t> codes(text_.begin(), text_.end());
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    mayBreak_.clear();
    for (const char kind : breaks)
        mayBreak_.push_back(kind != LINEBREAK_NOBREAK);
}

void TextLayout::arrange(const TextFormat& format)
{
    pens_.assign(1, 0);
    for (const char32_t c : text_)
        pens_.push_back(pens_.back() + format.font->getAdvance(c));

    setFontSize(format, format.fontSize);
    const bool wordsWhole = breakLines(format);
    if (format.overflow == TextOverflow::SHRINK && !(wordsWhole && fitsBox(format)))
        shrink(format);
    placeLines(format);
}

float TextLayout::measureTrimmed(size_t begin, size_t end) const
{
    while (end > begin && isBlank(text_[end - 1]))
        --end;
    return measure(begin, end);
}

void TextLayout::setFontSize(const TextFormat& format, float size)
{
    const bool hasOwnSpacing = format.lineSpacing > 0 && format.fontSize > 0;
    fontSize_ = size;
    lineSpacing_ = size * (hasOwnSpacing ? format.lineSpacing / format.fontSize : kDefaultLineSpacing);
}

bool TextLayout::breakLines(const TextFormat& format)
{
    lines_.clear();
    bool wordsWhole = true;
    for (size_t begin = 0; begin <= text_.size();) {
        const size_t end = std::min(text_.find(U'\n', begin), text_.size());
        if (format.wrap && format.box.width > 0)
            wordsWhole &= wrapParagraph(begin, end, format.box.width);
        else
            lines_.push_back({begin, end, measure(begin, end)});
        begin = end + 1;
    }
    return wordsWhole;
}

bool TextLayout::wrapParagraph(size_t begin, size_t end, float width)
{
    bool wordsWhole = true;
    size_t lastBreak = begin;
    for (size_t i = begin; i < end; ++i) {
        while (i > begin && !isBlank(text_[i]) && measure(begin, i + 1) > width + kTolerance) {
            const bool atBreak = lastBreak > begin;
            const size_t next = atBreak ? lastBreak : i;
            wordsWhole &= atBreak;
            lines_.push_back({begin, next, measureTrimmed(begin, next)});
            begin = next;
        }
        if (mayBreak_[i])
            lastBreak = i + 1;
    }
    // Blanks that end a paragraph are meant as padding, and count as far as there is room for them.
    lines_.push_back({begin, end, std::max(measureTrimmed(begin, end), std::min(measure(begin, end), width))});
    return wordsWhole;
}

bool TextLayout::fitsBox(const TextFormat& format) const
{
    const float inkHeight = static_cast<float>(lines_.size() - 1) * lineSpacing_ + fontSize_;
    if (format.box.height > 0 && inkHeight > format.box.height + kTolerance)
        return false;
    return format.box.width <= 0 ||
           std::ranges::all_of(lines_, [&](const Line& line) { return line.width <= format.box.width + kTolerance; });
}

float TextLayout::findLargestFit(const TextFormat& format, bool keepWords)
{
    const auto sizeAfter = [&](int steps) { return format.fontSize - static_cast<float>(steps) * kShrinkStep; };
    int fewest = 0;
    int most = std::max(0, static_cast<int>((format.fontSize - kSmallestFontSize) / kShrinkStep));
    while (fewest < most) {
        const int steps = (fewest + most) / 2;
        setFontSize(format, sizeAfter(steps));
        if ((breakLines(format) || !keepWords) && fitsBox(format))
            most = steps;
        else
            fewest = steps + 1;
    }
    return sizeAfter(most);
}

void TextLayout::shrink(const TextFormat& format)
{
    const float withWholeWords = findLargestFit(format, true);
    const float withSplitWords = findLargestFit(format, false);
    setFontSize(format, withWholeWords >= withSplitWords * kWholeWordShare ? withWholeWords : withSplitWords);
    breakLines(format);
}

void TextLayout::placeLines(const TextFormat& format)
{
    const float widest = std::ranges::max(lines_, {}, &Line::width).width;
    textSize_ = text_.empty() ? Size() : Size(widest, static_cast<float>(lines_.size()) * lineSpacing_);
    boxSize_ = {format.box.width > 0 ? format.box.width : textSize_.width,
                format.box.height > 0 ? format.box.height : textSize_.height};

    const bool clamps = format.overflow == TextOverflow::CLAMP;
    size_t shown = lines_.size();
    if (clamps && format.box.height > 0 && lineSpacing_ > 0) {
        const float further = std::max(0.0f, (format.box.height - fontSize_ + kTolerance) / lineSpacing_);
        shown = std::min(shown, 1 + static_cast<size_t>(further));
    }

    // Lines that only just fit stick out equally above and below, whatever the alignment.
    const float spare = boxSize_.height - static_cast<float>(shown) * lineSpacing_;
    const bool isTight = spare < 0 && (shown == 1 || format.overflow != TextOverflow::NONE);
    const float top = boxSize_.height - spare * leadingShare(isTight ? TextVAlignment::CENTER : format.vertical);

    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const float left = (boxSize_.width - line.width) * leadingShare(format.horizontal);
        line.left = clamps ? std::max(0.0f, left) : left;
        line.bottom = top - static_cast<float>(i + 1) * lineSpacing_;
        line.baseline = line.bottom + lineSpacing_ / 2 - kMiddleAboveBaseline * fontSize_;
        line.shown = i < shown;
    }
}

const TextLayout::Line& TextLayout::getLineAt(size_t index) const
{
    return *std::prev(std::ranges::upper_bound(lines_, index, {}, &Line::begin));
}

size_t TextLayout::getIndexAt(Vec2 point) const
{
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](const Line& candidate) { return point.y >= candidate.bottom; });
    // The place after a wrapped line's last character is the start of the next line.
    const bool isWrapped = line + 1 != lines_.end() && line[1].begin == line->end;
    const size_t last = isWrapped ? line->end - 1 : line->end;

    size_t index = line->begin;
    while (index < last && point.x > (getPenX(*line, index) + getPenX(*line, index + 1)) / 2)
        ++index;
    return index;
}

} // namespace ax
