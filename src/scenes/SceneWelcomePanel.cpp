/*
 * Opens the log-in panel of the welcome scene and runs what its buttons and text boxes do.
 * onButtonOnline moves the logo aside, adds the characters and slides the panel in; from then on
 * the panel and its parts are found by name, so the names in the tables are part of the logic.
 * Account log-in copies the boxes into loginData1_ and loginData2_ and passes on to sendLogin,
 * while registration and the list of remembered accounts only fill the boxes. loginKind_ guards
 * the entry points: while it is not None, a log-in or browser sign-in is under way.
 */
#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "app/WebReply.h"
#include "assets/SpineRole.h"
#include "foundation/Clipping.h"
#include "foundation/Language.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "foundation/core/Random.h"
#include "foundation/core/Text.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "scenes/RememberedAccounts.h"
#include "scenes/SideMenu.h"
#include "widgets/Buttons.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/EditBoxes.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr Vec2 kLogoAside{330, 130};
constexpr float kLogoAsideScale = 0.9f;
constexpr Vec2 kPanelStart{1280, 4};
// Equal to the width of the panel's picture: starting at x 1280 and moving left by 476, the panel
// comes to rest at x 804.
constexpr float kPanelSlide = 476;
constexpr float kRegisterPauseSeconds = 60;
constexpr float kToastSeconds = 3;
// Limits the account box as well as the password box.
constexpr int kPasswordLength = 14;

/// One of the characters that stand behind the logo once the panel is open; x is from the middle of the logo.
struct WelcomeRole
{
    int roleId;
    int zOrder;
    float rotation;
    float scale;
    float x;
    float y;
    const char* animation;
};

// The order of the rows counts: welcomeRoleIds replaces the ids by position, and the position also
// sets the node's name and the delay before the character appears.
constexpr WelcomeRole kRoles[] = {
    {1, 3, 0, 1.0f, 0, 40, "Happy"},      {2, 2, -18, 0.8f, -130, 70, "Happy"}, {3, 1, 18, 0.8f, 130, 70, "Happy"},
    {4, -1, -8, 0.8f, -80, 180, "Pride"}, {2, -1, 8, 0.8f, 80, 180, "Pride"},
};
/// Our characters are drawn for the stage, so here they stand at this part of the size that the table gives.
constexpr float kRoleSize = 0.55f;
// 0.3 * 0.55 = 0.165, the scale from which every character grows.
constexpr float kRoleStartScale = 0.3f * kRoleSize;
constexpr float kRoleDelayStep = 0.1f;
constexpr float kRoleShowSeconds = 0.5f;

// The panel's buttons, on its 476 x 712 picture.
struct PanelButton
{
    ButtonSpec spec;
    // Feature{} means that the button depends on no feature and is always enabled; any other value
    // is looked up with App::isEnabled when the panel is built.
    Feature feature;
};

// The rows run parallel to the actions array in addPanelButtons, so a row that is added, removed
// or moved here needs the same change there.
const PanelButton kPanelButtons[] = {
    {{.atlas = &atlasLocale, .frames = "btnnew", .position = {120, 420}, .name = "register", .focusOrder = 2},
     Feature::Registration},
    // A forgotten password is a matter for customer service.
    {{.atlas = &atlasLocale, .frames = "btnforget", .position = {238, 311}, .name = "forget", .focusOrder = 3},
     Feature{}},
    {{.atlas = &atlasLocale, .frames = "btnlogin", .position = {356, 420}, .name = "loginacc", .focusOrder = 4},
     Feature::AccountLogin},
    {{.frames = "spinner", .position = {384, 593}, .name = "otheraccount", .focusOrder = 11}, Feature{}},
};

// In the clipped row, 420 x 120.
const PanelButton kSignInButtons[] = {
    {{.normal = "loginap", .position = {60, 60}, .scale = 0.8f, .focusOrder = 5}, Feature::AppleLogin},
    {{.normal = "loginfb", .position = {160, 60}, .scale = 0.8f, .focusOrder = 6}, Feature::FacebookLogin},
    {{.normal = "logingg", .position = {260, 60}, .scale = 0.8f, .focusOrder = 7}, Feature::GoogleLogin},
    {{.normal = "loginlc", .position = {360, 60}, .scale = 0.8f, .focusOrder = 10}, Feature::CodeLogin},
};
// The row spans x 28 to 448, which leaves 28 on both sides of the 476 wide panel. Its buttons
// stand 100 apart, from 60 to 360.
constexpr Rect kSignInRow{28, 78, 420, 120};

