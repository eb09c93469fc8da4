/*
 * Logs the player in by a code or through a sign-in page in the browser. A code goes to the server
 * first, and once it is accepted the log-in itself follows; a device remembered from an earlier
 * code log-in skips the question. For the browser, a fresh session id goes into the page's
 * address, and a repeating action asks the server about that id until the page has finished. Both
 * ways end in sendLogin. loginKind_ holds the way in use, loginInFlight_ marks a running request,
 * and oauthSession_ decides which poll replies still count.
 */
#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogInput.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Machine.h"
#include "platform/engine/actions/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "scenes/RememberedAccounts.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

#include <fmt/format.h>

using namespace ax;

namespace {

// stopPolling finds the repeating action by this tag, so no other action on the scene may use it.
constexpr int kPollTag = 888;
constexpr float kPollSeconds = 2;
constexpr float kSignInToastSeconds = 6;
constexpr int kUnknownCode = 2;

// Ties a kind of log-in to the setting that holds its page's address and to the profile key under
// which its id is saved.
struct BrowserSignIn
{
    LoginKind kind;
    std::string_view pageSetting;
    const char* profileKey;
};

constexpr BrowserSignIn kBrowserSignIns[] = {
    {LoginKind::Facebook, Configuration::kFacebookSignIn, "SignInFBData1"},
    {LoginKind::Google, Configuration::kGoogleSignIn, "SignInGoogleData1"},
    {LoginKind::Apple, Configuration::kAppleSignIn, "SignInAppleData"},
};

// Null for kinds without a browser page, such as Account, Code and None; both callers then do
// nothing.
const BrowserSignIn* browserSignIn(LoginKind kind)
{
    for (const BrowserSignIn& signIn : kBrowserSignIns) {
        if (signIn.kind == kind)
            return &signIn;
    }
    return nullptr;
}

// Below the code dialog's field: the mobile version's store pages and what the code is for.
struct StoreLink
{
    const char* frame;
    const char* urlKey;
    float x;
};

constexpr StoreLink kStoreLinks[] = {{"moregg", "url_googleplay", 255}, {"moreap", "url_applestore", 587}};
constexpr float kStoreLinkY = -130;
// Between the store buttons and the scene's version line, which it must not cover; in the buttons' place when there are
// none.
constexpr LabelSpec kCodeNote{
    .size = 32, .outline = kBlackOutline, .position = {421, -207}, .box = {1240, 80}, .name = "codenote"};

constexpr Size kWaitLayerSize{1280, 720};
constexpr Vec2 kWaitCancelPlace{640, 100};

} // namespace

void SceneWelcome::onButtonLoginCode()
{
    if (loginKind_ != LoginKind::None || loginInFlight_)
        return;
    stopPolling();
    if (const std::optional<std::string> device = RememberedAccounts::lastCodeLogin()) {
        // Must be set before sending: on failure onLoginFailed takes this mark to reopen the
        // panel, and to forget the remembered log-in if the server answered with a result code.
        autoLogin_ = true;
        loginData1_ = *device;
        loginData2_.clear();
        sendLogin(LoginKind::Code,
                  [](Http::Callback callback) { HttpData::loginCode(getComputerName(), std::move(callback)); });
        return;
    }
    askForLoginCode();
}

void SceneWelcome::askForLoginCode()
{
    auto* dialog = DialogInput::createDialog(this, localized("welcome_logincodeinput"), {});
    dialog->onResult = [this](DialogInput*, DialogResult result, const std::string& code) {
        // The dialog claims nothing while it is open, so another log-in may have begun by the time
        // it is confirmed; the state is checked again here.
        if (result != DialogResult::Confirm || loginKind_ != LoginKind::None || loginInFlight_)
            return;
        loginKind_ = LoginKind::Code;
        loginInFlight_ = true;
        // Makes the reply to an earlier browser sign-in count as out of date.
        oauthSession_.clear();
        App::showSceneLoading();
        HttpData::sendLoginCode(2, code, replyTo(this, [this](const WebReply& reply) { onLoginCodeResult(reply); }));
    };
    dialog->show();
    // A store without an address in this language is not offered: its button would do nothing.
    bool anyStore = false;
    for (const StoreLink& link : kStoreLinks) {
        std::string url = localized(link.urlKey);
        if (url.empty())
            continue;
        anyStore = true;
        addButton(dialog, {.atlas = &atlasLocale, .normal = link.frame, .position = {link.x, kStoreLinkY}},
                  [url = std::move(url)] { openURL(url); });
    }
    // With at least one store button the note stays at y -207; with none it moves up to -130.
    addLabel(dialog, localized("welcome_logincodenote"),
             anyStore ? kCodeNote : kCodeNote.at({kCodeNote.position.x, kStoreLinkY}));
}

