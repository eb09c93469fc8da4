/*
 * Shows the game servers as a strip of three buttons at a time and carries a choice through to the
 * lobby. init() asks for the list, and onServerList() fills servers_ and builds the strip. A press
 * leads through onButtonServer() and onConnectStatus() to the pump, which feeds handleMessage()
 * until the server accepts, refuses or redirects. busy_ is set from the press on and bars a second
 * attempt; disconnect() is the one way back to a free page. After acceptance handedOver_ keeps the
 * page's own removal from closing the connection that the lobby goes on using.
 */
#include "scenes/PageServer.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/MenuScenes.h"
#include "app/WebReply.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Clipping.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/core/Function.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/window/Application.h"
#include "rules/LoginMsg.h"
#include "rules/MsgFields.h"
#include "scenes/ServerPump.h"
#include "table/CardImage.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"
#include "widgets/CSpriteResize.h"

#include <fmt/format.h>

namespace {

constexpr ax::Size kPageSize{900, 580};
constexpr ax::Size kPanelSize{780, 480};
constexpr ax::Vec2 kPanelCentre{450, 330};
/// The board behind the strip and its dots, clear of the arrows and of the arena notice below it.
constexpr ax::Rect kBoardArea{45, 100, 810, 470};
constexpr int kVisible = 3;
// The slots split the panel's width of 780 into three of 260, and these are their centres. One
// step further, at 910 or -130, a button's centre lies outside the clipped area.
constexpr float kSlotX[kVisible] = {130, 390, 650};
constexpr float kSlotStep = 260;
constexpr float kSlotY = 260;
constexpr float kSlideSeconds = 0.4f;
constexpr std::string_view kDot = "dot";
constexpr float kToastSeconds = 2;
constexpr int kFeaturedStyle = 255;

struct ServerCaption
{
    ax::Rect name;
    ax::Rect info;
    float infoSize;
};

// On the resting and the pressed look, which is drawn lower.
constexpr ServerCaption kCaptions[] = {{{10, 60, 230, 70}, {10, 10, 230, 36}, 30},
                                       {{22, 70, 200, 70}, {22, 30, 208, 27}, 24}};
constexpr ax::Vec2 kEmblemAt[] = {{120, 258}, {120, 252}};
constexpr float kEmblemTurn = 13;

struct LoginRefusal
{
    LoginError error;
    std::string_view key;
};

constexpr LoginRefusal kRefusals[] = {
    {LoginError::ConnectFailed, "error_login_connectfailed"}, {LoginError::Fatal, "error_login_fatalfailed"},
    {LoginError::AccountBanned, "error_login_accountban"},    {LoginError::LoggedInElsewhere, "error_login_multilogin"},
    {LoginError::ServerFull, "error_login_userfull"},         {LoginError::ServerClosed, "error_login_serverclose"},
    {LoginError::TooFewPoints, "error_login_noenoughtpoint"}, {LoginError::TooSoon, "error_login_waitlogin"},
    {LoginError::TooManyPoints, "error_login_pointmorethan"},
};

/// What a refusal tells the player. A code without a text of its own is shown behind the general one.
std::string refusalText(const LoginMsgFail& refusal)
{
    const auto known = std::ranges::find(kRefusals, refusal.error, &LoginRefusal::error);
    // The flag outlasts the notice; acceptLogin() clears it at the next successful sign-in.
    if (refusal.error == LoginError::TooFewPoints)
        OnlineState::mustLeaveServer = true;
    std::string text;
    // An unlisted code 42 gives the general text followed by [42]. A listed one whose text the
    // language lacks leaves the text empty for now.
    if (known == std::end(kRefusals))
        text = localized("error_login_failed") + fmt::format(" [{}]", static_cast<uint32_t>(refusal.error));
    else if (Language::getInstance()->hasString(known->key))
        text = localized(known->key);
    // The server's own words stand in for a missing text, and the general text for missing words.
    if (text.empty())
        text = refusal.text;
    return text.empty() ? localized("error_login_failed") : text;
}

std::string loginRequest(uint32_t prompt)
{
    return LoginMsgRequest{.memberId = MemberState::userId.toUInt(),
                           .prompt = prompt,
                           .osCode = App::osCode,
                           .loginKey = MemberState::loginKey,
                           .deviceId = App::deviceId,
                           .version = App::versionText,
                           .edition = std::string(App::edition),
                           .country = App::ipCountry}
        .build();
}

// The size is set by hand, as the middle anchor works from it. The name lets showServers() find
// the dots again.
ax::DrawNode* makeDot(bool visible)
{
    const float radius = visible ? 12 : 9;
    auto* dot = ax::DrawNode::create();
    dot->setContentSize({radius * 2, radius * 2});
    dot->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
    dot->drawSolidCircle({radius, radius}, radius, 32, visible ? ax::Color4B::RED : ax::Color4B(89, 89, 89, 255));
    dot->setName(kDot);
    return dot;
}

void addServerLook(ax::Node* look, const PageServer::SERVER& server, const ServerCaption& caption, ax::Vec2 emblemAt,
                   float emblemScale, bool pressed)
{
    const std::string name = PageServer::serverName(server.id);
    // The emblem may be a number that is no tile, and the look then goes without one.
    if (CardImage::isValidCard(server.emblem)) {
        ax::Sprite* tile = CardImage::getInstance()->createFrontCard(static_cast<Tile>(server.emblem));
        tile->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
        tile->setPosition(emblemAt);
        tile->setRotation(kEmblemTurn);
        tile->setScale(emblemScale);
        if (pressed)
            tile->setColor({170, 170, 170});
        look->addChild(tile);
    }
    addLabel(look, name, {.size = 40, .outline = kBlackOutline, .fill = caption.name});
    if (!server.info.empty() && server.info != name) {
        auto* info = CScrollText::createWithFont(caption.info, kGameFont);
        info->setFontSize(caption.infoSize);
        info->enableOutline(ax::Color4B::BLACK, 2);
        info->setString(server.info);
        look->addChild(info);
    }
}

} // namespace

