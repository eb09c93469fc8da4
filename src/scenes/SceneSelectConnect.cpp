#include "scenes/SceneSelectConnect.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "assets/Global.h"
#include "dialogs/DialogEdgeInstall.h"
#include "engine_ext/web/WebView.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "overlays/ShowParts.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/actions/Actions.h"
#include "scenes/PageServer.h"
#include "scenes/ReferralBonus.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/CMarquee.h"
#include "widgets/CNumberAnim.h"
#include "widgets/CScrollText.h"

using namespace ax;

namespace {

constexpr float kEntryDelay = 0.8f;
constexpr float kEntrySlideSeconds = 1;
constexpr float kLogoDrop = 130;
/// Where the top of the sign with the logo comes to rest: it hangs from the top edge, its poles behind the member's
/// points, so that its board stays clear of the news ticker below it.
constexpr Vec2 kSignPlace{850, 720};
constexpr float kStageRise = 570;
constexpr Vec2 kStagePlace{330, 40};
constexpr float kRollSeconds = 1;
constexpr float kPointDelay = 1;
constexpr float kServerSlideSeconds = 0.5f;
constexpr float kSparkDelay = 1;
constexpr float kSparkRise = 100;
constexpr float kServerBackFadeSeconds = 0.3f;
constexpr Vec2 kServerBackPlace{1200, 62};
/// The centre of the server page, whose left arrow then stands beside the stage and right one inside the frame.
constexpr Vec2 kServerPagePlace{840, 350};
constexpr float kServerPageScale = 0.92f;

/// A light over the stage: each swings by its angles, there and back, so that its legs add up to nothing.
struct StageLight
{
    const char* frame;
    Vec2 position;
    float degrees;
    float seconds;
    int z;
};

constexpr StageLight kStageLights[] = {
    {"stagelight1", {60, 420}, 30, 1.3f, 1},
    {"stagelight1", {600, 420}, -30, 1.3f, 1},
    {"stagelight2", {180, 450}, 60, 2.6f, 1},
    {"stagelight3", {330, 470}, 70, 2.6f, -1},
};

// The member's card along the top left.
constexpr Vec2 kAvatarPlace{80, 650};
constexpr Vec2 kNamePlace{390, 660};
constexpr Rect kNameArea{165, 30, 320, 46};
constexpr Vec2 kPointPlace{1000, 660};
constexpr Size kPointSize{250, 54};
constexpr Vec2 kLevelPlace{112, 22};

struct LoginBadge
{
    LoginKind kind;
    const char* frame;
};

constexpr LoginBadge kLoginBadges[] = {
    {LoginKind::Facebook, "loginfb"}, {LoginKind::Google, "logingg"}, {LoginKind::Apple, "loginap"}};

/// Between the sign and the start button, and narrowed to stay inside the frame's right post.
constexpr Vec2 kMarqueePlace{872, 336};
constexpr float kMarqueeScale = 0.9f;
constexpr Rect kMarqueeArea{127, 16, 646, 49};
constexpr Vec2 kStartPlace{880, 150};
constexpr Vec2 kInstallPlace{74, 300};

/// The one slide of the panel or of the server page under way, which the next one stops: moves that ran together
/// would add up and leave the node away from its place.
constexpr int kSlideTag = 1;

void slide(Node* node, ActionInterval* move)
{
    node->stopActionByTag(kSlideTag);
    move->setTag(kSlideTag);
    node->runAction(move);
}

} // namespace

SceneSelectConnect* SceneSelectConnect::create()
{
    auto* scene = autoreleased(new SceneSelectConnect);
    return scene->init() ? scene : nullptr;
}

SceneSelectConnect::SceneSelectConnect() : BaseScene(SceneId::SelectConnect)
{
    App::logoTapCount = 0;
}

bool SceneSelectConnect::init()
{
    if (!BaseScene::init())
        return false;
    endServerSession();
    Global::createWallpaper(this, false);
    addLogo();
    addStage();
    addMemberCard();
    addSceneButton(
        this, {.atlas = &atlasSelect, .frames = "btnmenu", .position = {1200, 650}, .name = "setting", .focusOrder = 3},
        [this] { onButtonSetting(); });
    addPanel();
    addRegisterButton();
    addInstallButton();
    return true;
}

// Without the package for web pages, a shaking button says what to install.
void SceneSelectConnect::addInstallButton()
{
    if (ui::WebView::checkWebView2Runtime())
        return;
    CButton* button = addSceneButton(this,
                                     {.normal = "edge",
                                      .position = kInstallPlace,
                                      .scale = 0.7f,
                                      .name = "edge",
                                      .focusOrder = 5,
                                      .feedback = false},
                                     [this] { DialogEdgeInstall::openFor(this); });
    DialogEdgeInstall::wiggle(button);
}

