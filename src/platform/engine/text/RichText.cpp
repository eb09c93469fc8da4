/*
 * Turns markup into rows of labels, one for each piece of text, and stacks the rows into a node.
 * The XML tree is walked depth first, with the current look handed down to nested elements. Rows
 * are then placed from the bottom up, and their extents add up to the node's content size. The
 * labels must have their text and style before they are placed, since placing measures them.
 */
#include "platform/engine/text/RichText.h"

#include "platform/engine/text/Label.h"

#include <tinyxml2.h>

#include <charconv>

namespace ax::ui {
namespace {

constexpr float kLargestFontSize = 200;

// Handed down by value, so what an element changes ends with that element.
struct Look
{
    float size;
    Color4B color;
    bool bold = false;
    bool italic = false;
};

using Row = std::vector<Label*>;

/// "#RGB", "#RRGGBB" or "#RRGGBBAA", as on the web.
std::optional<Color4B> parseColor(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms are widened step by step: "#F80" becomes "FF8800" and then "FF8800FF".
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so an end short of the last
    // digit means a malformed colour. Eight digits just fill the 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color4B(Color3B(rgba >> 8), rgba & 0xFF);
}

Look lookWithin(const tinyxml2::XMLElement& element, Look look)
{
    const std::string_view name = element.Name();
    // `|=` keeps what outer elements have switched on, so `<i>` within `<b>` is both.
    look.bold |= name == "b";
    look.italic |= name == "i";
    if (name == "font") {
        // A missing or unreadable size reads as 0 and leaves the outer size in force.
        if (const float size = element.FloatAttribute("size"); size > 0)
            look.size = std::min(size, kLargestFontSize);
        if (const char* color = element.Attribute("color"))
            look.color = parseColor(color).value_or(look.color);
    }
    return look;
}

Label* makeLabel(std::string text, const Look& look)
{
    // With no line feeds and no box, the label keeps to a single line, which `baselineOf` and the
    // placing rely on.
    std::ranges::replace(text, '\n', ' ');
    Label* label = Label::createWithSystemFont(text, {}, look.size);
    label->setAnchorPoint(Vec2::ZERO);
    label->setTextColor(look.color);
    label->enableBold(look.bold);
    label->enableItalics(look.italic);
    return label;
}

void collect(const tinyxml2::XMLNode& parent, const Look& look, std::vector<Row>& rows)
{
    for (const tinyxml2::XMLNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToText()) {
            rows.back().push_back(makeLabel(node->Value(), look));
        } else if (const tinyxml2::XMLElement* element = node->ToElement()) {
            // The row begins before the children are visited, so text inside a `br` element lands
            // on the new row.
            if (std::string_view(element->Name()) == "br")
                rows.emplace_back();
            collect(*element, lookWithin(*element, look), rows);
        }
    }
}

std::vector<Row> readRows(std::string_view markup, const Look& look)
{
    // The parser drops a blank that stands alone between two elements, unless it is written as a reference.
    std::string xml = "<text>" + std::string(markup) + "</text>";
    for (size_t at = 0; (at = xml.find("> <", at)) != xml.npos;)
        xml.replace(at, 3, ">&#32;<");

    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return {{makeLabel(std::string(markup), look)}};
    // `collect` appends to the last row, so there must be one from the start.
    std::vector<Row> rows(1);
    collect(document, look, rows);
    return rows;
}

float baselineOf(const Label* label)
{
    return label->getLayout().getLines().front().baseline;
}

/// Stands the labels side by side on one baseline, and returns the row's size.
Size placeRow(const Row& row, float bottom)
{
    // The highest baseline has to be known before any label is placed. With baselines at 5 and 8,
    // the first label is raised by 3.
    float baseline = 0;
    for (const Label* label : row)
        baseline = std::max(baseline, baselineOf(label));

    Size size;
    for (Label* label : row) {
        label->setPosition(size.width, bottom + baseline - baselineOf(label));
        // `getRight` and `getTop` depend on the position set just before. The width so far is also
        // where the next label starts.
        size = {label->getRight(), std::max(size.height, label->getTop() - bottom)};
    }
    return size;
}

} // namespace

RichText* RichText::createWithXML(std::string_view markup, float fontSize, const Color4B& color)
{
    RichText* text = autoreleased(new RichText);
    text->setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    const std::vector<Row> rows = readRows(markup, {fontSize, color});
    Size size;
    // The y axis points up, so the last row goes first, at 0, and the height so far is the bottom
    // of the row above.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const Size rowSize = placeRow(*row, size.height);
        size = {std::max(size.width, rowSize.width), size.height + rowSize.height};
        for (Label* label : *row)
            text->addProtectedChild(label);
    }
    text->setContentSize(size);
    return text;
}

} // namespace ax::ui