std::string PageServer::serverName(int id)
{
    const std::string key = fmt::format("server_{}", id);
    // Asked first, as most servers have no text and a missing one is logged.
    std::string name = Language::getInstance()->hasString(key) ? localized(key) : std::string();
    return name.empty() ? localized("server_unknow") : name;
}

PageServer* PageServer::create(BaseScene* scene)
{
    auto* page = ax::autoreleased(new PageServer(scene));
    return page->init() ? page : nullptr;
}

bool PageServer::init()
{
    pump_.onMessage = [this](const std::string& message) { handleMessage(message); };
    pump_.onLost = [this] { networkFailed(); };
    if (!Node::init())
        return false;
    layOut();
    HttpData::getServerList(replyTo(this, [this](const WebReply& reply) { onServerList(reply); }));
    return true;
}

void PageServer::cancel()
{
    // From here on the page acts on nothing: as it slides away its buttons still take the presses that land on them,
    // so that nothing behind them gets those, and act on none; one held from before ends without acting, and a
    // redirect question that is still open does nothing when it is answered.
    leaving_ = true;
    stopInput(*this);
    // Unless the lobby has it, an attempt must not outlive the page: its callbacks point here.
    if (!handedOver_ && (busy_ || connected_))
        disconnect();
}

void PageServer::onExit()
{
    // cancel() may have run already, before the page slid away. The second time nothing is under
    // way, so the connection is left alone.
    cancel();
    Node::onExit();
}

void PageServer::layOut()
{
    setContentSize(kPageSize);
    setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
    addPlaced(this, CSpriteResize::createWithFrame(atlasSelect, "serverpagebg"), Placement::filling(kBoardArea));
    next_ = addButton(this, {.frames = "arrow", .position = {870, 350}, .name = "next"}, [this] { slideBy(1); });
    previous_ = addButton(this, {.frames = "arrow", .position = {30, 350}, .name = "prev"}, [this] { slideBy(-1); });
    // They stay off until updateArrows() knows the number of servers.
    for (CButton* arrow : {next_, previous_})
        arrow->setEnabled(false);
    previous_->setScaleX(-1);
    // Its lower left corner comes out at 450 - 390 = 60 and 330 - 240 = 90. Buttons that slide
    // past its edge are cut off there.
    panel_ = createClippingRect(kPanelSize);
    // The clipping node ignores its anchor.
    panel_->setPosition(kPanelCentre - ax::Vec2(kPanelSize.width, kPanelSize.height) / 2);
    panel_->setName("panel");
    addChild(panel_, 1);
}