// The two boxes share their left edge; the account's leaves room for the list of remembered accounts, whose button
// ends where the password box does.
constexpr EditBoxSpec kAccountBox{.area = {56, 567, 284, 52},
                                  .background = "inputbox2",
                                  .fontSize = 36,
                                  .align = TextHAlignment::CENTER,
                                  .placeholderSize = 40,
                                  .maxLength = kPasswordLength,
                                  .name = "account",
                                  .focusOrder = 12};
constexpr EditBoxSpec kPasswordBox{.area = {56, 497, 364, 52},
                                   .background = "inputbox2",
                                   .fontSize = 36,
                                   .align = TextHAlignment::CENTER,
                                   .placeholderSize = 40,
                                   .masked = true,
                                   .maxLength = kPasswordLength,
                                   .name = "password",
                                   .focusOrder = 13};

// Gives null while the panel is not open or when the named child is not an edit box, so callers
// must check the result.
ui::EditBox* box(const Node* scene, std::string_view name)
{
    const Node* panel = scene->getChildByName("panel");
    return panel ? dynamic_cast<ui::EditBox*>(panel->getChildByName(name)) : nullptr;
}

std::string boxText(const Node* scene, std::string_view name)
{
    const ui::EditBox* found = box(scene, name);
    return found ? found->getText() : std::string();
}

// Starts from the ids in kRoles and overwrites them one by one from the remote list. With "7,8"
// the result is 7, 8, 3, 4, 2: places that the list does not reach keep their own id, and parts
// after the fifth are ignored. The result therefore has exactly one id for each row, which
// addRoles relies on when it indexes both together.
std::vector<int> welcomeRoleIds()
{
    std::vector<int> ids;
    for (const WelcomeRole& role : kRoles)
        ids.push_back(role.roleId);
    size_t index = 0;
    for (const std::string& part : splitString(RemoteSettings::welcomeRoles, ",")) {
        if (index < ids.size())
            ids[index] = textToInt(part);
        ++index;
    }
    return ids;
}

} // namespace

// Runs for the button and also from onLoginFailed after an automatic log-in. That caller sets
// loginKind_ to None first, as the guard here would otherwise return at once and no panel would
// open.
void SceneWelcome::onButtonOnline()
{
    if (loginKind_ != LoginKind::None || !checkUpdate() || !checkAgreement())
        return;
    App::playSound(SOUNDID::Click);
    clearFocus();
    // Data left by a failed attempt must not be taken for the player's next one.
    loginData1_.clear();
    loginData2_.clear();
    autoLogin_ = false;
    loginKind_ = LoginKind::None;
    App::playMusic(App::musicOn);
    // After a failed automatic log-in the panel that is there is used again, so that no second one covers it.
    if (getChildByName("panel"))
        return;
    if (Node* logo = getChildByName("logo")) {
        logo->runAction(Spawn::create(ScaleTo::create(kSlideSeconds, kLogoAsideScale),
                                      EaseSineOut::create(MoveTo::create(kSlideSeconds, kLogoAside))));
        addRoles(logo);
    }
    if (Node* icon = getChildByName("myicon"))
        icon->setVisible(false);
    addPanel();
}

// Hangs the characters on the backdrop, not on the logo itself, so they follow the logo while it
// moves and shrinks.
void SceneWelcome::addRoles(Node* logo)
{
    // The characters stand on the sign, in front of an arch that rises behind it.
    const Size sign = logo->getContentSize();
    Node* backdrop = addSprite(logo, atlasMisc, "wlogobg",
                               {.position = {sign.width / 2, sign.height - 40},
                                .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM,
                                .name = "role",
                                .z = -1});
    const std::vector<int> ids = welcomeRoleIds();
    for (size_t index = 0; index < std::size(kRoles); ++index) {
        const WelcomeRole& look = kRoles[index];
        SpineRole* role = SpineRole::create(App::normalizeRoleId(ids[index]));
        // A character that cannot be created leaves a gap; the others keep the place, name and
        // delay of their own row.
        if (!role)
            continue;
        // About half of the characters show the row's animation, the others stand in "Normal"; the
        // choice is made anew for each one.
        role->playAnimation(randomNonNegative() % 2 == 1 ? look.animation : "Normal", true);
        role->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        role->setScale(kRoleStartScale);
        role->setRotation(look.rotation);
        role->setPosition({backdrop->getContentSize().width / 2 + look.x, look.y});
        role->setName(std::to_string(index + 1));
        role->setOpacity(0);
        backdrop->addChild(role, look.zOrder);
        // Each character waits 0.1 seconds longer than the one before it, then fades in and grows
        // together. The third row, for example, starts after 0.3 seconds and grows from 0.165 to
        // 0.8 * 0.55 = 0.44.
        role->runAction(Sequence::create(
            DelayTime::create(kRoleDelayStep * static_cast<float>(index + 1)),
            Spawn::create(FadeIn::create(kRoleShowSeconds), ElasticEase<easing::elasticOut>::create(ScaleTo::create(
                                                                kRoleShowSeconds, look.scale * kRoleSize)))));
    }
}

