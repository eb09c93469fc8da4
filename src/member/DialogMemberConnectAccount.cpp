// The profile's account page: a new account name and, for a member who signs in with a password, a new password.

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/WebReply.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "member/DialogMemberConnect.h"
#include "member/NicknameRule.h"
#include "net/HttpData.h"
#include "platform/engine/text/Label.h"
#include "scenes/RememberedAccounts.h"
#include "widgets/Buttons.h"
#include "widgets/CButton.h"
#include "widgets/CScrollText.h"
#include "widgets/EditBoxes.h"

#include <optional>

using namespace ax;

namespace {

// Both limits are inclusive, so 6 and 12 pass while 5 and 13 are refused. `size()` counts bytes,
// so a character that takes several bytes in UTF-8 counts more than once.
constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 12;
constexpr float kRefusalSeconds = 2;
constexpr float kReplySeconds = 3;

constexpr LabelSpec kCaption{.size = 36,
                             .outline = {{3, 16, 80, 255}, 2},
                             .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
                             .box = {680, 50},
                             .align = Align::Left};
constexpr LabelSpec kNote{
    .size = 20, .color = {96, 0, 3, 255}, .anchor = Vec2::ANCHOR_TOP_LEFT, .box = {680, 0}, .align = Align::TopLeft};

// One line of the form: a caption with its edit box below. `pageAccPass` builds the page from
// these entries, so the boxes, their spacing and the focus order follow from the list.
struct Field
{
    // Becomes the box's node name, by which `typedText` and `showAccount` find it again; a change
    // here must be made there too.
    std::string_view name;
    std::string_view caption;
    // Also decides the placeholder: an unmasked box shows the current account name, a masked one
    // shows nothing.
    bool masked;
    float placeholderSize;
};

constexpr Field kAccountField{"account", "member_accpwd_newacc", false, 34};
constexpr Field kPasswordFields[] = {{"password", "member_accpwd_newpwd", true, 36},
                                     {"confirmpwd", "member_accpwd_confirmpwd", true, 36}};
constexpr float kFieldStep = 88;
constexpr float kCaptionToBox = 44;

// Asked both when the page is built and when it is sent, so that a password is read only for a
// log-in kind that got the boxes.
bool hasPasswordBoxes()
{
    return MemberState::loginKind == LoginKind::Account;
}

// A box that was not built reads as empty text, so `onButtonSend` can ask for "confirmpwd"
// whatever the log-in kind.
std::string typedText(Node* page, std::string_view name)
{
    auto* box = page->getChildByName<ui::EditBox>(name);
    return box ? box->getText() : std::string();
}

/// The name of a refused text, or empty when what was typed may be sent.
std::string_view refusalOf(const std::optional<std::string>& account, const std::string& password,
                           const std::string& confirmation)
{
    // No value means that no name was typed, and the length rule is skipped. The name is checked
    // first, so its refusal wins when the password is wrong as well.
    if (account && !isNicknameLength(*account))
        return "member_accpwd_accerr1";
    // An empty password means that it stays as it is; the confirmation is then not looked at.
    if (password.empty())
        return {};
    // The length comes before the comparison: "abc" typed twice is refused for its length,
    // "abcdef" with "abcdeg" for the mismatch.
    if (password.size() < kShortestPassword || password.size() > kLongestPassword)
        return "member_accpwd_accerr2";
    return password == confirmation ? std::string_view() : "member_accpwd_accerr3";
}

/// The later of two children of that name counts.
std::string lastChildText(const XmlNode& root, std::string_view name)
{
    // Stays empty when no child has the name, which `onAccountResult` takes as "not changed".
    std::string text;
    for (const XmlNode& child : root.children) {
        if (child.name == name)
            text = child.text;
    }
    return text;
}

} // namespace