void PageServer::onServerList(const WebReply& reply)
{
    // A failed reply leaves servers_ empty, and showServers() then puts up the text for no
    // servers.
    readServers(reply);
    showServers(Slide::Afresh);
    showEvent();
}

void PageServer::readServers(const WebReply& reply)
{
    if (!reply.succeeded())
        return;
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "server") {
            // One number carries two bytes: 65298, which is 0xFF12, gives style 255 and emblem 18.
            const auto type = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("type")));
            const XmlNode* host = element.child("host");
            const XmlNode* info = element.child("info");
            servers_.push_back({.id = XmlHandler::toInt(element.attribute("id")),
                                .style = static_cast<uint8_t>(type >> 8),
                                .emblem = static_cast<uint8_t>(type),
                                .full = XmlHandler::toBool(element.attribute("full")),
                                .port = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("port"))),
                                .host = host ? host->text : std::string(),
                                .info = info ? info->text : std::string()});
        } else if (element.name == "arenamsg") {
            arenaMessage_ = element.text;
        } else if (element.name == "arenaurl") {
            arenaUrl_ = element.text;
        }
    }
}

void PageServer::slideBy(int steps)
{
    const int count = static_cast<int>(servers_.size());
    if (count <= kVisible || leaving_)
        return;
    App::playSound(SOUNDID::Click);
    // With five servers first_ runs from 0 to 2. showServers() moves the strip by one slot
    // whatever the step, so a step must be 1 or -1. The arrows must be off at the ends, where the
    // clamp holds first_ but the strip would still move.
    first_ = std::clamp(first_ + steps, 0, count - kVisible);
    showServers(steps > 0 ? Slide::Next : Slide::Previous);
}

void PageServer::updateArrows()
{
    const int count = static_cast<int>(servers_.size());
    next_->setEnabled(count > kVisible && first_ < count - kVisible);
    previous_->setEnabled(count > kVisible && first_ >= 1);
}

// A button's tag is its slot, 0 to 2 while it is in view. A slide adds a button just outside, then
// shifts the tags and moves the buttons by one slot. The caller must have given first_ its new
// value before.
void PageServer::showServers(Slide slide)
{
    updateArrows();
    if (servers_.empty()) {
        addLabel(panel_, localized("txt_noserver"),
                 {.size = 50,
                  .color = ax::Color4B::BLACK,
                  .outline = {ax::Color4B::WHITE, 2},
                  .fill = {50, 50, kPanelSize.width - 100, kPanelSize.height - 100},
                  .name = "noserver"});
        return;
    }
    // The dots must go before the loop below, which would take them for buttons and slide them
    // too.
    while (ax::Node* dot = panel_->getChildByName(kDot))
        dot->removeFromParent();
    const int count = static_cast<int>(servers_.size());
    if (slide == Slide::Afresh) {
        // Starts from the first server, so first_ must be 0 here.
        panel_->removeAllChildren();
        for (int slot = 0; slot < kVisible && slot < count; ++slot)
            addPlaced(panel_, getServer(servers_[slot]), {.position = {kSlotX[slot], kSlotY}})->setTag(slot);
    } else {
        const bool forward = slide == Slide::Next;
        // The newcomer is the last of the three that will be in view: with first_ at 1 it is
        // servers_[3], which enters at 910 with tag 3 and ends at 650 with tag 2.
        if (forward && first_ + 2 < count)
            addPlaced(panel_, getServer(servers_[first_ + 2]), {.position = {kSlotX[2] + kSlotStep, kSlotY}})
                ->setTag(kVisible);
        else if (!forward)
            addPlaced(panel_, getServer(servers_[first_]), {.position = {kSlotX[0] - kSlotStep, kSlotY}})->setTag(-1);
        for (ax::Node* child : panel_->getChildren()) {
            const int tag = child->getTag() + (forward ? -1 : 1);
            child->setTag(tag);
            auto* move =
                ax::EaseSineOut::create(ax::MoveBy::create(kSlideSeconds, {forward ? -kSlotStep : kSlotStep, 0}));
            // A button that leaves removes itself after the move. It still does so if a quick
            // press the other way brings its tag back into range, as a fresh button was added for
            // that slot.
            if (tag < 0 || tag >= kVisible)
                child->runAction(ax::Sequence::create(move, ax::RemoveSelf::create()));
            else
                child->runAction(move);
        }
    }
    showDots();
}