void SceneSelectConnect::endServerSession()
{
    OnlineState::serverUserId = 0;
    OnlineState::serverName.clear();
    OnlineState::offlineMode = false;
    if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr))
        network->close();
}

void SceneSelectConnect::addLogo()
{
    Sprite* board =
        addSprite(this, atlasMisc, "logobg",
                  {.position = kSignPlace + Vec2{0, kLogoDrop}, .anchor = Vec2::ANCHOR_MIDDLE_TOP, .z = -1});
    addPlaced(board, App::createSprite("other", "logo"), {.position = {board->getContentSize().width / 2, 100}});
    board->runAction(Sequence::create(DelayTime::create(kEntryDelay),
                                      EaseSineOut::create(MoveBy::create(kEntrySlideSeconds, {0, -kLogoDrop}))));
}

void SceneSelectConnect::addStage()
{
    Sprite* stage = addSprite(
        this, atlasMisc, "stage",
        {.position = kStagePlace - Vec2{0, kStageRise}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM, .name = "stage"});
    for (const StageLight& light : kStageLights) {
        Sprite* lamp = addSprite(stage, atlasMisc, light.frame,
                                 {.position = light.position, .anchor = Vec2::ANCHOR_MIDDLE_TOP, .z = light.z});
        lamp->runAction(RepeatForever::create(Sequence::create(RotateBy::create(light.seconds, light.degrees),
                                                               RotateBy::create(light.seconds, -light.degrees))));
    }
    stage->runAction(Sequence::create(DelayTime::create(kEntryDelay),
                                      EaseSineOut::create(MoveBy::create(kEntrySlideSeconds, {0, kStageRise}))));
}

void SceneSelectConnect::addMemberCard()
{
    Sprite* avatarFrame = addSprite(this, atlasMisc, "avatarframe", {.position = kAvatarPlace, .name = "avatarframe"});
    const Size inside = avatarFrame->getContentSize() * 0.75f;
    const Vec2 middle{inside.width / 1.5f, inside.height / 1.5f};
    addAvatar(avatarFrame, MemberState::roleId, 0, {.position = middle, .size = inside, .name = "icon"});
    // Over the avatar, which a new character replaces.
    addLevelBadge(avatarFrame, MemberState::level, {.position = kLevelPlace, .name = "level", .z = 1});

    Sprite* nameFrame = addSprite(this, atlasMisc, "nameframe", {.position = kNamePlace, .name = "nameframe"});
    CScrollText* name = CScrollText::create(kNameArea, true);
    name->setName("nicknamescene");
    name->setFontSize(40);
    name->enableBold();
    name->enableOutline(Color4B::BLACK, 2);
    const std::string& account = MemberState::account;
    // A name that the server made up begins with "%", and the member has yet to choose one.
    name->setString(account.starts_with('%') ? std::string_view() : std::string_view(account));
    nameFrame->addChild(name);
    for (const LoginBadge& badge : kLoginBadges) {
        if (badge.kind == MemberState::loginKind)
            addSprite(nameFrame, atlasMisc, badge.frame, {.position = {480, 55}, .scale = 0.5f, .name = "loginbadge"});
    }

    addMemberButtons(avatarFrame, nameFrame);

    Sprite* pointFrame = addSprite(this, atlasMisc, "pointframe", {.position = kPointPlace});
    CNumberAnim* points = CNumberAnim::create(kPointSize.width, kPointSize.height, kGameFont);
    points->setName("point");
    points->setThousandsSeparator(true);
    points->setPosition({80, 12});
    pointFrame->addChild(points);
}

void SceneSelectConnect::addPanel()
{
    // The panel slides in from the right of the design, whatever the window's size in pixels.
    const float offScreen = App::designSize.width;
    Node* panel = Node::create();
    panel->setName("panel");
    panel->setPosition({offScreen, 0});
    addChild(panel);
    slide(panel, Sequence::create(DelayTime::create(kEntryDelay),
                                  EaseSineOut::create(MoveTo::create(kEntrySlideSeconds, Vec2::ZERO))));

    Sprite* tickerFrame = addSprite(panel, atlasMisc, "marqueebg", {.position = kMarqueePlace, .scale = kMarqueeScale});
    CMarquee* marquee = CMarquee::create(kMarqueeArea, true);
    marquee->setName("marquee");
    marquee->setFontSize(42);
    marquee->onTouched = [this](CMarquee*, const CMarquee::MARQUEE* message) {
        if (message && !message->link.empty())
            openTickerLink(message->link);
    };
    tickerFrame->addChild(marquee);

    CButton* start = addSceneButton(
        panel,
        {.atlas = &atlasSelect, .frames = "btnstart", .position = kStartPlace, .name = "server", .focusOrder = 5},
        [this](CButton* sender) { onButtonServer(sender); });
    // The start button of the offline menu, with its caption on the same plate.
    addCaptionFrames(start, atlasLocale, "titlelobby", {start->getContentSize().width / 2, 58});
    // A burst of sparks draws the eye to it once the menu has settled.
    start->runAction(Sequence::create(
        DelayTime::create(kSparkDelay), CallFunc::create([start] {
            addParticles(start, readParticles("result2.plist"), {start->getContentSize().width / 2, kSparkRise});
        })));
    addCoinButtons(panel);
    addBoardsButton(panel);
}

