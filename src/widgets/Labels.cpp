/*
 * Builds labels from a `LabelSpec`: `makeLabel` applies look and box before the text, and
 * `addLabel` also adds the result to a parent.
 */
#include "widgets/Labels.h"

namespace {

constexpr int kAlignColumns = 3;

void applyLook(ax::Label& label, const LabelSpec& spec)
{
    label.setTextColor(spec.color);
    label.enableOutline(spec.outline.color, spec.outline.width);
    if (spec.shadow.color.a > 0)
        label.enableShadow(spec.shadow.color, spec.shadow.offset);
    label.enableBold(spec.bold);
    label.enableItalics(spec.italic);
}

void applyBox(ax::Label& label, const LabelSpec& spec)
{
    // A `fill` without area counts as unset, and `position`, `anchor` and `box` apply instead.
    const bool fills = !spec.fill.size.isEmpty();
    label.setAnchorPoint(fills ? ax::Vec2::ANCHOR_BOTTOM_LEFT : spec.anchor);
    label.setTextBox(fills ? spec.fill : ax::Rect(spec.position, spec.box));
    // Relies on `Align` listing its values row by row in threes: `Right` is 5, so 5 % 3 = 2 is the
    // right column and 5 / 3 = 1 the middle row. Reordering the enum would break this.
    const int align = static_cast<int>(spec.align);
    label.setAlignment(static_cast<ax::TextHAlignment>(align % kAlignColumns),
                       static_cast<ax::TextVAlignment>(align / kAlignColumns));
    label.setOverflow(spec.overflow);
    label.enableWrap(spec.wrap);
    label.setLineSpacing(spec.lineSpacing);
}

} // namespace

ax::Label* makeLabel(std::string_view text, const LabelSpec& spec)
{
    // Every setter lays the text out again, so the text comes last.
    auto* label = ax::Label::createWithFallback("", spec.font, spec.size);
    applyLook(*label, spec);
    applyBox(*label, spec);
    label->setName(spec.name);
    label->setLocalZOrder(spec.z);
    label->setString(text);
    return label;
}

ax::Label* addLabel(ax::Node* parent, std::string_view text, const LabelSpec& spec)
{
    ax::Label* label = makeLabel(text, spec);
    parent->addChild(label);
    return label;
}