void PageServer::showDots()
{
    // Each server has a dot, 50 apart from 305 on, so the fourth lies at 455.
    for (int entry = 0; entry < static_cast<int>(servers_.size()); ++entry) {
        const bool visible = entry >= first_ && entry < first_ + kVisible;
        addPlaced(panel_, makeDot(visible), {.position = {305.f + 50 * entry, 40}, .z = 1});
    }
}

CButton* PageServer::getServer(const SERVER& server)
{
    // Only the two lowest bits choose among the four ordinary looks, so style 6 shows as 2.
    const std::string base = server.style == kFeaturedStyle ? "btnstart" : fmt::format("btnserver{}", server.style & 3);
    ax::Sprite* normal = atlasSelect.createSprite(base + "a");
    ax::Sprite* pressed = atlasSelect.createSprite(base + "b");
    addServerLook(normal, server, kCaptions[0], kEmblemAt[0], 1.3f, false);
    addServerLook(pressed, server, kCaptions[1], kEmblemAt[1], 1.15f, true);
    CButton* button = CButton::create(normal, pressed);
    // The mark belongs to the button and not to one look, so it shows on both. The button of a
    // full server is not disabled.
    if (server.full)
        addSprite(button, atlasLocale, "fulla", {.position = {button->getContentSize().width / 2, 180}});
    return setUpButton(button, {.name = fmt::format("server{}", server.id)},
                       [this, id = server.id] { onButtonServer(id); });
}

void PageServer::showEvent()
{
    if (arenaMessage_.empty())
        return;
    auto* plate = CSpriteResize::createWithFrame(atlasMisc, "toast", {37, 37, 50, 50});
    plate->setContentSize({450, 90});
    addLabel(plate, arenaMessage_, {.size = 26, .color = ax::Color4B::BLACK, .fill = {15, 12, 420, 64}});
    // Without an address the plate is only a notice; with one the same plate becomes a button.
    if (arenaUrl_.empty()) {
        addPlaced(this, plate, {.position = {330, 50}, .name = "arena"});
        return;
    }
    addPlaced(this, setUpSceneButton(CButton::create(plate), {.name = "arena"}, [this] { openArena(); }),
              {.position = {450, 55}});
}

void PageServer::openArena()
{
    // The address carries the member's log-in key.
    if (leaving_)
        return;
    const char joint = arenaUrl_.find('?') == std::string::npos ? '?' : '&';
    ax::Application::openURL(arenaUrl_ + joint + HttpData::getQueryString());
}

void PageServer::onButtonServer(int id)
{
    // The redirect dialog comes here too, long after its question was asked, so both flags are
    // tested here.
    if (busy_ || leaving_)
        return;
    App::playSound(SOUNDID::Click);
    // A redirect may name a server that is not in the list. Nothing has been changed by then, so
    // returning is enough.
    const auto chosen = std::ranges::find(servers_, id, &SERVER::id);
    if (chosen == servers_.end())
        return;
    // Set before connecting, so that a second press is turned away. Acceptance leaves it set.
    busy_ = true;
    App::showSceneLoading();
    WSNetwork* network = WSNetwork::acquire();
    // disconnect() finds the connection only here, so it is stored before the attempt begins.
    OnlineState::currentNetwork = network;
    network->connect(
        fmt::format("ws://{}:{}", chosen->host, chosen->port),
        [this, server = *chosen](WSNetwork* from, WSNetwork::STATUS status) { onConnectStatus(from, status, server); });
}

