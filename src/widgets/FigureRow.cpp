/*
 * Fills a row with a plate and two texts, one held at each side, and shrinks both until they fit.
 */
#include "widgets/FigureRow.h"

#include "widgets/Labels.h"
#include "widgets/Sprites.h"

using namespace ax;

void fillFigureRow(Node& row, std::string_view name, std::string_view value, size_t index, const FigureRowStyle& style)
{
    addPlate(&row, {Vec2::ZERO, style.size}, index % 2 == 1 ? style.odd : style.even);
    // Without wrapping or a box, the content size is the text's real width, which the loop below
    // measures.
    const LabelSpec text{.size = style.fontSize, .color = style.ink, .overflow = TextOverflow::NONE, .wrap = false};
    const float middle = style.size.height / 2;
    Label* left =
        addLabel(&row, name, text.with(&LabelSpec::anchor, Vec2::ANCHOR_MIDDLE_LEFT).at({style.margin, middle}));
    Label* right = addLabel(
        &row, value,
        text.with(&LabelSpec::anchor, Vec2::ANCHOR_MIDDLE_RIGHT).at({style.size.width - style.margin, middle}));
    // Steps down by one from the style's size and stops at `smallestFont`, even if the texts still
    // don't fit.
    for (float size = style.fontSize;
         size > style.smallestFont &&
         left->getContentSize().width + right->getContentSize().width > style.size.width - 2 * style.margin;) {
        --size;
        left->setFontSize(size);
        right->setFontSize(size);
    }
}
