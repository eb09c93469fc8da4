#include "scenes/SceneWelcome.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "assets/Global.h"
#include "dialogs/DialogAgreement.h"
#include "dialogs/DialogEdgeInstall.h"
#include "dialogs/DialogMessage.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"
#include "scenes/KOL.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/pictures/CDownloadSprite.h"

using namespace ax;
using ax::ui::WebView;

namespace {

constexpr std::string_view kAgreementKey = "UserAgreement";
constexpr std::string_view kInstallNoticeKey = "EdgeNotice";
/// The notice of the web pages' package comes at most this many times over the life of a profile.
constexpr int kInstallNoticeTimes = 4;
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
constexpr Vec2 kInstallPlace{80, 180};
constexpr float kInstallLightTurnSeconds = 40;
constexpr Vec2 kMyIconPlace{1270, 680};
constexpr Vec2 kFeaturedIconPlace{70, 500};
constexpr Size kIconSize{120, 120};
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
    addInstallButton();
    return true;
}

// Without the package for web pages, a shaking button in a turning glow says what to install.
void SceneWelcome::addInstallButton()
{
    if (WebView::checkWebView2Runtime())
        return;
    Node* install = Node::create();
    install->setName("edge");
    install->setPosition(kInstallPlace);
    addChild(install);
    Sprite* light = App::createSprite("other", "light");
    light->setScale(0.8f);
    light->runAction(RepeatForever::create(RotateBy::create(kInstallLightTurnSeconds, 360)));
    install->addChild(light);
    CButton* button = addSceneButton(install, {.normal = "edge", .scale = 0.7f, .focusOrder = 5, .pause = 2},
                                     [this] { DialogEdgeInstall::openFor(this); });
    DialogEdgeInstall::wiggle(button);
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

// A fresh broadcast and a log-in reply list these; a broadcast read from the cache does not, so a start without
// network does not write old corrections again.
void SceneWelcome::storeOfflineUpdates()
{
    for (const OfflineUpdateItem& item : RemoteSettings::offlineUpdates) {
        // A correction of the offline record never moves where the game connects.
        if (Configuration::isAddressKey(item.key))
            ax::logWarning("offline-record correction of {} passed over: it names an address", item.key);
        else
            profile().setInt64(item.key, item.value);
    }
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
    case kTerms:
        if (profile().getBool(kAgreementKey))
            return false;
        openTerms([this] { stepByStepEvent(); });
        return true;
    case kUpdateNotice:
        return showUpdateNotice();
    case kInstallNotice:
        return showInstallNotice();
    case kPanel:
        onButtonOnline();
        return false;
    case kFeaturedPage:
        addIcons();
        return showFeaturedPage();
    default:
        return false;
    }
}

void SceneWelcome::openTerms(std::function<void()> then)
{
    auto* dialog = DialogAgreement::createDialog(this, DialogAgreement::Mode::MustAccept);
    dialog->onResult = [then = std::move(then)](DialogAgreement*, DialogResult result) {
        if (result == DialogResult::Confirm)
            profile().setBool(kAgreementKey, true);
        then();
    };
    dialog->show();
}

bool SceneWelcome::showInstallNotice()
{
    const int shown = profile().getInt(kInstallNoticeKey);
    if (WebView::checkWebView2Runtime() || shown >= kInstallNoticeTimes)
        return false;
    profile().setInt(kInstallNoticeKey, shown + 1);
    DialogEdgeInstall::openFor(this, [this] { stepByStepEvent(); });
    return true;
}

void SceneWelcome::addIcons()
{
    if (!RemoteSettings::myIconLink.empty() && !RemoteSettings::myIconUrl.empty())
        addIcon(kMyIconPlace, "myicon", RemoteSettings::myIconUrl, [] { openURL(RemoteSettings::myIconLink); });
    const FeaturedPlayer& featured = RemoteSettings::featured;
    if (!featured.buttonUrl.empty() && !featured.contentUrl.empty())
        addIcon(kFeaturedIconPlace, "featuredicon", featured.buttonUrl, [this] { KOL::showKOL(this); });
}

void SceneWelcome::addIcon(Vec2 position, std::string_view name, const std::string& pictureUrl,
                           std::function<void()> action)
{
    CDownloadSprite* picture = CDownloadSprite::create();
    picture->setContentSize(kIconSize);
    addChild(setUpSceneButton(CButton::create(picture), {.position = position, .size = kIconSize, .name = name},
                              std::move(action)));
    picture->startDownload(pictureUrl, true, CDownloadSprite::kOneDay);
}

// The featured player's page opens by itself once in each run of the game.
bool SceneWelcome::showFeaturedPage()
{
    const FeaturedPlayer& featured = RemoteSettings::featured;
    if (KOL::shownOnce || !featured.popup || featured.contentUrl.empty())
        return false;
    KOL::showKOL(this, [this] { stepByStepEvent(); });
    return true;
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

// Terms that have not been accepted keep the panel closed until they are accepted here.
bool SceneWelcome::checkAgreement()
{
    if (profile().getBool(kAgreementKey))
        return true;
    openTerms([this] {
        if (profile().getBool(kAgreementKey))
            onButtonOnline();
    });
    return false;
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
