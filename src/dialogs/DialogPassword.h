#pragma once

#include "dialogs/BaseDialog.h"

class CButton;

namespace ax {
class Label;
}

/// A full-screen keypad for a table's password of up to ten digits, which shows only an asterisk for each. It
/// confirms with the digits and cancels with none. Its keys are named "key0" to "key9", "clear" and "backspace".
class DialogPassword : public ResultDialog<DialogPassword, const std::string&>
{
public:
    /// `text` is what has been entered at first.
    static DialogPassword* createDialog(BaseScene* scene, const std::string& title, const std::string& text);
    /// Asks for a table's password over another dialog, which it keeps alive meanwhile; only confirmed digits are
    /// handed on.
    static void askFor(BaseDialog* owner, const std::string& digits, std::function<void(const std::string&)> onDigits);

protected:
    bool create() override;
    void onButtonOK() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    DialogPassword(BaseScene* scene, const std::string& title, const std::string& text);

    CButton* addKey(int key, int cell, std::string_view frame, std::string_view name);
    /// A digit, or the number of the backspace or the clear key.
    void onButtonKey(int key);
    void warnOfLength();
    void updateDisplay();

    std::string title_;
    std::string digits_;
    ax::Label* display_ = nullptr;
};
