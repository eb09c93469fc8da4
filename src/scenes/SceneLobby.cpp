/*
 * Builds the lobby screen and keeps it in touch with the server. init lays out the bars, buttons
 * and list; onCreate starts the pump, and dispatch passes each known message to its handler by
 * code. User actions note the time, which the idle check compares with the limit. The confirmed
 * exit question, a lost connection, a closed table, idleness and the return from the background
 * end in leaveLobby, which stops the pump, closes the connection and opens the online menu;
 * joining a table instead keeps the connection open.
 */
#include "scenes/SceneLobby.h"

#include "app/App.h"
#include "app/MenuScenes.h"
#include "assets/Global.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "net/WSNetwork.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ClippingNode.h"
#include "rules/GameMsgOnline.h"
#include "rules/MsgFields.h"
#include "scenes/ServerPump.h"
#include "scenes/SideMenu.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"
#include "widgets/ListView.h"
#include "widgets/MenuPage.h"

namespace {

constexpr float kBarHeight = 105;
constexpr float kListBottom = 109;
constexpr ax::Size kListSize{1280, 509};
constexpr float kRowHeight = 194;
constexpr float kIndicatorTop = 617;
constexpr float kIndicatorTravel = 459;
/// The groove that the list's position mark runs in, on the frame's right post beside the tables.
constexpr float kIndicatorX = 1251;
constexpr float kIndicatorWidth = 10;
constexpr float kIndicatorLength = 50;
constexpr ax::Color4B kGrooveColour{0, 0, 0, 110};
constexpr ax::Color4B kIndicatorColour{226, 176, 74, 235};
constexpr float kRefreshSeconds = 1.5f;
constexpr float kIdleCheckSeconds = 60;
constexpr float kLeaveAfterResumeSeconds = 1;
// rejoinBlock in SceneLobbyJoin.cpp uses a constant of the same name, and the two have to agree: a
// shorter time here would drop entries that still bar a table.
constexpr int64_t kRejoinSeconds = 60;
constexpr int kLastLevel = 21;

constexpr std::string_view kRefreshTimer = "refresh";
constexpr std::string_view kIdleTimer = "idle";

// onMenuChosen tells leaving from the other items by this number, so it must differ from theirs.
enum MenuItem { ExitItem = 1005 };

/// A name that the member has not chosen yet begins with "%".
std::string shownName(const std::string& account)
{
    return account.starts_with('%') ? std::string() : account;
}

} // namespace

SceneLobby* SceneLobby::create()
{
    auto* scene = ax::autoreleased(new SceneLobby);
    return scene->init() ? scene : nullptr;
}

SceneLobby::SceneLobby() : BaseScene(SceneId::Lobby) {}

bool SceneLobby::init()
{
    if (!BaseScene::init())
        return false;
    Global::createWallpaper(this, false);
    App::playSelect(App::musicOn);
    addBars();
    addPlayerBlock();
    addButtons();
    addSortBoxes();
    addList();
    return true;
}

void SceneLobby::addBars()
{
    const float width = App::designSize.width;
    for (const float bottom : {0.f, App::designSize.height - kBarHeight})
        addPlate(this, {0, bottom, width, kBarHeight}, ax::Color4B(0, 0, 0, 77));
    // One picture edges both bars on their inner side, flipped for the lower one.
    addSprite(this, atlasMisc, "line", {.position = {width / 2, App::designSize.height - kBarHeight}});
    addSprite(this, atlasMisc, "line", {.position = {width / 2, kBarHeight}})->setFlippedY(true);
    addLabel(this, OnlineState::serverName,
             {.size = 60, .outline = kBlackOutline, .position = {390, 667}, .box = {460, 80}, .name = "servername"});
}

void SceneLobby::addPlayerBlock()
{
    addSprite(this, atlasMisc, "avatarframe", {.position = {62, 52}, .scale = 0.78f});
    addAvatar(this, MemberState::roleId, 0, {.position = {62, 52}, .size = {80, 80}, .name = "icon"});
    addSprite(this, atlasMisc, "nameframe", {.position = {270, 52}, .size = {290, 70}});
    auto* name = CScrollText::createWithFont({140, 32, 210, 40}, kGameFont);
    name->setString(shownName(MemberState::account));
    name->setName("nickname");
    addChild(name);
    if (MemberState::level >= 1 && MemberState::level <= kLastLevel)
        addLevelBadge(this, MemberState::level, {.position = {380, 52}, .size = {50, 50}});
    addSprite(this, atlasMisc, "pointframe", {.position = {600, 52}});
    addLabel(this, {},
             {.size = 46,
              .color = {255, 224, 140, 255},
              .outline = kBlackOutline,
              .fill = {480, 24, 285, 56},
              .name = "point"});
    // showPoints finds the label by its name, so this has to come after the label is added.
    showPoints(MemberState::points.toInt64());
}

