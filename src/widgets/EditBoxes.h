#pragma once

// Text fields, described by data:
//     addEditBox(this, {.area = {231, 133, 653, 40}, .masked = true, .name = "password", .focusOrder = 9});

#include "platform/engine/ui/EditBox.h"

struct EditBoxSpec
{
    /// In the parent; the box is anchored at its bottom left.
    ax::Rect area;
    /// A frame of the "misc" atlas, stretched behind the text; empty for none.
    std::string_view background;
    float fontSize = 30;
    ax::Color4B color = ax::Color4B::BLACK;
    ax::TextHAlignment align = ax::TextHAlignment::LEFT;
    std::string_view text;
    std::string_view placeholder;
    /// 0 for the text's size.
    float placeholderSize = 0;
    ax::ui::EditBox::InputMode mode = ax::ui::EditBox::InputMode::SINGLE_LINE;
    bool masked = false;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    std::string_view name;
    int focusOrder = 0;
    int z = 0;
};

/// A touch on the box takes the keyboard focus away, as any touch does; a box opened by the keys keeps it, so that the
/// arrows go on from the box once its typing has ended.
ax::ui::EditBox* addEditBox(ax::Node* parent, const EditBoxSpec& spec);

namespace ax::ui {
class Widget;
}

/// Makes the box the last of a form: Enter in it ends the typing and presses the button that sends the form, as a key
/// press on that button would, when it can be pressed then.
void pressOnReturn(ax::ui::EditBox* box, ax::ui::Widget* button);