// Lays the page out from the top down with a running `y`: captions and boxes first, then the
// notes, each placed under what came before.
void DialogMemberConnect::pageAccPass(Node* page)
{
    std::vector<Field> fields{kAccountField};
    if (hasPasswordBoxes())
        fields.insert(fields.end(), std::begin(kPasswordFields), std::end(kPasswordFields));
    // Each field takes 88 units. With the password boxes the captions stand at 545, 457 and 369
    // and the notes start at 281; with the account alone the notes start at 457.
    float y = 545;
    ui::EditBox* last = nullptr;
    for (int order = 1; const Field& field : fields) {
        addLabel(page, localized(field.caption), kCaption.at({63, y}));
        addSprite(page, atlasMisc, "membereditbg", {.position = {403, y - kCaptionToBox}});
        // The area is given by its lower left corner, so half the height of 44 is taken off to
        // centre the box on its background: for the first field the centre is 501 and the box
        // reaches from 479 to 523.
        last = addEditBox(page, {.area = {173, y - kCaptionToBox - 22, 460, 44},
                                 .fontSize = 34,
                                 .placeholder = field.masked ? std::string() : MemberState::account,
                                 .placeholderSize = field.placeholderSize,
                                 .masked = field.masked,
                                 .name = std::string(field.name),
                                 .focusOrder = order++});
        y -= kFieldStep;
    }
    // The list keeps the order on screen: the notes that go with the password boxes are put in
    // before the closing one.
    std::vector<std::string_view> notes{"member_accpwd_note1", "member_accpwd_note2"};
    if (hasPasswordBoxes())
        notes.insert(notes.end(), {"member_accpwd_note3", "member_accpwd_note4", "member_accpwd_note5"});
    notes.push_back("member_accpwd_note6");
    for (const std::string_view note : notes) {
        Label* label = addLabel(page, localized(note), kNote.at({63, y}));
        // Notes have a fixed width and wrap, so the height is known only once the label exists;
        // the next note starts 4 units below it.
        y -= label->getContentSize().height + 4;
    }
    // `last` is the lowest box by now: the confirmation, or the account name when there are no
    // password boxes. The button's focus order follows the fields: 4 with three of them, 2 with
    // one.
    pressOnReturn(last, addButton(page,
                                  {.atlas = &atlasLocale,
                                   .frames = "btnsend",
                                   .position = {656, 56},
                                   .name = "updateaccpwd",
                                   .focusOrder = static_cast<int>(fields.size()) + 1,
                                   .feedback = false},
                                  [this] { onButtonSend(); }));
}

// Checks what was typed, then locks the page and sends it. `onAccountResult` undoes the lock, so
// nothing may return between setting `busy_` and the request.
void DialogMemberConnect::onButtonSend()
{
    // `busy_` is shared with the character page, so a change of character that is still under way
    // also holds this one back.
    if (busy_)
        return;
    acknowledgeInput();
    // Gone while the panel slides out, when the button can still be pressed.
    Node* page = pageNode(Page::Account);
    if (!page)
        return;
    // Only a name that was typed is checked; blanks alone count as typed.
    const std::string typed = typedText(page, "account");
    // The cleaned name is what gets checked and sent, not the raw text. An empty box gives no
    // value, which `refusalOf` lets through and which is sent as an empty string.
    const std::optional<std::string> account = typed.empty() ? std::nullopt : std::optional(cleanNickname(typed));
    const std::string password = hasPasswordBoxes() ? typedText(page, "password") : std::string();
    if (const std::string_view refusal = refusalOf(account, password, typedText(page, "confirmpwd"));
        !refusal.empty()) {
        App::playSound(SOUNDID::Failure);
        showToast(localized(refusal), kRefusalSeconds, ToastType::Failure);
        return;
    }
    busy_ = true;
    page->getChildByName<CButton>("updateaccpwd")->setEnabled(false);
    App::showSceneLoading();
    HttpData::changeAccount(account.value_or(""), password,
                            replyTo(this, [this](const WebReply& reply) { onAccountResult(reply); }));
}

void DialogMemberConnect::onAccountResult(const WebReply& reply)
{
    // The root is read only after a success. The texts come from the reply and not from the boxes,
    // so what is remembered is what the server confirmed.
    const std::string account = reply.succeeded() ? lastChildText(*reply.root(), "acc") : std::string();
    const std::string password = reply.succeeded() ? lastChildText(*reply.root(), "pw") : std::string();
    // A reply that names neither an account nor a password counts as a failure, even when the
    // request itself succeeded.
    const bool changed = !account.empty() || !password.empty();
    if (changed) {
        RememberedAccounts::changeCredentials(account, password);
        if (!account.empty())
            showAccount(account);
    }
    // The server's own message wins in both cases; the local text fills in when there is none.
    std::string message = reply.msg();
    if (message.empty())
        message = localized(changed ? "member_update_success" : "member_update_error");
    showToast(message, kReplySeconds, changed ? ToastType::Success : ToastType::Failure);

    // The page is looked up again because the panel may have slid out while the request ran. The
    // busy mark and the loading display are cleared either way.
    if (Node* page = pageNode(Page::Account))
        page->getChildByName<CButton>("updateaccpwd")->setEnabled(true);
    busy_ = false;
    App::hideSceneLoading();
}

// Brings the places that show the account name into line after a change: the shared state, the
// scene behind, the information page and the account box. A place that does not exist at the
// moment is passed over.
void DialogMemberConnect::showAccount(const std::string& account)
{
    MemberState::account = account;
    if (BaseScene* scene = getScene()) {
        if (auto* shown = scene->getChildByName<CScrollText>("nicknamescene", true))
            shown->setString(account);
    }
    if (auto* shown = getChildByName<Label>("page1nickname", true))
        shown->setString(account);
    if (Node* page = pageNode(Page::Account)) {
        // Only the placeholder changes, so text still in the box stays and hides it.
        if (auto* box = page->getChildByName<ui::EditBox>("account"))
            box->setPlaceHolder(account);
    }
}