void SceneSelectConnect::openTickerLink(const std::string& link)
{
    if (serverPageOpen_)
        return;
    App::playSound(SOUNDID::Click);
    if (!App::openLink(link))
        openURL(link);
}

void SceneSelectConnect::onCreate()
{
    BaseScene::onCreate();
    App::playSelect(App::musicOn);
    if (auto* marquee = getChildByName<CMarquee>("marquee", true)) {
        App::fillMarquee(marquee);
        marquee->start();
    }
    if (Node* stage = getChildByName("stage"))
        Global::createStageRole(stage, App::normalizeRoleId(MemberState::roleId));
    if (auto* points = getChildByName<CNumberAnim>("point", true))
        points->setNumberNoDelay(MemberState::points, kRollSeconds);
    Global::createSayDialog(this);
    App::hideSceneLoading();
    App::createLinkButton(this);
    askForAccountName();
    if (std::exchange(OnlineState::returnedFromTable, false))
        runAction(Sequence::create(DelayTime::create(kPointDelay), CallFunc::create([this] { refreshPoints(); })));
    ReferralBonus::check(this, ReferralBonus::Menu::Online);
    addPurchaseOffer();
    checkRatingSoon();
}

void SceneSelectConnect::refreshPoints()
{
    HttpData::getPoint(replyTo(this, [this](const WebReply& reply) {
        if (!reply.succeeded())
            return;
        bool changed = false;
        for (const XmlNode& element : reply.root()->children) {
            if (element.name == "point") {
                MemberState::points = XmlHandler::toInt64(element.text);
                changed = true;
            }
        }
        if (auto* points = getChildByName<CNumberAnim>("point", true); points && changed)
            points->setNumberNoDelay(MemberState::points, kRollSeconds);
    }));
}

// The panel and the server page trade places: one slides out to the right as the other slides in.
void SceneSelectConnect::onButtonServer(Node* sender)
{
    Node* panel = getChildByName("panel");
    if (!panel)
        return;
    const float offScreen = App::designSize.width;
    if (!serverPageOpen_) {
        slide(panel, EaseSineIn::create(MoveTo::create(kServerSlideSeconds, {offScreen, 0})));
        addSceneButton(
            this, {.frames = "btnback", .position = kServerBackPlace, .name = "serverback", .focusOrder = 2, .z = 1},
            [this](CButton* back) { onButtonServer(back); });
        if (PageServer* page = PageServer::create(this)) {
            page->setName("serverpage");
            page->setScale(kServerPageScale);
            page->setPosition(kServerPagePlace + Vec2{offScreen, 0});
            addChild(page);
            slide(page, EaseSineOut::create(MoveTo::create(kServerSlideSeconds, kServerPagePlace)));
            openOver(*page, kServerSlideSeconds);
        }
    } else {
        sender->runAction(Sequence::create(FadeOut::create(kServerBackFadeSeconds), RemoveSelf::create()));
        slide(panel, EaseSineOut::create(EaseSineOut::create(MoveTo::create(kServerSlideSeconds, Vec2::ZERO))));
        if (auto* page = getChildByName<PageServer>("serverpage")) {
            // A sign-in that ends during the slide must not open the lobby after all.
            page->cancel();
            page->setName("");
            slide(page, Sequence::create(EaseSineOut::create(MoveTo::create(kServerSlideSeconds,
                                                                            kServerPagePlace + Vec2{offScreen, 0})),
                                         RemoveSelf::create()));
        }
    }
    serverPageOpen_ = !serverPageOpen_;
}

bool SceneSelectConnect::onKeyboard(KeyAction action, KeyCode key)
{
    if (BaseScene::onKeyboard(action, key))
        return true;
    if (isLeavingKey(key) && !hasDialog())
        onMenu(nullptr, kMenuLeave);
    return false;
}
