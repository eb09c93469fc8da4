/*
 * Stacks two buttons, one for each state, and shows the one that matches checked_. A click on
 * either asks setChecked for the state opposite to the button's own, so clicks and calls from code
 * take the same path to onChanged.
 */
#include "widgets/CCheckBox.h"

#include "widgets/CButton.h"

#include <algorithm>

CCheckBox* CCheckBox::create(ax::Node* off, ax::Node* on)
{
    return ax::createObject<CCheckBox>(off, nullptr, on, nullptr);
}

bool CCheckBox::init(ax::Node* offNormal, ax::Node* offPressed, ax::Node* onNormal, ax::Node* onPressed)
{
    if (!offNormal || !onNormal)
        return false;
    ax::Size size;
    for (const ax::Node* look : {offNormal, offPressed, onNormal, onPressed}) {
        if (look) {
            const ax::Size own = look->getContentSize();
            size = {std::max(size.width, own.width), std::max(size.height, own.height)};
        }
    }
    // The largest width and height among the looks. It must be set before addState, which centres
    // each button by it.
    setContentSize(size);
    off_ = addState(offNormal, offPressed, false);
    on_ = addState(onNormal, onPressed, true);
    return true;
}

CButton* CCheckBox::addState(ax::Node* normal, ax::Node* pressed, bool checked)
{
    CButton* button = CButton::create(normal, pressed);
    button->setName(checked ? "on" : "off");
    button->setPosition(getContentSize().toVec2() / 2);
    button->setVisible(checked == checked_);
    button->pressScale = 1;
    button->onClick = [this, checked](CButton*) { setChecked(!checked); };
    addChild(button);
    return button;
}

void CCheckBox::setChecked(bool checked)
{
    checked_ = checked;
    off_->setVisible(!checked);
    on_->setVisible(checked);
    // Calls a copy, so that the handler may replace or clear onChanged while it runs.
    if (const auto callback = onChanged)
        callback(this, checked);
}
