/*
 * Turns a description of a text field into an edit box placed in its parent, and can tie a box's
 * Enter key to a button.
 */
#include "widgets/EditBoxes.h"

#include "widgets/Buttons.h"
#include "widgets/CSpriteResize.h"

ax::ui::EditBox* addEditBox(ax::Node* parent, const EditBoxSpec& spec)
{
    // A null background stands for a box without a picture.
    ax::Node* background =
        spec.background.empty() ? nullptr : CSpriteResize::createWithFrame(atlasMisc, spec.background);
    auto* box = ax::ui::EditBox::create(spec.area.size, background);
    box->setFontSize(spec.fontSize);
    box->setFontColor(spec.color);
    box->setTextHorizontalAlignment(spec.align);
    box->setInputMode(spec.mode);
    box->setMasked(spec.masked);
    box->setMaxLength(spec.maxLength);
    box->setText(spec.text);
    box->setPlaceholderFontSize(spec.placeholderSize > 0 ? spec.placeholderSize : spec.fontSize);
    box->setPlaceHolder(spec.placeholder);
    box->setName(spec.name);
    box->setKeyboardOrder(spec.focusOrder);
    return addPlaced(parent, box, Placement::filling(spec.area, spec.z));
}

// Does nothing if either is null. The callback shares ownership of the button, so the pointer
// stays valid as long as the box keeps it; whether the button can be pressed is asked at each
// Enter.
void pressOnReturn(ax::ui::EditBox* box, ax::ui::Widget* button)
{
    if (!box || !button)
        return;
    // The button is the box's neighbour, never what holds it.
    box->onReturn = [button = ax::RefPtr<ax::ui::Widget>(button)](ax::ui::EditBox*) {
        if (button->takesClicks())
            button->simulateClick();
    };
}
