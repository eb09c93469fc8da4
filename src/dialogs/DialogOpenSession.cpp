/*
 * Builds the form for a new table, reads the player's choices back from its widgets and writes
 * them to SessionSettings. The selected speed or rounds button is the disabled one, so no member
 * holds that choice: onButtonChoice moves the state and chosenValue reads it back on OK. The
 * stakes go to the settings as soon as a pair is picked and the player's points cover it. The
 * password comes from an edit box or, with newPasswordStyle, from the DialogPassword keypad by way
 * of password_.
 */
#include "dialogs/DialogOpenSession.h"

#include "app/App.h"
#include "dialogs/DialogPassword.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/SessionSettings.h"
#include "platform/engine/text/Utf8.h"
#include "widgets/Buttons.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/EditBoxes.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr float kSpeedY = 384;
constexpr float kRoundsY = 306;
// One x per button, in the order of the values that create passes to addChoices. Another value
// needs another entry here, as addChoices does not check its index.
constexpr float kSpeedX[] = {285, 541, 797};
constexpr float kRoundsX[] = {263, 464, 665, 866};
constexpr Rect kStakesArea{191, 438, 646, 44};
constexpr Rect kNoteArea{231, 206, 653, 40};
constexpr Rect kPasswordArea{231, 133, 653, 40};
constexpr Color4B kHintColor{166, 166, 166, 255};
constexpr Color4B kChoiceBlue{0x3A, 0x5D, 0xDE, 255};

struct Caption
{
    std::string_view key;
    Vec2 position;
};

constexpr Caption kCaptions[] = {{"opensession_base", {154, 439}},
                                 {"opensession_speed", {154, 362}},
                                 {"opensession_round", {154, 283}},
                                 {"opensession_note", {196, 204}},
                                 {"opensession_password", {196, 130}}};

constexpr LabelSpec kCaption{.size = 36, .color = Color4B::BLACK, .anchor = Vec2::ANCHOR_BOTTOM_RIGHT};
// The grey suits the hint that the label starts with; showKeypadPassword changes the colour once
// there are digits.
constexpr LabelSpec kPasswordText{
    .size = 30, .color = kHintColor, .fill = kPasswordArea, .align = Align::Left, .wrap = false, .name = "password"};

std::string stakesText(uint32_t base, uint32_t tai)
{
    return fmt::format("{} / {}", base, tai);
}

std::string passwordHint()
{
    return localized(SessionSettings::passwordAllowed ? "opensession_hint_password" : "opensession_hint_nopassword");
}

/// The text key of a choice: the rounds of value 4 take the fourth text.
std::string choiceKey(std::string_view group, int value)
{
    // Rounds of value 4 give opensession_round3, rounds of value 2 give opensession_round2, and
    // speed 2 gives opensession_speed2.
    return fmt::format("opensession_{}{}", group, group == "round" && value == 4 ? 3 : value);
}