void PageServer::onConnectStatus(WSNetwork* network, WSNetwork::STATUS status, const SERVER& server)
{
    // Later closes reach the page as the close marker only.
    network->setStatusCallback({});
    // A first status other than open means that the attempt has failed.
    if (status != WSNetwork::STATUS::OPEN) {
        networkFailed();
        return;
    }
    connected_ = true;
    OnlineState::currentServerId = static_cast<uint16_t>(server.id);
    OnlineState::serverName = serverName(server.id);
    // The pump starts only now, when the server's id and name are in place for whatever the
    // messages set off.
    pump_.start();
}

void PageServer::handleMessage(const std::string& message)
{
    // A message that does not parse is dropped, and the attempt goes on. The prompt and the
    // challenge each carry a value that goes into the reply.
    switch (codeOf(message)) {
    case MsgCode::LoginPrompt:
        if (LoginMsgValue prompt; prompt.parse(message))
            ServerPump::send(loginRequest(prompt.value));
        break;
    case MsgCode::Challenge:
        if (LoginMsgValue challenge; challenge.parse(message))
            ServerPump::send(LoginMsgAnswer{
                .answer = handshakeAnswer(Configuration::get(Configuration::kHandshakePattern), challenge.value)}
                                 .build());
        break;
    case MsgCode::LoginAccepted:
        acceptLogin(message);
        break;
    case MsgCode::LoginRefused:
        refuseLogin(message);
        break;
    case MsgCode::LoginRedirect:
        offerOtherServer(message);
        break;
    default:
        break;
    }
}

void PageServer::acceptLogin(const std::string& message)
{
    LoginMsgOk accepted;
    if (!accepted.parse(message))
        return;
    // handedOver_ must be set before the scene changes: the page's onExit() runs cancel(), which
    // would otherwise close the connection that the lobby needs.
    connected_ = false;
    handedOver_ = true;
    pump_.stop();
    MemberState::userId = accepted.memberId;
    OnlineState::serverUserId = accepted.userNumber;
    MemberState::points = accepted.points;
    // A refusal for too few points on an earlier server no longer holds.
    OnlineState::mustLeaveServer = false;
    BaseScene::switchScene(scene_, createLobbyScene());
}

void PageServer::refuseLogin(const std::string& message)
{
    LoginMsgFail refusal;
    if (!refusal.parse(message))
        return;
    // Frees the page before the notice appears, so that the player can choose a server again
    // afterwards.
    disconnect();
    scene_->showNotice(NoticeType::Text, {}, refusalText(refusal));
}

void PageServer::offerOtherServer(const std::string& message)
{
    LoginMsgValue redirect;
    if (!redirect.parse(message))
        return;
    // Ends the attempt first, as onButtonServer() turns every choice away while busy_ is set.
    disconnect();
    auto* dialog = DialogMessage::createDialog(scene_, DialogMessage::kOk | DialogMessage::kCancel,
                                               localized("app_name"), localized("txt_nextserver"));
    // The reference keeps the page alive for as long as the dialog holds the callback, even if the
    // page has left the scene by then.
    dialog->onResult = [page = ax::RefPtr<PageServer>(this),
                        id = static_cast<int>(redirect.value)](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            page->onButtonServer(id);
    };
    dialog->show();
}

// Both a connection that did not open and one lost during the sign-in end here.
void PageServer::networkFailed()
{
    scene_->showToast(localized("error_networkfailed"), kToastSeconds);
    disconnect();
}

void PageServer::disconnect()
{
    connected_ = false;
    busy_ = false;
    pump_.stop();
    // Taking the pointer out first leaves it null while close() runs, and emptying the callback
    // keeps the close from coming back as a failure. Without a connection the rest is still reset,
    // so a repeated call does no harm.
    if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr)) {
        network->setStatusCallback({});
        network->close();
    }
    OnlineState::serverName.clear();
    OnlineState::currentServerId = 0;
    App::hideSceneLoading();
}