// The code only admits the device. When it is accepted, a second request does the log-in, and
// sendLogin sets the in-flight mark again for it.
void SceneWelcome::onLoginCodeResult(const WebReply& reply)
{
    loginInFlight_ = false;
    if (reply.succeeded()) {
        loginData1_ = App::deviceId;
        loginData2_.clear();
        sendLogin(LoginKind::Code,
                  [](Http::Callback callback) { HttpData::loginCode(getComputerName(), std::move(callback)); });
        return;
    }
    // The kind was claimed when the code was sent; unless it is given back, the other log-in
    // buttons would stay blocked.
    loginKind_ = LoginKind::None;
    App::hideSceneLoading();
    std::string message = reply.msg();
    // Used when the server sent no text: result code 2 picks the second error text, any other code
    // the first.
    if (message.empty())
        message = localized(reply.resultCode() == kUnknownCode ? "welcome_logincodeerror2" : "welcome_logincodeerror1");
    DialogMessage::createDialog(this, DialogMessage::kOk, localized("app_name"), message)->show();
}

// Changing the kind while a log-in is in flight would file its password under a kind that is not sealed.
void SceneWelcome::onButtonBrowser(LoginKind kind)
{
    const BrowserSignIn* signIn = browserSignIn(kind);
    // A kind that is merely waiting for its page does not stop a new attempt: the new session id
    // takes its place, and checkOAuth replaces the layer and the timer.
    if (!signIn || loginInFlight_)
        return;
    loginKind_ = kind;
    // Each attempt gets its own id, which the page receives in its address and the polls ask for.
    // Clearing the pending mark lets the new attempt poll even if a request for the old one is
    // still open.
    oauthSession_ = createUuidText();
    oauthPending_ = false;
    openURL(fmt::format("{}?g=1&session={}&l={}&standalone=1", App::getConfig(signIn->pageSetting), oauthSession_,
                        App::language));
    checkOAuth();
    showToast(localized("welcome_loginoauth"), kSignInToastSeconds, ToastType::Success);
}

void SceneWelcome::checkOAuth()
{
    // Removing the earlier timer and layer first means that there is never more than one of each.
    stopPolling();
    removeChildByName("oauth");
    CBlockNode* layer = CBlockNode::create();
    layer->setContentSize(kWaitLayerSize);
    layer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    layer->setPosition(App::designSize.width / 2, App::designSize.height / 2);
    layer->addChild(makePlate(kWaitLayerSize, {0, 0, 0, 128}));
    if (auto* loading = App::createSkeleton("other", "loading")) {
        loading->setPosition(kWaitLayerSize.width / 2, kWaitLayerSize.height / 2);
        loading->setAnimation(0, "Loading", true);
        layer->addChild(loading);
    }
    addSceneButton(layer,
                   {.atlas = &atlasLocale,
                    .frames = "btncancel",
                    .position = kWaitCancelPlace,
                    .name = "oauthcancel",
                    .focusOrder = 1,
                    .pause = 2},
                   [this] { onOAuthCancel(); });
    // The wait covers the whole scene, and the keys too: the scene's way out ends the wait instead.
    layer->addChild(KeyBlock::closedBy([this] { onOAuthCancel(); }, isLeavingKey));
    // The highest order keeps the layer above everything else in the scene, and the name lets
    // onOAuthCancel find it.
    addChild(layer, std::numeric_limits<int>::max(), "oauth");
    openOver(*layer, kOpeningSeconds);

    // The delay comes before the call, so the first question goes out 2 seconds after the page is
    // opened, not at once.
    Action* poll = RepeatForever::create(
        Sequence::create(DelayTime::create(kPollSeconds), CallFunc::create([this] { onOAuthPoll(); })));
    poll->setTag(kPollTag);
    runAction(poll);
}

