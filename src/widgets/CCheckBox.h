#pragma once

#include "platform/engine/scene/Node.h"

class CButton;

/// A two-state control: two buttons, named "off" and "on", that take each other's place on every click. It starts
/// unchecked and, being a plain node, is anchored at its bottom left.
class CCheckBox : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CCheckBox"); }

    /// Null unless both looks are given.
    static CCheckBox* create(ax::Node* off, ax::Node* on);

    using Node::init;
    bool init(ax::Node* offNormal, ax::Node* offPressed, ax::Node* onNormal, ax::Node* onPressed);

    /// Calls `onChanged`, also when nothing changes.
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

    std::function<void(CCheckBox*, bool checked)> onChanged;

private:
    CButton* addState(ax::Node* normal, ax::Node* pressed, bool checked);

    bool checked_ = false;
    CButton* off_ = nullptr;
    CButton* on_ = nullptr;
};