/// Only ASCII digits.
bool isDigits(const std::string& text)
{
    // An empty string passes too.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Puts a box together from a left cap, a stretched middle and a right cap; the width is that of
// the middle alone. With x 170 and width 645, the middle starts at 201 and the right cap at 846.
void addInputBox(Node* dialog, Vec2 origin, float width)
{
    addSprite(dialog, atlasMisc, "inputbox1", {.position = origin, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addSprite(dialog, atlasMisc, "inputbox2",
              {.position = origin + Vec2(31, 0), .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {width, 54}});
    addSprite(dialog, atlasMisc, "inputbox3",
              {.position = origin + Vec2(31 + width, 0), .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
}

} // namespace

DialogOpenSession* DialogOpenSession::createDialog(BaseScene* scene, uint8_t baseMultiplier, uint8_t taiMultiplier)
{
    return autoreleased(new DialogOpenSession(scene, baseMultiplier, taiMultiplier));
}

DialogOpenSession::DialogOpenSession(BaseScene* scene, uint8_t baseMultiplier, uint8_t taiMultiplier)
    : ResultDialog(scene), baseMultiplier_(baseMultiplier), taiMultiplier_(taiMultiplier)
{
    setName("createDialog");
}

// The password field has to be added before the Return key is wired up, because passwordBox_
// decides which box gets it. The focus order runs from the speed (1 to 3) through the rounds (4 to
// 7), note (8), password (9), OK (10) and Cancel (11) to the stakes (12).
bool DialogOpenSession::create()
{
    setBackground("dialog2.png");
    addSprite(this, atlasLocale, "titlecreate",
              {.position = {getWidth() / 2, 510}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
    addCaptions();
    addStakes();
    addChoices("speed", {0, 1, 2}, kSpeedY, !SessionSettings::speedAllowed, SessionSettings::speed);
    addChoices("round", {0, 1, 2, 4}, kRoundsY, !SessionSettings::roundsAllowed, SessionSettings::rounds);
    addNoteField();
    addPasswordField();
    ButtonSpec ok = okButtonAt({654, 65});
    ButtonSpec cancel = cancelButtonAt({368, 65});
    ok.focusOrder = 10;
    cancel.focusOrder = 11;
    // With the keypad, the note is the only box.
    pressOnReturn(passwordBox_ ? passwordBox_ : noteBox_, addButton(this, ok, [this] { onButtonOK(); }));
    addButton(this, cancel, [this] { onButtonCancel(); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogOpenSession::addCaptions()
{
    for (const Caption& caption : kCaptions)
        addLabel(this, localized(caption.key), kCaption.at(caption.position));
}

void DialogOpenSession::addStakes()
{
    addInputBox(this, {170, 434}, 645);
    stakesLabel_ = addLabel(
        this, stakesText(SessionSettings::di.toUInt(), SessionSettings::tai.toUInt()),
        {.size = 40, .color = Color4B::RED, .shadow = {Color4B::BLACK}, .fill = kStakesArea, .name = "basefactor"});
    // A button without frames covers the stakes text, so that clicking the text opens the same
    // list as the spinner button beside it.
    addButton(this,
              {.position = kStakesArea.origin,
               .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
               .size = kStakesArea.size,
               .name = "stakes",
               .focusOrder = 12},
              [this] { onButtonSelectDiTai(); });
    addButton(this, {.frames = "spinner", .position = {898, 463}, .name = "spinner", .focusOrder = 12},
              [this] { onButtonSelectDiTai(); });
}

// Adds one row of buttons. Each carries its value in the tag, which chosenValue returns, and the
// group as the prefix of its name, by which onButtonChoice and chosenValue find it. The group's
// characters must outlive the buttons, since the click handler keeps only a view of them; create
// passes string literals.
void DialogOpenSession::addChoices(std::string_view group, std::initializer_list<int> values, float y, bool locked,
                                   int selected)
{
    const float* xs = group == "speed" ? kSpeedX : kRoundsX;
    const int firstFocus = group == "speed" ? 1 : 4;
    int index = 0;
    for (const int value : values) {
        CButton* button = addButton(this,
                                    {.normal = fmt::format("{}a", group),
                                     .disabled = fmt::format("{}b", group),
                                     .position = {xs[index], y},
                                     .name = fmt::format("{}{}", group, value),
                                     .tag = value,
                                     .focusOrder = firstFocus + index},
                                    [this, group](CButton* chosen) { onButtonChoice(chosen, group); });
        const std::string text = localized(choiceKey(group, value));
        const Vec2 middle = button->getContentSize().toVec2() / 2;
        // The normal and the disabled face each need a label of their own. The outlined one on the
        // disabled face is what the player sees on the selected choice.
        addLabel(button->getNormalNode(), text,
                 {.size = 38,
                  .color = kChoiceBlue,
                  .outline = {kChoiceBlue, 1},
                  .position = middle,
                  .box = button->getContentSize()});
        addLabel(button->getDisabledNode(), text,
                 {.size = 36, .outline = kBlackOutline, .position = middle, .box = button->getContentSize()});
        // With rounds 2 selected, only round2 is disabled. A locked group has all its buttons
        // disabled. A selected value that no button has leaves an unlocked row fully enabled;
        // chosenValue then returns none and the setting stays as it was.
        button->setEnabled(!locked && value != selected);
        ++index;
    }
}

void DialogOpenSession::addNoteField()
{
    addInputBox(this, {211, 200}, 648);
    const bool allowed = SessionSettings::noteAllowed;
    noteBox_ =
        addEditBox(this, {.area = kNoteArea,
                          .placeholder = localized(allowed ? "opensession_hint_note" : "opensession_hint_nonote"),
                          .placeholderSize = 34,
                          .name = "note",
                          .focusOrder = 8});
    // The box is there even when notes are not allowed, because onButtonOK reads it without a
    // check.
    noteBox_->setEnabled(allowed);
}

// Sets one of passwordBox_ and passwordLabel_ and leaves the other null. That null tells create
// and onButtonOK which form is in use. showKeypadPassword needs the label, and the keypad button
// added here is the way to it.
void DialogOpenSession::addPasswordField()
{
    addInputBox(this, {211, 127}, 648);
    const bool allowed = SessionSettings::passwordAllowed;
    if (!SessionSettings::newPasswordStyle) {
        passwordBox_ = addEditBox(this, {.area = kPasswordArea,
                                         .placeholder = passwordHint(),
                                         .placeholderSize = 34,
                                         .masked = true,
                                         .name = "password",
                                         .focusOrder = 9});
        passwordBox_->setEnabled(allowed);
        return;
    }
    passwordLabel_ = addLabel(this, passwordHint(), kPasswordText);
    CButton* button = addButton(this,
                                {.position = kPasswordArea.origin,
                                 .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
                                 .size = kPasswordArea.size,
                                 .name = "keypad",
                                 .focusOrder = 9,
                                 .feedback = false},
                                [this] { onButtonPassword(); });
    button->setEnabled(allowed);
}

// Works like a radio group: the clicked button is disabled, which marks it as selected, and the
// others of its group are enabled again. The name prefix keeps the other group and the remaining
// buttons out of it.
void DialogOpenSession::onButtonChoice(CButton* chosen, std::string_view group)
{
    for (Node* child : getChildren()) {
        if (auto* button = dynamic_cast<CButton*>(child); button && button->getName().starts_with(group))
            button->setEnabled(button != chosen);
    }
}

// Looks for the one disabled button of the group. With speed0 and speed2 enabled and speed1
// disabled, the result is 1.
std::optional<uint8_t> DialogOpenSession::chosenValue(std::string_view group) const
{
    std::optional<uint8_t> chosen;
    for (const Node* child : getChildren()) {
        const auto* button = dynamic_cast<const CButton*>(child);
        if (!button || !button->getName().starts_with(group))
            continue;
        if (!button->isEnabled()) {
            // A second disabled button means that the group is locked, not that something is
            // selected.
            if (chosen)
                return std::nullopt;
            chosen = static_cast<uint8_t>(button->getTag());
        }
    }
    return chosen;
}

// The rows are in the order of stakePairs, so the row index that reaches onStakeSelected is also
// an index into that list. Row 0 is preselected when the current stakes are not among the pairs.
void DialogOpenSession::onButtonSelectDiTai()
{
    std::vector<std::string> texts;
    int preselected = 0;
    for (const StakePair& pair : SessionSettings::stakePairs) {
        if (pair.base.toUInt() == SessionSettings::di.toUInt() && pair.tai.toUInt() == SessionSettings::tai.toUInt())
            preselected = static_cast<int>(texts.size());
        texts.push_back(stakesText(pair.base.toUInt(), pair.tai.toUInt()));
    }
    CSpinnerEx* spinner = CSpinnerEx::create(kGameFont, true);
    spinner->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    spinner->setPosition(230, 474);
    spinner->setContentSize({440, 38});
    spinner->setItems(texts);
    spinner->setTitle(localized("opensession_selectbase"), 32, Color4B::BLACK);
    spinner->setOkButton(localized("btn_ok"), 32, Color4B::BLUE);
    spinner->setCancelButton(localized("btn_cancel"), 32, Color4B::RED);
    spinner->setRowFontSize(32);
    spinner->setSelectedIndex(preselected);
    spinner->setListSize(1280, 360);
    spinner->setName("stakeList");
    spinner->onSelected = [this](CSpinnerEx*, int index) { onStakeSelected(index); };
    addChild(spinner, 1);
    spinner->show();
}

// Takes the pair if the player's points cover it; otherwise a toast appears, and the label and
// settings keep the old pair. With multipliers 10 and 20, stakes of 100 / 20 need 100 x 10 + 20 x
// 20 = 1400 points: 1400 is enough, 1399 is not.
void DialogOpenSession::onStakeSelected(int index)
{
    // An index such as -1, or any index when there are no pairs, changes nothing.
    if (index < 0 || static_cast<size_t>(index) >= SessionSettings::stakePairs.size())
        return;
    const StakePair& pair = SessionSettings::stakePairs[index];
    // Points can be below zero.
    const int64_t need = pair.base.toInt64() * baseMultiplier_ + pair.tai.toInt64() * taiMultiplier_;
    if (MemberState::points.toInt64() < need) {
        showToast(localized("opensession_noenought"), 2);
        return;
    }
    stakesLabel_->setString(stakesText(pair.base.toUInt(), pair.tai.toUInt()));
    // The stakes are stored here, not in onButtonOK; the list reads them back to preselect its
    // row.
    SessionSettings::di = pair.base;
    SessionSettings::tai = pair.tai;
}

void DialogOpenSession::onButtonPassword()
{
    // The keypad starts with the digits entered before. It calls back only when confirmed, so
    // leaving it otherwise keeps password_.
    DialogPassword::askFor(this, password_, [this](const std::string& digits) { showKeypadPassword(digits); });
}

// Text with anything but digits counts as no password: 12a is dropped whole, while 1234 shows as
// four asterisks. Without a password the label returns to the grey hint.
void DialogOpenSession::showKeypadPassword(const std::string& digits)
{
    password_ = isDigits(digits) ? digits : std::string();
    passwordLabel_->setTextColor(password_.empty() ? kHintColor : Color4B::BLACK);
    passwordLabel_->setString(password_.empty() ? passwordHint() : std::string(password_.size(), '*'));
}

void DialogOpenSession::onButtonOK()
{
    acknowledgeInput();
    SessionSettings::note = noteBox_->getText();
    // A null passwordBox_ means the keypad form, whose digits are already in password_.
    SessionSettings::password = passwordBox_ ? passwordBox_->getText() : password_;
    // A locked group keeps the server's default.
    if (const std::optional<uint8_t> speed = chosenValue("speed"))
        SessionSettings::speed = *speed;
    if (const std::optional<uint8_t> rounds = chosenValue("round"))
        SessionSettings::rounds = *rounds;
    // Comes last, so that the settings are complete when the result is reported.
    finish(DialogResult::Confirm);
}
