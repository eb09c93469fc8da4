// The table's screen, its life in the scene, and leaving it.

#include "table/Kivhall.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Function.h"
#include "foundation/core/Random.h"
#include "net/WSNetwork.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Machine.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

#include <algorithm>
#include <utility>

namespace {

constexpr ax::Size kTableSize{1280, 720};
constexpr float kLetterboxHeight = 300;
constexpr ButtonSpec kMenuCorner{.position = {1280, 0},
                                 .anchor = ax::Vec2::ANCHOR_BOTTOM_RIGHT,
                                 .size = {120, 120},
                                 .name = "optionextend",
                                 .focusOrder = -1,
                                 .z = TableZ::MenuCorner};
constexpr int kBackgroundToastMillis = 3000;
constexpr float kLeaveAfterResumeSeconds = 2;
/// Leaving costs points while a dealer has dealt more hands in a row than this.
constexpr int kLongStreak = 2;
/// The pictures that a hand first shows after the table has opened, in the order it needs them: the dice, the own
/// hand's shows, the big words and their flowers, the claim bar's sparks, the fireworks of a win, the show of a drawn
/// hand and the result panel. Decoded in the frame that first shows them, the large ones would halt the game.
const App::Preload kHandPictures[] = {{.name = "diceroll.png", .drawnSmaller = true},
                                      {.name = "gamehand.png"},
                                      {.name = "wordbg.png"},
                                      {.name = "showblossom.png", .drawnSmaller = true},
                                      {.name = "handspark.png", .drawnSmaller = true},
                                      {.name = "showspark.png", .drawnSmaller = true},
                                      {.name = "water.png"},
                                      {.name = "winnerbg.png"},
                                      {.name = "glint.png", .drawnSmaller = true}};
/// The shows of a win and of its special patterns: held from the opening, these two would take more memory than the
/// rest of the table. The first is decoded once a win is announced, and the win waits for it; the second once the
/// result has special patterns, while the show of the win plays.
const App::Preload kWinPictures[] = {{.name = "result.png", .drawnSmaller = true}};
const App::Preload kSpecialPatternPictures[] = {{.name = "result2.png", .drawnSmaller = true}};

/// The own panel's pictures: 0 to 4 show a falling charge.
int batteryIcon(int state, int percent)
{
    constexpr int kEmpty = 4, kCharging = 5, kUnknown = 6, kFull = 7;
    constexpr int kStateUnplugged = 3;
    switch (state) {
    case kBatteryCharging:
        return kCharging;
    case kStateUnplugged:
    case kBatteryDischarging:
        return percent >= 100 ? kFull : kEmpty - std::max(percent, 0) / 20;
    case kBatteryFull:
        return kFull;
    default:
        return kUnknown;
    }
}

void startSession()
{
    for (CryptNum* counter :
         {&TableValues::sessionHandCount, &TableValues::sessionDrawnHands, &TableValues::sessionSelfDrawnWins,
          &TableValues::sessionDiscardWins, &TableValues::sessionDealIns, &TableValues::sessionOthersSelfDrawn,
          &TableValues::sessionNetPoints, &TableValues::change3SwapsLeft})
        *counter = 0;
    TableValues::sessionStartTime = Function::nowSeconds();
    TableValues::change3SkipOffer = false;
    TableValues::tablePaused = false;
}

void rememberLeftTable()
{
    const LeftTableEntry left{OnlineState::currentServerId,
                              static_cast<uint16_t>(SessionSettings::tableNumber.toUInt()), Function::nowSeconds()};
    std::vector<LeftTableEntry>& tables = OnlineState::recentlyLeftTables;
    const auto known = std::ranges::find_if(tables, [&](const LeftTableEntry& entry) {
        return entry.serverId == left.serverId && entry.tableNumber == left.tableNumber;
    });
    if (known != tables.end())
        *known = left;
    else
        tables.push_back(left);
}

} // namespace

Kivhall* Kivhall::create(BaseScene* scene)
{
    tableEventName = scene->eventName;
    return ax::autoreleased(new Kivhall(scene));
}

Kivhall::Kivhall(BaseScene* scene)
    : seats(this), showWord_(this), wallpaper_(this), ocean_(this), wall_(this, &seats),
      timer_(this, [this] { seats.playEffect(SOUNDID::Ding); }), winnerInfo_(this),
      selection_(this, [this] { seats.playEffect(SOUNDID::Ding); }), boxInfo_(this), sendText_(this), winStyle_(this),
      scene_(scene)
{
    setName("table");
    setContentSize(kTableSize);
}

