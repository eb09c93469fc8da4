// A member whose account name the server made up (it begins with "%"), or who has none, is asked for one on each
// entry into the online menu until the server has taken one.

#include "scenes/SceneSelectConnect.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogInput.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/NicknameRule.h"
#include "net/HttpData.h"
#include "platform/engine/base/RandomHelper.h"
#include "scenes/RememberedAccounts.h"
#include "widgets/CScrollText.h"

namespace {

constexpr std::string_view kPrefixes[] = {"zel", "Go", "Mj", "Win"};
constexpr int64_t kSuffixRange = 10'000'000;
constexpr float kRefusalSeconds = 2;
constexpr float kReplySeconds = 3;

bool needsAccountName()
{
    return MemberState::account.empty() || MemberState::account.starts_with('%');
}

/// A prefix and up to seven digits of the clock.
std::string proposedAccountName()
{
    const uint32_t draw = ax::RandomHelper::getEngine()();
    return std::string(kPrefixes[(draw >> 1) & 3]) + std::to_string(Function::clockMillis() % kSuffixRange);
}

} // namespace

void SceneSelectConnect::askForAccountName()
{
    if (!needsAccountName())
        return;
    auto* dialog = DialogInput::createDialog(this, localized("title_nickname"), proposedAccountName());
    dialog->onResult = [this](DialogInput*, DialogResult result, const std::string& typed) {
        if (result == DialogResult::Confirm)
            sendAccountName(typed);
    };
    dialog->show();
}

void SceneSelectConnect::sendAccountName(const std::string& typed)
{
    const std::string account = replaceReservedCharacters(typed);
    if (!isNicknameLength(account)) {
        App::playSound(SOUNDID::Failure);
        showToast(localized("member_accpwd_accerr1"), kRefusalSeconds, ToastType::Failure);
        return;
    }
    App::showSceneLoading();
    HttpData::changeAccount(account, {}, replyTo(this, [this](const WebReply& reply) { onAccountNameResult(reply); }));
}

void SceneSelectConnect::onAccountNameResult(const WebReply& reply)
{
    const XmlNode* taken = reply.succeeded() ? reply.root()->child("acc") : nullptr;
    const bool renamed = taken && !taken->text.empty();
    if (renamed) {
        // The name that the log-in scene remembers is the made-up one without its "%".
        const std::string& old = MemberState::account;
        RememberedAccounts::renameAccount(old.starts_with('%') ? old.substr(1) : old, taken->text);
        MemberState::account = taken->text;
        if (auto* shown = getChildByName<CScrollText>("nicknamescene", true))
            shown->setString(MemberState::account);
    }
    std::string message = reply.msg();
    if (message.empty())
        message = localized(renamed ? "member_update_success" : "member_update_error");
    showToast(message, kReplySeconds, renamed ? ToastType::Success : ToastType::Failure);
    App::hideSceneLoading();
}
