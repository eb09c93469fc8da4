#pragma once

#include "dialogs/BaseDialog.h"

namespace ax::ui {
class EditBox;
}

/// Asks for one line of text, in the edit box "input". It confirms with the text as typed and cancels with none.
class DialogInput : public ResultDialog<DialogInput, const std::string&>
{
public:
    /// `text` is in the box at first.
    static DialogInput* createDialog(BaseScene* scene, const std::string& title, const std::string& text);

protected:
    bool create() override;
    void onButtonOK() override;

private:
    DialogInput(BaseScene* scene, const std::string& title, const std::string& text);

    std::string title_;
    std::string initialText_;
    ax::ui::EditBox* input_ = nullptr;
};