Kivhall::~Kivhall()
{
    atlasGameItem.clear();
    atlasGameWord.clear();
}

void Kivhall::onCreate()
{
    startSession();
    lastStatisticsTime_ = Function::nowSeconds();
    seedRandom(static_cast<uint32_t>(Function::clockMillis()));

    addLetterbox();
    preloadHandPictures();
    atlasGameItem.load("game/item");
    atlasGameWord.load("game/word");
    boxInfo_.show();
    seats.init();
    wallpaper_.showBackground(true);
    wallpaper_.showTableCloth(true);
    viewMode_ = ProfileSqlite::getInstance()->getBool("ViewMode", kPerspectiveView);
    applyViewMode();
    addMenuCorner();
    addChat();

    if (OnlineState::offlineMode)
        startOffline();
    else
        startOnline();
    schedule([this](float) { processMessages(); }, App::pollInterval / 1000.f, "pump");
}

/// The own character is shown first in the show of the own win; the others sit at the table from the start.
void Kivhall::preloadHandPictures()
{
    App::preloadPictures("other", kHandPictures);
    if (const int role = App::normalizeRoleId(MemberState::roleId); role < App::kUploadedRoleId) {
        const App::Preload picture{.name = "role" + std::to_string(role) + ".png", .drawnSmaller = true};
        App::preloadPictures("role", {&picture, 1});
    }
}

void Kivhall::preloadWinShow()
{
    App::preloadPictures("other", kWinPictures);
}

void Kivhall::preloadSpecialPatternsShow()
{
    App::preloadPictures("other", kSpecialPatternPictures);
}

/// Hides what slides in from above and below while it is outside the design.
void Kivhall::addLetterbox()
{
    for (const float bottom : {kTableSize.height, -kLetterboxHeight}) {
        addPlate(this, {0, bottom, kTableSize.width, kLetterboxHeight}, ax::Color4B::BLACK)
            ->setLocalZOrder(TableZ::Letterbox);
    }
}

void Kivhall::addMenuCorner()
{
    CButton* corner = addButton(this, kMenuCorner, [this] { toggleMenu(); });
    // It lies over the end of the own hand and over the result panel's buttons, which keep the presses meant for them.
    corner->givesWayAt = [this, corner](ax::Vec2 location) {
        return ownHand().showsTileAt(location) || showsOtherButtonAt(*corner, location);
    };
}

bool Kivhall::showsOtherButtonAt(const ax::Node& corner, ax::Vec2 location) const
{
    return std::ranges::any_of(getAllChildren(true), [&corner, location](const ax::Node* node) {
        const auto* widget = dynamic_cast<const ax::ui::Widget*>(node);
        return widget && widget != &corner && widget->isTouchEnabled() && widget->isVisible(true) &&
               widget->hitTest(location);
    });
}

/// The corner lies over the end of the own hand, so it gives way while the player has to pick a tile.
void Kivhall::showMenuCorner(bool visible)
{
    getChildByName(kMenuCorner.name)->setVisible(visible);
}

void Kivhall::applyViewMode()
{
    seats.setViewMode(viewMode_);
    boxInfo_.setVisible(viewMode_);
    ocean_.setViewMode(viewMode_);
    wall_.setViewMode(viewMode_);
    wallpaper_.setViewMode(viewMode_);
    timer_.setViewMode(viewMode_);
}

void Kivhall::toggleViewMode()
{
    viewMode_ = !viewMode_;
    ProfileSqlite::getInstance()->setBool("ViewMode", viewMode_);
    applyViewMode();
}

/// At both tables: offline the line goes to the rules, which answer nothing to it.
void Kivhall::addChat()
{
    sendText_.init();
    sendText_.onSendText = [this](const std::string& text) { sendChat(text); };
}

void Kivhall::startOnline()
{
    winnerInfo_.confirmExit = [this](std::function<void()> leave) {
        auto* question = DialogMessage::createDialog(scene_, DialogMessage::kOk | DialogMessage::kCancel);
        question->setText(getExitMessage().text);
        question->onResult = [leave = std::move(leave)](DialogMessage*, DialogResult result) {
            if (result == DialogResult::Confirm)
                leave();
        };
        question->show();
        return question;
    };
}

