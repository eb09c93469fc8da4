#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "assets/Global.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"

using namespace ax;

namespace {

constexpr std::string_view kAgreementKey = "UserAgreement";
constexpr const char* kSayLines[] = {"saydialog_1", "saydialog_2", "saydialog_3"};

constexpr Vec2 kLogoPlace{366, 459};
constexpr LabelSpec kVersionLine{.size = 30,
                                 .color = {246, 240, 223, 200},
                                 .outline = {{30, 27, 26, 200}, 2},
                                 .position = {440, 5},
                                 .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
                                 .align = Align::Left,
                                 .name = "version"};
constexpr float kItalicSkew = 12;
constexpr float kExitFadeSeconds = 1;

// The steps, in their order; a step that opens something says so, and its dialog's result runs the next one.
enum Step { kTerms = 1, kUpdateNotice, kInstallNotice, kUnused, kPanel, kFeaturedPage, kDone };

ProfileSqlite& profile()
{
    return *ProfileSqlite::getInstance();
}

} // namespace

SceneWelcome* SceneWelcome::create()
{
    auto* scene = autoreleased(new SceneWelcome);
    return scene->init() ? scene : nullptr;
}

SceneWelcome::SceneWelcome() : BaseScene(SceneId::Welcome)
{
    noticeBusy = true;
}

bool SceneWelcome::init()
{
    if (!BaseScene::init())
        return false;
    endOnlineSession();
    if (App::sayLines.empty()) {
        for (const char* key : kSayLines)
            App::sayLines.push_back(localized(key));
    }
    Global::createWallpaper(this, false);
    addLogo();
    addVersionLine();
    addSceneButton(this,
                   {.frames = "btnmenu",
                    .position = App::visibleOrigin + Vec2{75, 72},
                    .name = "setting",
                    .focusOrder = 3,
                    .pause = 2},
                   [this] { onButtonSetting(); });
    if (RemoteSettings::showMore) {
        addSceneButton(this,
                       {.atlas = &atlasLocale,
                        .normal = "morezel",
                        .position = App::visibleOrigin + Vec2{115, 666},
                        .focusOrder = 4,
                        .pause = 2},
                       [] { openURL(localized("url_home")); });
    }
    return true;
}

void SceneWelcome::endOnlineSession()
{
    if (MemberState::userId.toInt64() > 0)
        HttpData::logout();
    MemberState::userId = 0;
    MemberState::account.clear();
    MemberState::points = 0;
    MemberState::loginKey.clear();
    MemberState::loginKind = LoginKind::None;
    MemberState::sessionLost = false;
    OnlineState::offlineMode = false;
    OnlineState::serverUserId = 0;
    OnlineState::mustLeaveServer = false;
    OnlineState::returnedFromTable = false;
    OnlineState::serverName.clear();
    if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr))
        network->close();
}

void SceneWelcome::addLogo()
{
    addPlaced(this, App::createSprite("other", "logo"), {.position = kLogoPlace, .name = "logo"});
}

void SceneWelcome::addVersionLine()
{
    addLabel(this, localized("welcome_version", App::versionText, TableValues::debugMode ? "b" : ""),
             kVersionLine.at(App::visibleOrigin + kVersionLine.position));
}

void SceneWelcome::onCreate()
{
    BaseScene::onCreate();
    stepByStepEvent();
    App::hideSceneLoading();
    App::createLinkButton(this);
    storeOfflineUpdates();
    addUpdateButton();
}

// Only a fresh broadcast lists these, so a start without network does not write them again.
void SceneWelcome::storeOfflineUpdates()
{
    for (const OfflineUpdateItem& item : RemoteSettings::offlineUpdates)
        profile().setInt64(item.key, item.value);
    RemoteSettings::offlineUpdates.clear();
}

void SceneWelcome::addUpdateButton()
{
    if (!RemoteSettings::update.present)
        return;
    CButton* button = addSceneButton(this,
                                     {.normal = "speedb",
                                      .position = {118, RemoteSettings::showMore ? 590.f : 690.f},
                                      .scale = 0.853f,
                                      .name = "update",
                                      .focusOrder = 5,
                                      .pause = 2},
                                     [] { App::openUpdatePage(); });
    addCaption(button, localized("txt_update"), {.size = 38, .outline = kBlackOutline});
}

void SceneWelcome::stepByStepEvent()
{
    while (step_ < kDone) {
        if (runStep(++step_))
            return;
    }
    noticeBusy = false;
    postEventMessage({.code = EventCode::ShowNextMessage});
}

// True when the step has opened something whose end runs the next one.
bool SceneWelcome::runStep(int number)
{
    switch (number) {
    case kUpdateNotice:
        return showUpdateNotice();
    case kPanel:
        onButtonOnline();
        return false;
    default:
        // The terms, the web-view notice and the featured page come with the web view.
        return false;
    }
}

bool SceneWelcome::showUpdateNotice()
{
    const UpdateOffer& update = RemoteSettings::update;
    if (!update.present || update.message.empty())
        return false;
    const uint8_t buttons = update.forced ? DialogMessage::kOk : DialogMessage::kOk | DialogMessage::kCancel;
    auto* dialog = DialogMessage::createDialog(this, buttons, localized("app_name"), update.message);
    dialog->onResult = [this](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            App::openUpdatePage();
        stepByStepEvent();
    };
    dialog->show();
    return true;
}

bool SceneWelcome::checkUpdate()
{
    const UpdateOffer& update = RemoteSettings::update;
    if (!update.present || !update.forced)
        return true;
    auto* dialog = DialogMessage::createDialog(this, DialogMessage::kOk, localized("app_name"),
                                               update.message.empty() ? localized("txt_update") : update.message);
    dialog->onResult = [this](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            App::openUpdatePage();
        stepByStepEvent();
    };
    dialog->show();
    return false;
}

// Terms that have not been accepted keep the panel closed; they are shown and accepted in the terms dialog.
bool SceneWelcome::checkAgreement()
{
    return profile().getBool(kAgreementKey);
}

void SceneWelcome::exitApp()
{
    auto* dialog = DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel, localized("app_name"),
                                               localized("txt_exitappmsg"));
    dialog->onResult = [this](DialogMessage*, DialogResult result) {
        if (result != DialogResult::Confirm)
            return;
        App::playMusic(false);
        CBlockNode* curtain = CBlockNode::create();
        const Size visible = Director::getInstance()->getVisibleSize();
        curtain->addChild(makePlate(visible, Color4B::BLACK));
        curtain->setPosition({(App::designSize.width - visible.width) / 2, 0});
        curtain->setCascadeOpacityEnabled(true);
        curtain->setOpacity(0);
        addChild(curtain, std::numeric_limits<int>::max(), "exitcurtain");
        curtain->runAction(Sequence::create(FadeIn::create(kExitFadeSeconds),
                                            CallFunc::create([] { Director::getInstance()->end(); })));
    };
    dialog->show();
}

bool SceneWelcome::onKeyboard(KeyAction action, KeyCode key)
{
    if (BaseScene::onKeyboard(action, key))
        return true;
    if (isLeavingKey(key) && !hasDialog())
        exitApp();
    return false;
}

bool SceneWelcome::onTouch(TouchPhase phase, const Vec2& location)
{
    Node* logo = getChildByName("logo");
    if (phase != TouchPhase::Began || !logo || !logo->getBoundingBox().containsPoint(location))
        return false;
    ++App::logoTapCount;
    if (Node* version = getChildByName("version"); version && App::diagnosticsUnlocked())
        version->setSkewX(kItalicSkew);
    return false;
}
