/*
 * Shows the cloth choice and the table's note and password, and hands the two texts back in the
 * public members note and password. The fields start from SessionSettings, which this code reads
 * but does not write. The password is typed into an edit box or, with newPasswordStyle, entered on
 * the DialogPassword keypad; in that case the member password holds it while the dialog is open.
 * onButtonOK gathers the final values before the base class takes over.
 */
#include "dialogs/DialogOptionOnline.h"

#include "app/App.h"
#include "dialogs/DialogPassword.h"
#include "dialogs/TableOptionsPage.h"
#include "foundation/Language.h"
#include "foundation/SessionSettings.h"
#include "platform/engine/text/Utf8.h"
#include "widgets/Buttons.h"
#include "widgets/EditBoxes.h"

using namespace ax;

namespace {

constexpr Rect kNoteArea{145, 230, 650, 40};
constexpr Rect kPasswordArea{145, 174, 650, 40};
constexpr float kFieldFontSize = 32;
constexpr float kHintFontSize = 34;
constexpr Color4B kHintColor{166, 166, 166, 255};
constexpr int kNoteFocusOrder = 3;
constexpr int kPasswordFocusOrder = 4;

// No colour is given, because showKeypadPassword sets it with every text.
constexpr LabelSpec kPasswordText{
    .size = kFieldFontSize, .fill = {151, 174, 638, 40}, .align = Align::Left, .wrap = false, .name = "password"};
constexpr LabelSpec kMasterHint{.size = 20, .color = Color4B::RED, .anchor = Vec2::ANCHOR_BOTTOM_RIGHT, .z = 1};

std::string passwordHint()
{
    return localized(SessionSettings::passwordAllowed ? "opensession_hint_password" : "opensession_hint_nopassword");
}

} // namespace

DialogOptionOnline* DialogOptionOnline::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogOptionOnline(scene));
}

DialogOptionOnline::DialogOptionOnline(BaseScene* scene) : ResultDialog(scene)
{
    setName("optionsDialog");
}

bool DialogOptionOnline::create()
{
    addOptionsPage(this);
    CButton* ok = addButton(this, okButtonAt({274, 62}), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt({571, 62}), [this] { onButtonCancel(); });
    addNoteField();
    addPasswordField();
    // With the keypad, the note is the only box.
    pressOnReturn(passwordBox_ ? passwordBox_ : noteBox_, ok);
    addClothChoice(this, 118);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogOptionOnline::addNoteField()
{
    addOptionCaption(this, "option_note", kNoteArea.origin.y);
    addFieldFrame(kNoteArea);
    const bool allowed = SessionSettings::noteAllowed;
    noteBox_ =
        addEditBox(this, {.area = kNoteArea,
                          .fontSize = kFieldFontSize,
                          .text = SessionSettings::note,
                          .placeholder = localized(allowed ? "opensession_hint_note" : "opensession_hint_nonote"),
                          .placeholderSize = kHintFontSize,
                          .name = "note",
                          .focusOrder = kNoteFocusOrder});
    // Editing takes both the permission and being the table's master, whereas the placeholder
    // depends on the permission alone. Other players still see the note.
    noteBox_->setEnabled(allowed && SessionSettings::ownIsMaster);
}

// Leaves either passwordBox_ or passwordLabel_ null, and create and onButtonOK go by passwordBox_.
// Both forms are disabled under the same condition.
void DialogOptionOnline::addPasswordField()
{
    addOptionCaption(this, "option_pass", kPasswordArea.origin.y);
    addFieldFrame(kPasswordArea);
    const bool editable = SessionSettings::passwordAllowed && SessionSettings::ownIsMaster;
    if (!SessionSettings::newPasswordStyle) {
        passwordBox_ = addEditBox(this, {.area = kPasswordArea,
                                         .fontSize = kFieldFontSize,
                                         .text = SessionSettings::password,
                                         .placeholder = passwordHint(),
                                         .placeholderSize = kHintFontSize,
                                         .masked = true,
                                         .name = "password",
                                         .focusOrder = kPasswordFocusOrder});
        passwordBox_->setEnabled(editable);
        return;
    }
    passwordLabel_ = addLabel(this, "", kPasswordText);
    // Needs the label from the line before. It also puts the table's password into the member,
    // from which the keypad starts. Where passwords are not allowed, an empty text brings up the
    // hint instead.
    showKeypadPassword(SessionSettings::passwordAllowed ? SessionSettings::password : "");
    CButton* button = addButton(this,
                                {.position = kPasswordArea.origin,
                                 .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
                                 .size = kPasswordArea.size,
                                 .name = "keypad",
                                 .focusOrder = kPasswordFocusOrder},
                                [this] { onButtonPassword(); });
    button->setEnabled(editable);
}

// Draws a white plate with a black border behind a field. For a player who is not the master it
// adds a small red text in the lower right corner: for the note area, its right edge is at 145 +
// 650 - 6 = 789 and its bottom at 232.
void DialogOptionOnline::addFieldFrame(const Rect& area)
{
    DrawNode* frame = addPlate(this, area, Color4B::WHITE);
    frame->drawRect(Vec2::ZERO, area.size.toVec2(), Color4B::BLACK, 2);
    if (!SessionSettings::ownIsMaster)
        addLabel(this, localized("opensession_master"), kMasterHint.at({area.getMaxX() - 6, area.getMinY() + 2}));
}

void DialogOptionOnline::onButtonPassword()
{
    // Confirming the keypad replaces the member password; leaving it otherwise keeps the old one.
    DialogPassword::askFor(this, password, [this](const std::string& digits) { showKeypadPassword(digits); });
}

// Keeps the text as it is, without a test for digits, since it may also be the table's password
// from SessionSettings.
void DialogOptionOnline::showKeypadPassword(const std::string& digits)
{
    password = digits;
    passwordLabel_->setTextColor(digits.empty() ? kHintColor : Color4B::BLACK);
    // Counts characters, not bytes, so a two-byte UTF-8 letter shows as one asterisk.
    passwordLabel_->setString(digits.empty() ? passwordHint() : std::string(decodeUtf8(digits).size(), '*'));
}

// With the keypad, password is already up to date and only the edit box has to be read. The
// members must be filled before the base class is called, as the caller takes the values from
// them.
void DialogOptionOnline::onButtonOK()
{
    storeClothChoice(this);
    note = noteBox_->getText();
    if (passwordBox_)
        password = passwordBox_->getText();
    // A field that the player may not edit keeps the table's value, so that confirming changes nothing there.
    if (!SessionSettings::passwordAllowed || !SessionSettings::ownIsMaster)
        password = SessionSettings::password;
    ResultDialog::onButtonOK();
}