void Kivhall::sendChat(const std::string& text)
{
    if (text.empty())
        return;
    seats.showSpeechBubble(ownUserId(), text);
    sendMessage(GameMsgChat{{MsgCode::Chat, 0, ownUserId()}, text}.build());
}

bool Kivhall::onTouch(TouchPhase phase, ax::Vec2 point)
{
    using Phase = ax::EventTouch::Phase;
    return ownHand().onTouch(phase == TouchPhase::Began   ? Phase::Began
                             : phase == TouchPhase::Moved ? Phase::Moved
                             : phase == TouchPhase::Ended ? Phase::Ended
                                                          : Phase::Cancelled,
                             point);
}

void Kivhall::setBattery(int state, int percent)
{
    if (state > kNoBattery)
        seats.info.setBattery(batteryIcon(state, percent), percent);
}

void Kivhall::onPause()
{
    TableValues::tablePaused = true;
    if (OnlineState::offlineMode) {
        showToastWindow(localized("game_offlinebackground"), kBackgroundToastMillis);
        pauseCountdowns(true);
        return;
    }
    showToastWindow(localized("game_onlinebackground"), kBackgroundToastMillis);
    onPostMessage(TableEvent::AutoPlayOn);
    serverEnded = false;
    tableClosed_ = true;
    resumeLeave_ = true;
}

void Kivhall::onResume()
{
    TableValues::tablePaused = closing_;
    if (OnlineState::offlineMode) {
        pauseCountdowns(false);
    } else if (std::exchange(resumeLeave_, false)) {
        runAction(ax::Sequence::create(ax::DelayTime::create(kLeaveAfterResumeSeconds),
                                       [] { postTableEvent(TableEvent::LeftClosed); }));
    }
}

void Kivhall::pauseCountdowns(bool pause)
{
    selection_.pauseTimer(pause);
    timer_.pausePutCardTimer(pause);
    winnerInfo_.pauseCountdown(pause);
}

Kivhall::ExitMessage Kivhall::getExitMessage() const
{
    std::vector<uint16_t> others = seats.getOthers(ownUserId());
    std::erase_if(others, isComputer);
    if (others.empty() || OnlineState::offlineMode || escapePoints_ == 0)
        return {localized("game_exit")};

    const auto costly = [this](std::string_view key) { return ExitMessage{localized(key, escapePoints_), false}; };
    const auto hasLongStreak = [this](uint16_t userId) { return seats.info.getStreak(userId) > kLongStreak; };
    const auto isListening = [this](uint16_t userId) { return seats.isListening(userId); };

    if (!SessionSettings::roundsWaived && handsCounted_ < SessionSettings::rounds)
        return {localized("game_escaperound", SessionSettings::rounds - handsCounted_, escapePoints_), false};
    if (handInProgress_ && std::ranges::any_of(others, isListening))
        return costly("game_escapelisten");
    if (hasLongStreak(ownUserId()))
        return costly("game_escapelianzhuangself");
    if (std::ranges::any_of(others, hasLongStreak))
        return costly("game_escapelianzhuang");
    return handInProgress_ ? costly("game_escape") : ExitMessage{localized("game_exit")};
}

void Kivhall::leaveTable(bool postEvent)
{
    if (closing_)
        return;
    const bool online = !OnlineState::offlineMode;
    if (online)
        sendLeave();

    closing_ = true;
    TableValues::tablePaused = true;
    unscheduleAllCallbacks();
    stopAllActions();

    if (online && (tableClosed_ || OnlineState::mustLeaveServer)) {
        if (WSNetwork* network = std::exchange(OnlineState::currentNetwork, nullptr))
            network->close();
    }
    if (postEvent) {
        postTableEvent(tableClosed_                   ? TableEvent::LeftClosed
                       : OnlineState::mustLeaveServer ? TableEvent::LeftServer
                                                      : TableEvent::Left);
    }
}

void Kivhall::sendLeave()
{
    const bool leavesHumans = !tableClosed_ && std::ranges::any_of(seats.getOthers(ownUserId()), [](uint16_t userId) {
        return userId != kNoUser && !isComputer(userId);
    });
    if (leavesHumans)
        rememberLeftTable();
    sendMessage(GameMsgLeave{.clean = !leavesHumans || serverEnded}.build());
}

void Kivhall::endTable()
{
    serverEnded = true;
    leaveTable(true);
}
