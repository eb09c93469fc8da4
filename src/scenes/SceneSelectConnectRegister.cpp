// The online menu's button for the prize-exchange registration, there while the log-in reply asks for one.

#include "scenes/SceneSelectConnect.h"

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "member/DialogRegister.h"
#include "widgets/Buttons.h"

namespace {

constexpr ButtonSpec kRegisterButton{
    .normal = "winner", .position = {560, 500}, .name = "actionregister", .focusOrder = 10};
constexpr LabelSpec kRegisterCaption{.size = 30, .outline = kBlackOutline, .position = {100, 32}, .box = {176, 44}};

} // namespace

void SceneSelectConnect::addRegisterButton()
{
    if (!MemberState::registerPrompt)
        return;
    CButton* button =
        addSceneButton(this, kRegisterButton, [this](CButton* sender) { onButtonActionRegister(sender); });
    addCaption(button, localized("btn_register"), kRegisterCaption);
}

// The button goes once the server has the registration, and the menu makes no new one in this run.
void SceneSelectConnect::onButtonActionRegister(CButton* sender)
{
    auto* dialog = DialogRegister::createDialog(this);
    dialog->onResult = [button = ax::RefPtr(sender)](DialogRegister*, DialogResult result) {
        if (result == DialogResult::Confirm)
            button->setVisible(false);
    };
    dialog->show();
}
