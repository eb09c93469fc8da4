/*
 * A full-screen keypad on which the player enters up to ten digits, shown as asterisks. Clicks on
 * the keys and the matching keys of the keyboard both end up in onButtonKey, which changes digits_
 * and refreshes the display. Confirming passes the digits on as the dialog's result, and askFor
 * wraps this in a callback for another dialog.
 */
#include "dialogs/DialogPassword.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"

namespace {

constexpr size_t kMaxLength = 10;
constexpr int kDigitKeys = 10;
// A key's number is also its place in the keyboard navigation.
constexpr int kBackspaceKey = 100;
constexpr int kClearKey = 101;

constexpr int kKeyColumns = 3;
constexpr ax::Vec2 kFirstKeyPlace{400, 420};
constexpr ax::Vec2 kKeyStep{240, -100};
// The cells of the last row; the digits 1 to 9 take those before.
constexpr int kClearCell = 9;
constexpr int kZeroCell = 10;
constexpr int kBackspaceCell = 11;

constexpr LabelSpec kTitle{.size = 70,
                           .color = {255, 253, 246, 255},
                           .position = {640, 586},
                           .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM,
                           .box = {800, 100},
                           .align = Align::Bottom,
                           .name = "title"};
constexpr LabelSpec kDisplay{.size = 60, .position = {410, 39}, .box = {560, 60}, .name = "number"};
constexpr LabelSpec kDigit{.size = 55, .color = {58, 91, 221, 255}, .fill = {37, 9, 130, 57}};
constexpr LabelSpec kWarning{.size = 24, .color = ax::Color4B::RED, .position = {640, 474}, .name = "warning"};

// Cells count from the top left, three to a row. Digit 6 is in cell 5, so row 1 and column 2, at
// (400 + 480, 420 - 100) = (880, 320). Zero, in cell 10, is at (640, 120).
ax::Vec2 placeOfCell(int cell)
{
    const int row = cell / kKeyColumns;
    const int column = cell % kKeyColumns;
    return kFirstKeyPlace + ax::Vec2(kKeyStep.x * static_cast<float>(column), kKeyStep.y * static_cast<float>(row));
}

} // namespace

DialogPassword* DialogPassword::createDialog(BaseScene* scene, const std::string& title, const std::string& text)
{
    return ax::autoreleased(new DialogPassword(scene, title, text));
}

// Opens the keypad over the owner's scene. The result handler holds a reference to the owner, so
// that an onDigits which uses the owner does not meet a destroyed dialog.
void DialogPassword::askFor(BaseDialog* owner, const std::string& digits,
                            std::function<void(const std::string&)> onDigits)
{
    DialogPassword* keypad = createDialog(owner->getScene(), localized("lobby_password"), digits);
    keypad->onResult = [kept = ax::RefPtr(owner), onDigits = std::move(onDigits)](DialogPassword*, DialogResult result,
                                                                                  const std::string& entered) {
        // An empty string is delivered as well, which is how a password gets removed. Any other
        // result leaves the caller's value alone.
        if (result == DialogResult::Confirm)
            onDigits(entered);
    };
    keypad->show();
}

// Longer text is cut to the first ten bytes, so digits_ starts within the limit that onButtonKey
// keeps.
DialogPassword::DialogPassword(BaseScene* scene, const std::string& title, const std::string& text)
    : ResultDialog(scene), title_(title), digits_(text.substr(0, kMaxLength))
{
    setName("keypad");
}

bool DialogPassword::create()
{
    fillScreen();
    // The label is a child of the background sprite, so its position counts from there. It has to
    // exist before updateDisplay, which shows the digits passed in.
    display_ =
        addLabel(addSprite(this, atlasMisc, "passbg", {.position = {640, 524}, .size = {820, 78}}), "", kDisplay);
    updateDisplay();
    addButton(this, okButtonAt({1150, 60}), [this] { onButtonOK(); });
    addButton(this, {.frames = "btnback", .position = {90, 650}, .name = "back", .focusOrder = 2, .feedback = false},
              [this] { onButtonCancel(); });
    if (!title_.empty())
        addLabel(this, title_, kTitle);

    for (int digit = 0; digit < kDigitKeys; ++digit) {
        const std::string text = std::to_string(digit);
        // Digits 1 to 9 take cells 0 to 8, and zero goes to the middle of the last row.
        addCaption(addKey(digit, digit == 0 ? kZeroCell : digit - 1, "btnpass", "key" + text), text, kDigit);
    }
    addKey(kClearKey, kClearCell, "btnpassclear", "clear");
    addKey(kBackspaceKey, kBackspaceCell, "btnpassback", "backspace");
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

CButton* DialogPassword::addKey(int key, int cell, std::string_view frame, std::string_view name)
{
    return addButton(
        this, {.normal = frame, .position = placeOfCell(cell), .name = name, .focusOrder = key, .feedback = false},
        [this, key] { onButtonKey(key); });
}

bool DialogPassword::onKeyboard(KeyAction action, KeyCode key)
{
    if (key == KeyCode::KEY_BACKSPACE || key == KeyCode::KEY_DELETE)
        onButtonKey(kBackspaceKey);
    else if (key >= KeyCode::KEY_0 && key <= KeyCode::KEY_9)
        onButtonKey(static_cast<int>(key) - static_cast<int>(KeyCode::KEY_0));
    else
        return ResultDialog::onKeyboard(action, key);
    return true;
}

void DialogPassword::onButtonOK()
{
    acknowledgeInput();
    finish(DialogResult::Confirm, digits_);
}

// The one place where digits_ changes after construction. An eleventh digit is refused with a
// warning and the ten before it stay.
void DialogPassword::onButtonKey(int key)
{
    acknowledgeInput();
    if (key == kClearKey)
        digits_.clear();
    else if (key == kBackspaceKey)
        digits_.resize(digits_.empty() ? 0 : digits_.size() - 1);
    else if (digits_.size() < kMaxLength)
        digits_ += std::to_string(key);
    else
        warnOfLength();
    updateDisplay();
}

void DialogPassword::warnOfLength()
{
    // Removes a warning that is still showing, so that quick presses do not stack several. Each
    // one removes itself after 0.2 + 1 + 0.8 = 2 seconds.
    removeChildByName(kWarning.name);
    ax::Label* warning = addLabel(this, localized("txt_passwordmax", kMaxLength), kWarning);
    warning->setOpacity(0);
    warning->runAction(ax::Sequence::create(ax::FadeIn::create(0.2f), ax::DelayTime::create(1),
                                            ax::FadeOut::create(0.8f), ax::RemoveSelf::create()));
}

void DialogPassword::updateDisplay()
{
    display_->setString(std::string(digits_.size(), '*'));
}
