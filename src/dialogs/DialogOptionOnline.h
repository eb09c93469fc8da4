#pragma once

#include "dialogs/BaseDialog.h"

namespace ax {
class Label;
namespace ui {
class EditBox;
}
} // namespace ax

/// The options of an online table: the cloth, which is stored on confirming, and the table's note and password, which
/// only its master can edit. Telling the server of a change is left to the caller.
class DialogOptionOnline : public ResultDialog<DialogOptionOnline>
{
public:
    static DialogOptionOnline* createDialog(BaseScene* scene);

    // What the fields held when the dialog was confirmed, whoever the player is.
    std::string note;
    std::string password;

protected:
    bool create() override;
    void onButtonOK() override;

private:
    explicit DialogOptionOnline(BaseScene* scene);

    void addNoteField();
    void addPasswordField();
    void addFieldFrame(const ax::Rect& area);
    void onButtonPassword();
    void showKeypadPassword(const std::string& digits);

    ax::ui::EditBox* noteBox_ = nullptr;
    // One of the two is there: the label when passwords are entered on the keypad.
    ax::ui::EditBox* passwordBox_ = nullptr;
    ax::Label* passwordLabel_ = nullptr;
};
