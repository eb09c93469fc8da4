#pragma once

#include "dialogs/BaseDialog.h"

#include <array>
#include <string>

struct WebReply;
class CCheckBox;

namespace ax::ui {
class EditBox;
}

/// Takes down what a member must give to receive a prize: name, telephone, ID-card number, e-mail and postal address.
/// Ticking the points option takes the prize as points instead, and sends no personal data. Either is asked once more
/// before it goes; the dialog ends with 1 once the server has taken it.
class DialogRegister : public ResultDialog<DialogRegister>
{
public:
    static DialogRegister* createDialog(BaseScene* scene);

    /// The registration's "type".
    enum class Kind : uint8_t { PersonalData = 0, Points = 1 };

protected:
    bool create() override;
    void onButtonOK() override;

private:
    /// In the order in which the points option puts their texts aside.
    enum Field { Name, Tel, Icno, Email, Address, kFieldCount };

    explicit DialogRegister(BaseScene* scene);

    void addField(Field field);
    void addPointsOption();
    void onCheckPoint(bool ticked);
    ax::ui::EditBox* box(Field field) const;
    std::string text(Field field) const;
    void flagEmpty(ax::ui::EditBox* box);
    void confirm(const std::string& question, Kind kind, std::array<std::string, kFieldCount> texts);
    void send(Kind kind, const std::array<std::string, kFieldCount>& texts);
    void onRegisterResult(const WebReply& reply);

    /// What the boxes held while the points option is ticked.
    std::array<std::string, kFieldCount> saved_;
    CCheckBox* pointOption_ = nullptr;
};
