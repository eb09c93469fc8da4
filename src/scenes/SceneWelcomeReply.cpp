#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "foundation/Language.h"
#include "scenes/LoginReply.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SceneSelectConnect.h"

namespace {

/// The server has refused the account's password.
constexpr int kWrongPassword = 1001;
constexpr float kToastSeconds = 3;

} // namespace

void SceneWelcome::sendLogin(LoginKind kind, const std::function<void(Http::Callback)>& send)
{
    loginKind_ = kind;
    loginInFlight_ = true;
    App::showSceneLoading();
    // The body is read twice, for the member and for the remote settings, so the raw reply is kept.
    send([self = ax::RefPtr(this)](bool answered, std::string_view body) {
        self->loginInFlight_ = false;
        const WebReply reply(answered, body);
        // Here that only clears the mark, so that the next log-in starts without it.
        leaveIfSessionLost();
        if (reply.succeeded() && readLoginReply(body))
            self->onLoginResult();
        else
            self->onLoginFailed(reply);
    });
}

void SceneWelcome::onLoginResult()
{
    RememberedAccounts::storeLogin({.kind = loginKind_, .data1 = loginData1_, .data2 = loginData2_},
                                   MemberState::account);
    MemberState::loginKind = loginKind_;
    App::logoTapCount = 0;
    // The loading animation stays up for the online menu to hide.
    switchScene(this, SceneSelectConnect::create());
}

void SceneWelcome::onLoginFailed(const WebReply& reply)
{
    if (loginKind_ == LoginKind::Account && reply.resultCode() == kWrongPassword)
        RememberedAccounts::forget(loginData1_);
    loginKind_ = LoginKind::None;
    MemberState::loginKind = LoginKind::None;
    showToast(reply.msg().empty() ? localized("welcome_login_error2") : reply.msg(), kToastSeconds, ToastType::Failure);
    if (std::exchange(autoLogin_, false)) {
        loginData1_.clear();
        loginData2_.clear();
        // Only a server that answered has refused the code log-in; without network it is tried again next time.
        if (reply.resultCode() != 0)
            RememberedAccounts::forgetLastLogin();
        onButtonOnline();
    }
    App::hideSceneLoading();
}