void SceneLobby::addButtons()
{
    // Feedback is off where the handler plays the click itself: onButtonBack, for one, also runs
    // from a key and from the menu. onButtonSetting plays no sound, so its button keeps the
    // default.
    addSceneButton(this,
                   {.frames = "btnback", .position = {64, 667}, .name = "back", .focusOrder = 1, .feedback = false},
                   [this] { onButtonBack(); });
    addSceneButton(this, {.frames = "btnmenu", .position = {1216, 667}, .name = "setting", .focusOrder = 2},
                   [this] { onButtonSetting(); });
    createButton_ = addSceneButton(this,
                                   {.atlas = &atlasLocale,
                                    .frames = "btncreate",
                                    .position = {900, 52},
                                    .name = "create",
                                    .focusOrder = 3,
                                    .feedback = false},
                                   [this] { onButtonCreate(); });
    joinButton_ = addSceneButton(this,
                                 {.atlas = &atlasLocale,
                                  .normal = "btnfastjoina",
                                  .pressed = "btnfastjoinb",
                                  .position = {1150, 52},
                                  .name = "join",
                                  .focusOrder = 4,
                                  .feedback = false},
                                 [this] { onButtonFastJoin(); });
    createButton_->setEnabled(false);
    joinButton_->setEnabled(false);
}

void SceneLobby::addList()
{
    // Two tables share a row and an odd one gets a row of its own: 5 tables make (5 + 1) / 2 = 3
    // rows, none make 0.
    tableView_ = ListView::create(kListSize, {.count = [this] { return (rows_.size() + 1) / 2; },
                                              .height = kRowHeight,
                                              .fill = [this](ax::Node& row, size_t index) { fillRow(row, index); },
                                              .onTouched = [this](ax::Node& row, size_t) { onRowTouched(row); }});
    tableView_->setPosition(0, kListBottom);
    tableView_->setName("lobby");
    tableView_->scrollCallback = [this](ax::extension::TableView*) { onScrolled(); };
    addChild(Global::clipScrollView(tableView_));
    // 617 - 50 - 459 = 108, which makes the groove 509 high, as high as the list. The mark's lower
    // edge runs from 108 up to 567.
    const float grooveBottom = kIndicatorTop - kIndicatorLength - kIndicatorTravel;
    const float round = kIndicatorWidth / 2;
    addPlate(this, {kIndicatorX, grooveBottom, kIndicatorWidth, kIndicatorTop - grooveBottom}, kGrooveColour, round);
    indicator_ = addPlate(this, {kIndicatorX, kIndicatorTop - kIndicatorLength, kIndicatorWidth, kIndicatorLength},
                          kIndicatorColour, round);
    indicator_->setName("indicator");
}

void SceneLobby::onCreate()
{
    BaseScene::onCreate();
    App::createLinkButton(this);
    pump_.onMessage = [this](const std::string& message) { dispatch(message); };
    pump_.onLost = [this] {
        ServerPump::queueLostNotice(*this);
        leaveLobby();
    };
    // The handlers are set before the pump starts, and the pump is started before the lobby is
    // entered, so the server's first answer finds a receiver.
    pump_.start();
    ServerPump::send(wire::write(MsgCode::EnterLobby));
    schedule([this](float) { refreshChangedTables(); }, kRefreshSeconds, kRefreshTimer);
}

// The base class gets each key first. While a dialog is open the leaving keys are not taken here,
// so no second exit question opens on top.
bool SceneLobby::onKeyboard(KeyAction action, KeyCode key)
{
    if (BaseScene::onKeyboard(action, key))
        return true;
    // The base takes the presses of Escape and Delete to clear the focus, so they lead out on their release.
    if (hasDialog())
        return false;
    if (isLeavingKey(key)) {
        onButtonBack();
        return true;
    }
    return false;
}

// One step of the wheel moves the list by a third of its view: 509 / 3 is about 170, somewhat less
// than a row of 194. Sideways movement is ignored.
bool SceneLobby::onMouseScroll(float, float y)
{
    const ax::Vec2 offset = tableView_->getContentOffset();
    tableView_->setContentOffset({offset.x, offset.y + tableView_->getViewSize().height * y / 3});
    return true;
}

void SceneLobby::onScrolled()
{
    noteActivity();
    // In a long list the offset equals this negative minimum at the top and 0 at the end, so their
    // quotient runs from 1 down to 0. When the minimum itself is 0 there is nothing to scroll;
    // taking 1 avoids the division and keeps the mark at the top.
    const float lowest = tableView_->minContainerOffset().y;
    const float along = lowest == 0 ? 1 : tableView_->getContentOffset().y / lowest;
    // The clamp holds the mark in its groove when the list is pulled past an end. Halfway, 567 -
    // 0.5 * 459 puts it at 337.5.
    indicator_->setPositionY(kIndicatorTop - kIndicatorLength - (1 - std::clamp(along, 0.f, 1.f)) * kIndicatorTravel);
}

void SceneLobby::noteActivity()
{
    lastActivity_ = Function::nowSeconds();
}

void SceneLobby::showPoints(int64_t points)
{
    // The signed value is stored whole because isAffordable compares it; the narrowing to 32 bits
    // touches just the label.
    MemberState::points = points;
    if (auto* label = dynamic_cast<ax::Label*>(getChildByName("point")))
        label->setString(formatUnsignedWithCommas(static_cast<uint32_t>(points)));
}