// The buttons must be added before the boxes, because addPanelBoxes looks up the "loginacc" button
// to tie the Enter key to it.
void SceneWelcome::addPanel()
{
    Sprite* panel = App::createSprite("other", "panel");
    addPlaced(this, panel, {.position = kPanelStart, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "panel", .z = 1});
    panel->runAction(EaseSineOut::create(MoveBy::create(kSlideSeconds, {-kPanelSlide, 0})));
    addSprite(panel, atlasLocale, "titlelogin", {.position = {238, 670}});
    addSprite(panel, atlasLocale, "titleother", {.position = {238, 238}});
    addPanelButtons(panel);
    addPanelBoxes(panel);
}

void SceneWelcome::addPanelButtons(Node* panel)
{
    const auto addOne = [](Node* parent, const PanelButton& button, ClickAction action) {
        // The table is constant and shared, so the pause is set on a copy.
        ButtonSpec spec = button.spec;
        spec.pause = 2;
        CButton* made = addSceneButton(parent, spec, std::move(action));
        // A button whose feature is off stays visible in its place but cannot be pressed.
        made->setEnabled(button.feature == Feature{} || App::isEnabled(button.feature));
    };
    using Action = void (SceneWelcome::*)();
    // Entry n serves row n of kPanelButtons. The size comes from the table, so a row without a
    // method here would compile and leave a null pointer to be called on the click.
    const Action actions[std::size(kPanelButtons)] = {&SceneWelcome::onButtonRegister, &SceneWelcome::onButtonForgotten,
                                                      &SceneWelcome::onButtonLoginAccount,
                                                      &SceneWelcome::onButtonOtherAccount};
    for (size_t index = 0; index < std::size(kPanelButtons); ++index)
        addOne(panel, kPanelButtons[index], [this, action = actions[index]] { (this->*action)(); });

    // The row has its own coordinates: a sign-in button at {60, 60} appears at {88, 138} on the
    // panel.
    ClippingNode* row = createClippingRect(kSignInRow.size);
    addPlaced(panel, row, {.position = kSignInRow.origin, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "signin"});
    row->addChild(makePlate(kSignInRow.size, {0, 0, 0, 51}, 16));
    // The code is the last of the row, after the browser's three.
    constexpr LoginKind browserKinds[] = {LoginKind::Apple, LoginKind::Facebook, LoginKind::Google};
    // Kind n belongs to button n, so this list must keep the order of the first three rows of
    // kSignInButtons. The row after them, found by the size of this list, is the log-in by code.
    for (size_t index = 0; index < std::size(browserKinds); ++index)
        addOne(row, kSignInButtons[index], [this, kind = browserKinds[index]] { onButtonBrowser(kind); });
    addOne(row, kSignInButtons[std::size(browserKinds)], [this] { onButtonLoginCode(); });
}

void SceneWelcome::onButtonForgotten()
{
    clearFocus();
    // There is no menu page here, hence the null. The service id has no case in onMenu's own
    // switch, so it depends on the helpers that are called before it.
    onMenu(nullptr, kMenuService);
}

void SceneWelcome::addPanelBoxes(Node* panel)
{
    // The remembered log-in fills both boxes in advance; the hints show where a text is empty.
    const LoginTips tips = RememberedAccounts::tips();
    EditBoxSpec account = kAccountBox;
    const std::string accountHint = localized("welcome_account");
    account.placeholder = accountHint;
    account.text = tips.nickname;
    addEditBox(panel, account);

    EditBoxSpec password = kPasswordBox;
    // For a log-in kind above Account the hint of the password box names that kind instead of
    // asking for a password: a kind with the value 3 would use the text "welcome_logintype3".
    const std::string passwordHint = tips.kind > LoginKind::Account
                                         ? localized(fmt::format("welcome_logintype{}", static_cast<int>(tips.kind)))
                                         : localized("welcome_password");
    password.placeholder = passwordHint;
    password.text = tips.password;
    // Enter in the last box logs in, as the log-in button does.
    pressOnReturn(addEditBox(panel, password), panel->getChildByName<ui::Widget>("loginacc"));
}