void SceneWelcome::onOAuthPoll()
{
    if (oauthSession_.empty()) {
        stopPolling();
        return;
    }
    // One question at a time: if a reply takes 5 seconds, the two ticks in between send nothing.
    if (oauthPending_)
        return;
    oauthPending_ = true;
    // The session is copied into the callback, because the member may hold another id, or none,
    // when the reply arrives.
    HttpData::checkOAuth(oauthSession_, replyTo(this, [this, session = oauthSession_](const WebReply& reply) {
                             onOAuthResult(session, reply);
                         }));
}

// A reply to an earlier sign-in, or to one that was cancelled, is not the player's present wish.
void SceneWelcome::onOAuthResult(const std::string& session, const WebReply& reply)
{
    if (session != oauthSession_)
        return;
    // Cleared before the state is looked at, so that a failed or unfinished answer lets the next
    // tick ask again.
    oauthPending_ = false;
    const XmlNode* root = reply.succeeded() ? reply.root() : nullptr;
    const auto childText = [root](std::string_view name) {
        const XmlNode* child = root ? root->child(name) : nullptr;
        return child ? child->text : std::string();
    };
    // Until the state is 1 the page is not finished, and the timer goes on.
    if (!root || XmlHandler::toInt(childText("state")) != 1)
        return;
    // Only a code of 0 says that the page gave no identity; a reply without one still carries it.
    const int code = root->child("code") ? XmlHandler::toInt(childText("code")) : -1;
    // From here the answer is taken; an empty session keeps a further reply from starting a second
    // log-in.
    oauthSession_.clear();
    stopPolling();
    if (code == 0)
        return;
    oauthPending_ = true;
    sendBrowserLogin(childText("id"), childText("email"));
}

void SceneWelcome::sendBrowserLogin(const std::string& id, const std::string& mail)
{
    const BrowserSignIn* signIn = browserSignIn(loginKind_);
    if (!signIn)
        return;
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    // The Facebook id is joined with the app's id: "12" and an app id of "34" give "12_34".
    loginData1_ = loginKind_ == LoginKind::Facebook
                      ? fmt::format("{}_{}", id, App::getConfig(Configuration::kFacebookAppId))
                      : id;
    // Only Google's log-in sends the mail address; for the others the second value is emptied, so
    // nothing from an earlier attempt is stored with it.
    loginData2_ = loginKind_ == LoginKind::Google ? mail : std::string();
    profile.setString(signIn->profileKey, loginData1_);
    if (loginKind_ == LoginKind::Google)
        profile.setString("SignInGoogleData2", loginData2_);
    sendLogin(loginKind_, [this](Http::Callback callback) {
        switch (loginKind_) {
        case LoginKind::Facebook:
            HttpData::loginFacebook(loginData1_, {}, std::move(callback));
            break;
        case LoginKind::Google:
            HttpData::loginGoogle(loginData1_, loginData2_, std::move(callback));
            break;
        // Only Apple can arrive here, since browserSignIn has already turned away every kind
        // outside its table.
        default:
            HttpData::loginApple(loginData1_, std::move(callback));
            break;
        }
    });
}

// Unless a log-in is in flight, the player may then log in by account or by code.
void SceneWelcome::onOAuthCancel()
{
    stopPolling();
    oauthPending_ = false;
    oauthSession_.clear();
    removeChildByName("oauth");
    if (!loginInFlight_)
        loginKind_ = LoginKind::None;
}

// Ends only the timer; the session, the pending mark and the layer are left to the caller.
void SceneWelcome::stopPolling()
{
    stopActionByTag(kPollTag);
}