// Reached from the button, the leaving keys and the menu alike. The idle check runs on while the
// question is open.
void SceneLobby::onButtonBack()
{
    App::playSound(SOUNDID::Click);
    clearFocus();
    noteActivity();
    auto* dialog = DialogMessage::createDialog(this, DialogMessage::kOk | DialogMessage::kCancel, localized("app_name"),
                                               localized("lobby_exit"));
    dialog->onResult = [this](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            leaveLobby();
    };
    dialog->show();
}

void SceneLobby::onButtonSetting()
{
    noteActivity();
    MenuPage* menu = MenuPage::create();
    addLeadingItems(menu);
    menu->addItem(ExitItem, localized("menu_exit"), atlasSelect, "mn_exit");
    menu->onSelect = [this](MenuPage*, int id) { onMenuChosen(id); };
    addChild(menu);
    menu->showMenu();
    clearFocus();
}

void SceneLobby::onMenuChosen(int id)
{
    // The question before leaving clicks for itself.
    if (id == ExitItem)
        return onButtonBack();
    App::playSound(SOUNDID::Click);
    clearFocus();
    // An id that toggleSwitch does not take is tried as a dialog.
    if (!toggleSwitch(id, &App::playSelect))
        openDialogItem(this, id);
}

void SceneLobby::dispatch(const std::string& message)
{
    switch (codeOf(message)) {
    case MsgCode::TableClosed:
        return leaveLobby();
    case MsgCode::LobbyInfo:
        receiveLobbyInfo(message);
        return App::hideSceneLoading();
    case MsgCode::SessionAdded:
        return receiveSessionAdd(message);
    case MsgCode::SessionRemoved:
        return receiveSessionRemoved(message);
    case MsgCode::LobbyPlayerAdded:
        return receivePlayer(message);
    case MsgCode::LobbyPlayerRemoved:
        return receivePlayerRemoved(message);
    case MsgCode::SeatTaken:
        return receiveSeat(message, true);
    case MsgCode::SeatFreed:
        return receiveSeat(message, false);
    case MsgCode::SessionTexts:
        return receiveSessionTexts(message);
    case MsgCode::SessionChanged:
        return receiveSessionSettings(message);
    case MsgCode::SessionOpened:
        return receiveSessionOpened(message);
    case MsgCode::SessionState:
        return receiveSessionState(message);
    case MsgCode::Seated:
        return receiveJoinResult(message);
    case MsgCode::SessionRefused:
        return receiveSessionError(message);
    case MsgCode::ServerNotice:
        return ServerPump::showNotice(*this, message);
    case MsgCode::OwnPoints:
        // A message that cannot be parsed leaves the points as they were.
        if (GameMsgAmount amount; amount.parse(message))
            showPoints(static_cast<int64_t>(amount.amount));
        return;
    case MsgCode::SessionInfo:
        return receiveSessionInfo(message);
    default:
        return;
    }
}

void SceneLobby::startIdleCheck()
{
    // Starts the count afresh. As the check runs once a minute, a limit of 5 minutes ends the
    // visit between 5 and 6 minutes after the last activity.
    noteActivity();
    schedule([this](float) { onIdleCheck(); }, kIdleCheckSeconds, kIdleTimer);
}

void SceneLobby::onIdleCheck()
{
    // A later lobby list may have lifted the limit that started the checks: with 0 minutes nobody is idle.
    if (idleMinutes_ >= 1 && Function::nowSeconds() - lastActivity_ >= int64_t{idleMinutes_} * 60)
        leaveLobby();
}

void SceneLobby::leaveLobby()
{
    // Several triggers can meet, such as the idle check and a confirmed exit question; the first
    // one gets through.
    if (std::exchange(leaving_, true))
        return;
    // Answers about joining, refusals and table information are ignored from here on, as their
    // handlers test this flag.
    listReady_ = false;
    pump_.stop();
    for (const std::string_view timer : {kRefreshTimer, kIdleTimer})
        unschedule(timer);
    // Entries of this server that no longer bar a table are dropped, those of other servers stay.
    // With now at 1000, an entry from 939 goes and one from 940 stays, though it bars nothing any
    // more.
    const int64_t now = Function::nowSeconds();
    std::erase_if(OnlineState::recentlyLeftTables, [now](const LeftTableEntry& entry) {
        return entry.serverId == OnlineState::currentServerId && entry.leftAt < now - kRejoinSeconds;
    });
    // The shared pointer is cleared before the close, so it does not go on naming a closed
    // connection. If onPause has cleared it already, the step is skipped.
    if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr))
        network->close();
    App::showSceneLoading();
    switchScene(this, createMenuScene(MenuMode::Online));
}

// The connection is closed at once, but the change of scene waits for onResume.
void SceneLobby::onPause()
{
    paused_ = true;
    pump_.stop();
    listReady_ = false;
    if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr))
        network->close();
}

void SceneLobby::onResume()
{
    if (!std::exchange(paused_, false))
        return;
    scheduleOnce([this](float) { leaveLobby(); }, kLeaveAfterResumeSeconds, "leave");
}
