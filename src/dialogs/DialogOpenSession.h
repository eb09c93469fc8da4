#pragma once

#include "dialogs/BaseDialog.h"

#include <string>

class CButton;
namespace ax {
class Label;
namespace ui {
class EditBox;
}
} // namespace ax

/// The lobby's form for a new table: the stakes, from the server's list and only those the player can cover, the
/// speed, the rounds, a note and a password. Confirming stores the choices in `SessionSettings`; the lobby sends them.
class DialogOpenSession : public ResultDialog<DialogOpenSession>
{
public:
    /// A player needs base x baseMultiplier + tai x taiMultiplier points for a pair of stakes.
    static DialogOpenSession* createDialog(BaseScene* scene, uint8_t baseMultiplier, uint8_t taiMultiplier);

protected:
    bool create() override;
    void onButtonOK() override;

private:
    DialogOpenSession(BaseScene* scene, uint8_t baseMultiplier, uint8_t taiMultiplier);

    void addCaptions();
    void addChoices(std::string_view group, std::initializer_list<int> values, float y, bool locked, int selected);
    void addStakes();
    void addNoteField();
    void addPasswordField();
    void onButtonChoice(CButton* chosen, std::string_view group);
    void onButtonSelectDiTai();
    void onStakeSelected(int index);
    void onButtonPassword();
    void showKeypadPassword(const std::string& digits);
    /// The value of the group's selected button; none when every button of the group is locked.
    std::optional<uint8_t> chosenValue(std::string_view group) const;

    uint8_t baseMultiplier_;
    uint8_t taiMultiplier_;
    /// The digits from the keypad.
    std::string password_;
    ax::Label* stakesLabel_ = nullptr;
    ax::ui::EditBox* noteBox_ = nullptr;
    // One of the two is there: the label when passwords are entered on the keypad.
    ax::ui::EditBox* passwordBox_ = nullptr;
    ax::Label* passwordLabel_ = nullptr;
};
