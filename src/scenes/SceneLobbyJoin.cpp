/*
 * Turns touches and buttons into requests to create or join a table and handles the server's
 * answers. requestPending_ holds back further requests: it is set when the create form opens or a
 * request goes out, and freed by a cancelled form, a refusal or table information. A touched row
 * leads through touchSession to tryJoin, which can end in a toast, the create form, a password
 * question or joinSession. A granted seat fills SessionSettings and hands over to the game scene.
 */
#include "scenes/SceneLobby.h"

#include "app/App.h"
#include "assets/Global.h"
#include "dialogs/DialogInput.h"
#include "dialogs/DialogOpenSession.h"
#include "dialogs/DialogPassword.h"
#include "dialogs/DialogPlayerInfo.h"
#include "dialogs/DialogSessionInfo.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/FormatText.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "net/WSNetwork.h"
#include "platform/engine/base/RandomHelper.h"
#include "rules/MsgFields.h"
#include "scenes/SceneGameOnline.h"
#include "scenes/ServerPump.h"
#include "widgets/Buttons.h"

namespace {

constexpr int64_t kRejoinSeconds = 60;
constexpr int64_t kOnlyRandomToastSeconds = 5;
constexpr int64_t kRejoinToastMs = 3001;
constexpr float kToastSeconds = 2;
constexpr uint8_t kLastTableKind = 5;

struct SessionRefusal
{
    SessionError error;
    std::string_view key;
};

// An error missing from this table is shown with the general text in receiveSessionError.
constexpr SessionRefusal kRefusals[] = {
    {SessionError::Full, "error_session_full"},
    {SessionError::TooFewPoints, "error_session_pointnoenought"},
    {SessionError::Closed, "error_session_disablesession"},
    {SessionError::JoiningBanned, "error_session_banjoin"},
    {SessionError::CreatingBanned, "error_session_banopen"},
    {SessionError::TooLittleCredit, "error_session_creditnoenought"},
    {SessionError::SameSeat, "error_session_sameseat"},
    {SessionError::BaseStakeTooLow, "error_session_dinoenought"},
    {SessionError::TaiStakeTooLow, "error_session_tainoenought"},
    {SessionError::NearAddress, "error_session_neariprange"},
    {SessionError::NotVip, "error_session_notvip"},
    {SessionError::BannedByPlayer, "error_session_banjoinother"},
    {SessionError::FreeRoundsUsed, "error_session_freeroundlimit"},
    {SessionError::FreeTimeUsed, "error_session_freetimelimit"},
};

bool isDigits(const std::string& text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The touch is converted into the node's own coordinates, so the rectangle starts at zero wherever
// the list has scrolled to.
bool contains(const ax::Node& node, ax::Vec2 location)
{
    const ax::Vec2 inside = node.convertToNodeSpace(location);
    return ax::Rect(ax::Vec2::ZERO, node.getContentSize()).containsPoint(inside);
}

} // namespace

// The factors weigh the two stakes: di 100 and tai 20 with factors 1 and 2 need 140. Exactly 140
// points are enough unless strictly is set. Widening to 64 bits before multiplying keeps large
// stakes from overflowing.
bool SceneLobby::isAffordable(const SessionTerms& terms, bool strictly) const
{
    // Points can be below zero.
    const int64_t need = int64_t{terms.di} * diFactor_ + int64_t{terms.tai} * taiFactor_;
    const int64_t points = MemberState::points.toInt64();
    return strictly ? need < points : need <= points;
}

// For a table left at 1000, the answer at 1025 is 1000 + 60 - 1025 = 35 seconds. From 1060 on the
// entry no longer counts, so a result is at least 1.
std::optional<int64_t> SceneLobby::rejoinBlock(uint16_t number) const
{
    const int64_t now = Function::nowSeconds();
    for (const LeftTableEntry& entry : OnlineState::recentlyLeftTables) {
        if (entry.serverId == OnlineState::currentServerId && entry.tableNumber == number &&
            entry.leftAt > now - kRejoinSeconds)
            return entry.leftAt + kRejoinSeconds - now;
    }
    return std::nullopt;
}

void SceneLobby::onButtonCreate()
{
    if (requestPending_ || randomOnly_)
        return;
    App::playSound(SOUNDID::Click);
    clearFocus();
    openTableForm();
}

// Fast join calls this directly, past the click of onButtonCreate. The pending flag holds off
// other requests while the form is open and, once it is confirmed, stays set for the answer.
void SceneLobby::openTableForm()
{
    requestPending_ = true;
    noteActivity();
    auto* dialog = DialogOpenSession::createDialog(this, diFactor_, taiFactor_);
    dialog->onResult = [this](DialogOpenSession*, DialogResult result) {
        noteActivity();
        if (result != DialogResult::Confirm) {
            requestPending_ = false;
            return;
        }
        App::showSceneLoading();
        ServerPump::send(LobbyMsgCreate{.preferredNumber = preferredTable_,
                                        .terms = {.di = SessionSettings::di.toUInt(),
                                                  .tai = SessionSettings::tai.toUInt(),
                                                  .speed = SessionSettings::speed,
                                                  .rounds = SessionSettings::rounds},
                                        .password = wire::withoutSeparators(SessionSettings::password),
                                        .note = wire::withoutSeparators(SessionSettings::note)}
                             .build());
        // The wished slot goes with one sent request; tryJoin sets it again when another empty
        // slot is touched.
        preferredTable_ = 0;
    };
    dialog->show();
}

void SceneLobby::onButtonFastJoin()
{
    if (requestPending_)
        return;
    App::playSound(SOUNDID::Click);
    clearFocus();
    noteActivity();
    // No table is named in this mode, so the local conditions below are not applied.
    if (randomOnly_) {
        requestPending_ = true;
        App::showSceneLoading();
        ServerPump::send(wire::write(MsgCode::JoinAny));
        return;
    }
    std::vector<uint16_t> candidates;
    // Stricter than a touch on a table: the points must exceed the need, not just meet it, and
    // tables with a password or a stake of 0 are passed over.
    for (const auto& [number, session] : tables_.sessions) {
        if (!session.closed && session.password.empty() && session.terms.di != 0 && session.terms.tai != 0 &&
            isAffordable(session.terms, true) && session.hasFreeSeat() && !rejoinBlock(number))
            candidates.push_back(number);
    }
    // The click has been heard already.
    if (candidates.empty()) {
        openTableForm();
        return;
    }
    // Halving keeps the draw below 2^31. The list is not empty here, so the remainder is a valid
    // index: a draw of 7 among 3 candidates gives 1.
    const uint32_t draw = ax::RandomHelper::getEngine()() / 2;
    joinSession(candidates[draw % candidates.size()]);
}

void SceneLobby::onRowTouched(ax::Node& row)
{
    noteActivity();
    const ax::Vec2 location = row.lastTouchLocation;
    for (ax::Node* half : row.getChildren()) {
        if (half->getName() == "session" && contains(*half, location)) {
            touchSession(*half, location);
            return;
        }
    }
}

void SceneLobby::touchSession(ax::Node& half, ax::Vec2 location)
{
    // The half's tag carries the table number, as a player's tag carries the id shown on the card.
    const auto number = static_cast<uint16_t>(half.getTag());
    const auto touchedChild = [&](std::string_view name) -> const ax::Node* {
        const auto& children = half.getChildren();
        const auto found = std::ranges::find_if(
            children, [&](const ax::Node* child) { return child->getName() == name && contains(*child, location); });
        return found == children.end() ? nullptr : found->get();
    };
    const auto touched = [&](std::string_view name) { return touchedChild(name) != nullptr; };
    // A touch on a player is meant for that player's card, not for the table.
    if (const ax::Node* player = touchedChild("player")) {
        DialogPlayerInfo::createDialog(this, std::to_string(player->getTag()), PlayerPool::Online)->show();
        return;
    }
    if (infoEnabled_ && touched("info")) {
        // While an answer is awaited the touch asks for nothing, and is no try to join either.
        if (!requestPending_) {
            requestPending_ = true;
            ServerPump::send(LobbyMsgNumber{MsgCode::SessionInfo, number}.build());
        }
        return;
    }
    const LobbySession* session = tables_.find(number);
    // No session means an empty slot, which tryJoin turns into a new table; a full table ignores
    // the touch.
    if (!session || session->hasFreeSeat())
        tryJoin(number, true);
}

void SceneLobby::tryJoin(uint16_t number, bool keypadAllowed)
{
    if (randomOnly_) {
        // Repeated touches do not pile up toasts: after one at second 100 the next comes at 106 at
        // the earliest.
        if (const int64_t now = Function::nowSeconds(); now - onlyRandomToastAt_ > kOnlyRandomToastSeconds) {
            onlyRandomToastAt_ = now;
            showToast(localized("lobby_onlyrandom"), kToastSeconds);
        }
        return;
    }
    if (requestPending_)
        return;
    // This comes before the lookup, so a number left within the last minute is barred even if its
    // slot is empty by now.
    if (const std::optional<int64_t> wait = rejoinBlock(number)) {
        if (const int64_t now = Function::nowMillis(); now - rejoinToastAtMs_ >= kRejoinToastMs) {
            rejoinToastAtMs_ = now;
            showToast(formatText(localized("lobby_rejoin"), *wait), kToastSeconds);
        }
        return;
    }
    const LobbySession* session = tables_.find(number);
    if (!session) {
        preferredTable_ = number;
        onButtonCreate();
    } else if (session->closed) {
        return;
    } else if (session->password.empty()) {
        joinSession(number);
    } else {
        // The keypad is offered just for passwords made of digits; others get the text dialog, as
        // does joining from the table information.
        const bool keypad = keypadAllowed && SessionSettings::newPasswordStyle && isDigits(session->password);
        joinWithPassword(number, session->password, keypad);
    }
}

void SceneLobby::joinWithPassword(uint16_t number, const std::string& password, bool keypad)
{
    // Number and password are copied, because the session they come from can be removed while the
    // dialog is open. The generic first parameter lets one handler serve both dialog types.
    const auto answered = [this, number, password](auto*, DialogResult result, const std::string& typed) {
        if (result == DialogResult::Confirm && compareNoCase(typed, password) == 0)
            joinSession(number);
    };
    if (keypad) {
        auto* dialog = DialogPassword::createDialog(this, localized("lobby_password"), {});
        dialog->onResult = answered;
        dialog->show();
    } else {
        auto* dialog = DialogInput::createDialog(this, localized("lobby_password"), {});
        dialog->onResult = answered;
        dialog->show();
    }
}

void SceneLobby::joinSession(uint16_t number)
{
    // Tested again, since another request may have started while a password was being typed.
    if (requestPending_)
        return;
    requestPending_ = true;
    App::showSceneLoading();
    ServerPump::send(LobbyMsgNumber{MsgCode::JoinSession, number}.build());
}

void SceneLobby::receiveJoinResult(const std::string& message)
{
    LobbyMsgSeated seated;
    if (!listReady_ || !seated.parse(message))
        return;
    // The pump stops but the connection stays open for the game scene. requestPending_ is left
    // set, so nothing more is asked for during the change.
    pump_.stop();
    App::hideSceneLoading();
    MemberState::points = seated.points;
    SessionSettings::tableNumber = seated.number;
    SessionSettings::di = seated.terms.di;
    SessionSettings::tai = seated.terms.tai;
    SessionSettings::speed = seated.terms.speed;
    SessionSettings::rounds = seated.terms.rounds;
    SessionSettings::ownIsMaster = seated.master == 1;
    // A type of 0 becomes 1 and one of 9 becomes 5.
    SessionSettings::tableKind = std::clamp<uint8_t>(seated.type, 1, kLastTableKind);
    trimString(seated.note);
    trimString(seated.password);
    // Both texts have to be stored before the game scene takes over, as it compares later edits
    // with them.
    SessionSettings::note = seated.note;
    SessionSettings::password = seated.password;
    clearRejoinBlock(seated.number);
    clearFocus();
    Global::createLoading(true);
    switchScene(this, SceneGameOnline::create());
}

void SceneLobby::receiveSessionError(const std::string& message)
{
    LobbyMsgError refusal;
    if (!listReady_ || !refusal.parse(message))
        return;
    App::hideSceneLoading();
    requestPending_ = false;
    // The refusal brings a count of points, which replaces the local one.
    showPoints(refusal.points);
    const auto known = std::ranges::find(kRefusals, refusal.error, &SessionRefusal::error);
    showToast(localized(known == std::end(kRefusals) ? "error_session_other" : known->key), kToastSeconds);
}

void SceneLobby::receiveSessionInfo(const std::string& message)
{
    LobbySessionInfo info;
    if (!listReady_ || !info.parse(message))
        return;
    // Freed before the next test, so that an answer that opens no dialog does not block later
    // requests.
    requestPending_ = false;
    const LobbySession* session = tables_.find(info.sessionId);
    if (info.joinable == 0 || !session)
        return;
    // The seats known here overrule the flag that came with the message.
    info.joinable = session->hasFreeSeat() ? 1 : 0;
    // As at the table: a type out of range draws the nearest picture rather than none.
    info.tableKind = std::clamp<uint8_t>(info.tableKind, 1, kLastTableKind);
    auto* dialog = DialogSessionInfo::createDialog(this, info);
    // The number is captured, not the session, and looked up again on the answer. Without that
    // test tryJoin would take a vanished table for an empty slot and open the create form.
    dialog->onResult = [this, number = info.sessionId](DialogSessionInfo*, DialogResult result) {
        const LobbySession* chosen = tables_.find(number);
        // Joining from here meets the same conditions as a touch.
        if (result == DialogResult::Confirm && chosen && !chosen->closed)
            tryJoin(number, false);
    };
    dialog->show();
}