void SceneWelcome::onButtonLoginAccount()
{
    if (loginKind_ != LoginKind::None)
        return;
    // The texts are kept in members because they are needed again after the reply: onLoginResult
    // stores them, and onLoginFailed uses the account name to forget a refused password.
    loginData1_ = boxText(this, "account");
    loginData2_ = boxText(this, "password");
    if (loginData1_.empty() || loginData2_.empty()) {
        showToast(localized("welcome_login_error1"), kToastSeconds, ToastType::Failure);
        return;
    }
    // With the session empty, a late reply to a browser sign-in no longer matches in onOAuthResult
    // and is dropped.
    stopPolling();
    oauthSession_.clear();
    sendLogin(LoginKind::Account, [this](Http::Callback callback) {
        HttpData::loginAccount(loginData1_, loginData2_, std::move(callback));
    });
}

void SceneWelcome::onButtonRegister()
{
    // The button stays off from the request until after the reply, so a second press cannot ask
    // for another account meanwhile.
    if (CButton* button = registerButton())
        button->setEnabled(false);
    App::showSceneLoading();
    HttpData::registerAccount(replyTo(this, [this](const WebReply& reply) { onRegisterResult(reply); }));
}

void SceneWelcome::onRegisterResult(const WebReply& reply)
{
    App::hideSceneLoading();
    // The reply's tree is read only after success. Both elements must be there and hold text, or
    // the registration counts as failed even though the server answered.
    const XmlNode* account = reply.succeeded() ? reply.root()->child("acc") : nullptr;
    const XmlNode* password = reply.succeeded() ? reply.root()->child("pw") : nullptr;
    if (account && password && !account->text.empty() && !password->text.empty()) {
        RememberedAccounts::remember(account->text, password->text);
        // The new password is shown readable, so that the player can note it.
        fillBoxes(account->text, password->text, true);
        showToast(localized("welcome_register_success"), kToastSeconds, ToastType::Success);
    } else {
        // The server's own message comes before the general one.
        showToast(reply.msg().empty() ? localized("welcome_register_failed") : reply.msg(), kToastSeconds,
                  ToastType::Failure);
    }
    // The wait of 60 seconds follows a failure as well as a success. The feature is asked for
    // again, as its state may differ from when the panel was built.
    if (CButton* button = registerButton())
        button->setEnabledDelayed(App::isEnabled(Feature::Registration), kRegisterPauseSeconds);
}

CButton* SceneWelcome::registerButton() const
{
    const Node* panel = getChildByName("panel");
    return panel ? dynamic_cast<CButton*>(panel->getChildByName("register")) : nullptr;
}

// The mask is set on every call, so choosing a remembered account hides the password again after a
// registration had shown it. Boxes that do not exist are passed over.
void SceneWelcome::fillBoxes(const std::string& account, const std::string& password, bool readable)
{
    if (ui::EditBox* found = box(this, "account"))
        found->setText(account);
    if (ui::EditBox* found = box(this, "password")) {
        found->setMasked(!readable);
        found->setText(password);
    }
}

void SceneWelcome::onButtonOtherAccount()
{
    std::vector<std::string> rows;
    ValueVector numbers;
    int number = 0;
    for (const AccountHistoryEntry& entry : RememberedAccounts::list()) {
        ++number;
        // A time of 0 stands for an account with no log-in on record, and gets a text instead of a
        // date.
        const std::string time = entry.lastLogin != 0 ? Function::formatTime("%Y-%m-%d %H:%M", entry.lastLogin)
                                                      : localized("welcome_history_nologin");
        rows.push_back(localized("welcome_history_list", entry.account, time));
        // The values count from 1, while onAccountChosen uses the index it is given as a position
        // counted from 0; the two must not be mixed up.
        numbers.emplace_back(number);
    }
    CSpinnerEx* list = CSpinnerEx::create(kGameFont, true);
    list->setName("history");
    list->setItemsWithValues(rows, numbers);
    setListBar(*list, localized("welcome_history_account"), 32);
    list->setRowFontSize(25);
    list->setListSize(App::designSize.width, 360);
    list->onSelected = [this](CSpinnerEx* chosen, int index) { onAccountChosen(chosen, index); };
    addChild(list, 1);
    list->show();
}

void SceneWelcome::onAccountChosen(CSpinnerEx* /*list*/, int index)
{
    // The list is read again instead of being kept from the time it was shown, so the index is
    // right only if the order has not changed since. The check covers a negative index and a list
    // that has become shorter.
    const std::vector<AccountHistoryEntry> history = RememberedAccounts::list();
    if (index < 0 || index >= static_cast<int>(history.size()))
        return;
    const AccountHistoryEntry& entry = history[static_cast<size_t>(index)];
    fillBoxes(entry.account, entry.password, false);
}
