/*
 * Keeps the lobby's list of tables in step with the server's messages and draws it two tables to a
 * row. The receive methods parse a message and change tables_; after the first list, they do
 * nothing with later messages until listReady_ is set. A change that can move tables rebuilds
 * rows_ and redraws the affected rows at once, while a change inside one table only notes its
 * number in changedSessions_, which refreshChangedTables later turns into redraws. rows_ holds
 * table numbers in the chosen sort order, and positions 2r and 2r + 1 share row r. Drawing looks
 * the tables and players up again by number, so it shows what tables_ holds at that moment.
 */
#include "scenes/SceneLobby.h"

#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/OnlineState.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/FormatText.h"
#include "foundation/core/Function.h"
#include "platform/engine/actions/Actions.h"
#include "rules/GameMsgOnline.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace {

constexpr ax::Size kHalfSize{594, 182};
// Centres of the left and right halves. With halves 594 wide they cover 18 to 612 and 648 to 1242.
constexpr float kHalfX[] = {315, 945};
constexpr float kRowMiddle = 97;
constexpr std::string_view kInfo = "info";

// The sort boxes, at the top right: "sort6" first.
constexpr float kSortBoxesX = 720;
constexpr float kSortBoxStep = 84;
constexpr float kSortBoxesY = 667;
// Applies to the picture inside the box, on top of the box's own scale of 0.78, so an unchecked
// picture appears at 0.8 * 0.78 = 0.624.
constexpr float kUncheckedScale = 0.8f;

// Where a table's parts stand on its plate.
constexpr ax::Vec2 kTypeAt{62, 122};
constexpr ax::Rect kNoteArea{120, 134, 302, 36};
// Starts 46 further right to clear the warning sign but ends at the same 422 as kNoteArea; change
// both together.
constexpr ax::Rect kNoteAreaBesideWarning{166, 134, 256, 36};
constexpr ax::Vec2 kWarningAt{136, 152};
// The line of the speed and rounds, the base stake and the tai stake: each text starts at its own place, so that the
// columns of the list line up, unless the text before it reaches there.
constexpr float kTermsY = 104;
// One column for each label of the terms line. drawSession sizes its array from this one, and
// layOutTerms indexes it by label, so there must be no more labels than columns.
constexpr float kTermsColumns[] = {120, 330, 450};
constexpr float kTermsGap = 16;
/// Clear of the plate's corner ornaments.
constexpr float kTermsLineEnd = 570;
constexpr ax::Vec2 kLockAt{548, 152};
constexpr ax::Vec2 kTimeAt{470, 152};
constexpr ax::Vec2 kInfoMarkAt{24, 156};
// Four places for the players: a name as wide as the text of eight letters does not fit beside a picture in a
// quarter of the plate, so each name lies on a band over the foot of its picture. The first picture stays clear of
// the type's badge above it, the first and the last name of the corner ornaments.
constexpr float kSeatX[] = {88, 224, 360, 496};
constexpr float kSeatY = 46;
constexpr float kAvatarSide = 64;
constexpr ax::Vec2 kLevelBesideAvatar{46, 4};
constexpr float kLevelSide = 28;
constexpr ax::Size kNicknameBox{105, 28};
constexpr float kNicknameBottom = 7;
constexpr ax::Color4B kNicknameBand{30, 27, 26, 170};

// The left anchor matters: layOutTerms treats a label's x as the left edge of its text.
const LabelSpec kTermsText{.size = 26,
                           .color = {246, 240, 223, 255},
                           .outline = kBlackOutline,
                           .anchor = ax::Vec2::ANCHOR_MIDDLE_LEFT,
                           .name = kInfo};

// An openedAt of 0 means that no clock is running. A start time ahead of the present clock counts
// as 0 seconds instead of giving a negative time.
std::string runningTime(int64_t openedAt)
{
    if (openedAt == 0)
        return "--:--";
    // Hours are not shown.
    const int64_t seconds = std::max<int64_t>(0, Function::nowSeconds() - openedAt);
    // The minutes wrap at 60: 3725 seconds, which is 1:02:05, shows as "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

/// Puts the texts of the terms line in their columns, pushed right by a long one before them; a line that would run
/// past the plate's end is made smaller as a whole and set from the first column with the gaps alone.
void layOutTerms(std::span<ax::Label* const> labels)
{
    float end = 0;
    float widths = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        const float width = labels[i]->getContentSize().width;
        // Finds where the line would end at full size. Widths of 200, 100 and 100 start at 120,
        // 336 and 452, since each text runs past the next column, and end at 552, which fits.
        end = std::max(end, kTermsColumns[i]) + width;
        widths += width;
        if (i + 1 < labels.size())
            end += kTermsGap;
    }
    // Needs at least one label, because the size is unsigned and 0 - 1 would wrap.
    const float gaps = kTermsGap * static_cast<float>(labels.size() - 1);
    const bool fits = end <= kTermsLineEnd;
    // The gaps keep their size and only the texts are scaled, so the line ends exactly at
    // kTermsLineEnd. Widths of 250, 130 and 130 would end at 662; they get (570 - 120 - 32) / 510,
    // about 0.82.
    const float scale = fits ? 1 : (kTermsLineEnd - kTermsColumns[0] - gaps) / widths;
    float x = kTermsColumns[0];
    for (size_t i = 0; i < labels.size(); ++i) {
        if (fits)
            x = std::max(x, kTermsColumns[i]);
        labels[i]->setScale(scale);
        labels[i]->setPosition(x, kTermsY);
        // The content size ignores the label's scale, so the scale has to be multiplied in here.
        x += labels[i]->getContentSize().width * scale + kTermsGap;
    }
}

ax::Action* blinking()
{
    return ax::RepeatForever::create(
        ax::Sequence::create(ax::FadeOut::create(0.6f), ax::FadeIn::create(0.6f), ax::DelayTime::create(2)));
}

// ScaleTo sets absolute scales, so this suits a node whose resting scale is 1.
ax::Action* pulsing()
{
    return ax::RepeatForever::create(ax::Sequence::create(ax::ScaleTo::create(0.2f, 1.2f), ax::DelayTime::create(0.5f),
                                                          ax::ScaleTo::create(0.4f, 1)));
}

/// The sprite of a table type, 0 to 4.
std::string typeFrame(uint8_t type)
{
    return fmt::format("table{}", type + 1);
}

} // namespace

// The full list, which also carries the server's rules for new tables. The settings are stored
// before the buttons and rows that depend on them are updated.
void SceneLobby::receiveLobbyInfo(const std::string& message)
{
    LobbyMsgInfo info;
    if (!info.parse(message))
        return;
    // A true result switches infoEnabled_ on; a later list without one does not switch it off.
    const bool running = tables_.add(info, Function::nowSeconds());
    infoEnabled_ = infoEnabled_ || running;
    showPoints(info.points);
    SessionSettings::noteAllowed = info.noteAllowed != 0;
    SessionSettings::passwordAllowed = info.passwordAllowed != 0;
    SessionSettings::speedAllowed = info.speedAllowed != 0;
    SessionSettings::roundsAllowed = info.roundsAllowed != 0;
    SessionSettings::speed = info.defaultSpeed;
    SessionSettings::rounds = info.defaultRounds;
    idleMinutes_ = info.idleMinutes;
    randomOnly_ = info.randomOnly != 0;
    diFactor_ = info.diFactor;
    taiFactor_ = info.taiFactor;
    // Reads randomOnly_, so it has to come after the assignment above.
    enableRequests();
    chooseDefaultStakes(info);
    buildRows();
    reloadRows();
    // From here on the messages about single tables and players are accepted; before it there is
    // no list for them to change.
    listReady_ = true;
    if (idleMinutes_ >= 1)
        startIdleCheck();
}

// Where only random tables are allowed, a title takes the place of the create button. Looking it
// up by name keeps a repeated call from adding a second one.
void SceneLobby::enableRequests()
{
    joinButton_->setEnabled(true);
    createButton_->setEnabled(!randomOnly_);
    createButton_->setVisible(!randomOnly_);
    if (randomOnly_ && !getChildByName("randomtitle"))
        addLabel(this, localized("lobby_randomtitle"),
                 {.size = 30,
                  .outline = kBlackOutline,
                  .position = createButton_->getPosition(),
                  .box = {252, 72},
                  .name = "randomtitle"});
}

void SceneLobby::chooseDefaultStakes(const LobbyMsgInfo& info)
{
    SessionSettings::stakePairs.clear();
    for (const LobbyMsgInfo::Stakes& stakes : info.stakes)
        SessionSettings::stakePairs.push_back({stakes.di, stakes.tai});
    // Tries the pairs from firstStakes upwards and takes the first affordable one: with five pairs
    // and firstStakes 2, it tries 2, 3 and 4. If none is affordable, or firstStakes is past the
    // end, the earlier di and tai stay.
    for (size_t index = info.firstStakes; index < info.stakes.size(); ++index) {
        const LobbyMsgInfo::Stakes& stakes = info.stakes[index];
        if (isAffordable({.di = stakes.di, .tai = stakes.tai}, false)) {
            SessionSettings::di = stakes.di;
            SessionSettings::tai = stakes.tai;
            break;
        }
    }
    // Reached with a zero when nothing was chosen now or before; both values are then replaced, so
    // that they remain a pair.
    if (SessionSettings::di.toUInt() == 0 || SessionSettings::tai.toUInt() == 0) {
        SessionSettings::di = 100;
        SessionSettings::tai = 50;
    }
}

void SceneLobby::receiveSessionAdd(const std::string& message)
{
    LobbyMsgSessionAdd added;
    if (!listReady_ || !added.parse(message))
        return;
    tables_.add(added, Function::nowSeconds());
    // The number now belongs to a new table, so having left an earlier table of that number no
    // longer counts.
    clearRejoinBlock(added.number);
    updateSessionRows(added.number);
}

void SceneLobby::receiveSessionRemoved(const std::string& message)
{
    LobbyMsgNumber removed;
    // The erase is part of the condition: a number that is not in the list erases nothing and the
    // rows stay untouched.
    if (!listReady_ || !removed.parse(message) || !tables_.sessions.erase(removed.number))
        return;
    clearRejoinBlock(removed.number);
    updateSessionRows(removed.number);
}

// Redraws nothing itself. drawPlayers finds players by user number, so the entry shows the next
// time a table with that user is drawn.
void SceneLobby::receivePlayer(const std::string& message)
{
    LobbyMsgPlayer added;
    if (!listReady_ || !added.parse(message))
        return;
    tables_.add(added.player);
}

void SceneLobby::receivePlayerRemoved(const std::string& message)
{
    LobbyMsgNumber removed;
    if (listReady_ && removed.parse(message))
        tables_.players.erase(removed.number);
}

void SceneLobby::receiveSeat(const std::string& message, bool taken)
{
    LobbyMsgSeat seat;
    if (!listReady_ || !seat.parse(message))
        return;
    if (LobbySession* session = tables_.find(seat.number)) {
        session->ipWarning = seat.ipWarning != 0;
        // seat and unseat report whether they changed anything, and only then is the table marked
        // for redrawing.
        if (taken ? LobbyTables::seat(*session, seat.userNumber) : LobbyTables::unseat(*session, seat.userNumber))
            markSessionChanged(seat.number);
    }
    // A table that fills up or frees a seat moves in this order.
    if (sortMode_ == LobbyTables::kFreeSeatsFirst)
        updateSessionRows(seat.number);
}

void SceneLobby::receiveSessionTexts(const std::string& message)
{
    GameMsgTexts texts;
    LobbySession* session = listReady_ && texts.parse(message) ? tables_.find(texts.id) : nullptr;
    if (!session)
        return;
    session->password = texts.first;
    session->note = texts.second;
    markSessionChanged(session->number);
}

void SceneLobby::receiveSessionSettings(const std::string& message)
{
    LobbyMsgSettings settings;
    LobbySession* session = listReady_ && settings.parse(message) ? tables_.find(settings.number) : nullptr;
    if (!session)
        return;
    // Limits the type to the last known one, so that typeFrame is not asked for a sprite beyond
    // the table types.
    session->type = std::min<uint8_t>(settings.type, LobbyTables::kTypeCount - 1);
    session->terms = settings.terms;
    markSessionChanged(session->number);
}

void SceneLobby::receiveSessionOpened(const std::string& message)
{
    LobbyMsgNumber opened;
    LobbySession* session = listReady_ && opened.parse(message) ? tables_.find(opened.number) : nullptr;
    if (!session)
        return;
    session->closed = false;
    // The clock starts when the message arrives, by the local time that runningTime also reads.
    session->openedAt = Function::nowSeconds();
    markSessionChanged(session->number);
}

void SceneLobby::receiveSessionState(const std::string& message)
{
    LobbyMsgState state;
    LobbySession* session = listReady_ && state.parse(message) ? tables_.find(state.number) : nullptr;
    if (!session)
        return;
    session->closed = state.state == LobbyMsgState::kClosed;
    // A closed table goes back to "--:--"; any other state starts its clock anew from now.
    session->openedAt = session->closed ? 0 : Function::nowSeconds();
    markSessionChanged(session->number);
}

// Sets the leaving time to 0 and keeps the entry. Tables with the same number on other servers are
// not affected.
void SceneLobby::clearRejoinBlock(uint16_t number)
{
    for (LeftTableEntry& entry : OnlineState::recentlyLeftTables) {
        if (entry.serverId == OnlineState::currentServerId && entry.tableNumber == number)
            entry.leftAt = 0;
    }
}

void SceneLobby::addSortBoxes()
{
    for (uint8_t mode : {6, 1, 2, 3, 4, 5}) {
        // Builds a new sprite at each call, since the box needs one picture for each of its two
        // states. A type's box shows typeFrame(mode - 1), so mode 3 gets "table3".
        const auto look = [mode](bool checked) {
            ax::Sprite* sprite =
                atlasMisc.createSprite(mode == LobbyTables::kFreeSeatsFirst ? "tablefree" : typeFrame(mode - 1));
            if (mode == LobbyTables::kFreeSeatsFirst)
                addLabel(sprite, localized("lobby_valid"),
                         {.size = 22, .outline = kBlackOutline, .position = {51, 12}, .box = {100, 30}});
            if (!checked) {
                sprite->setColor({128, 128, 128});
                sprite->setScale(kUncheckedScale);
            }
            return sprite;
        };
        CCheckBox* box = CCheckBox::create(look(false), look(true));
        box->setName(fmt::format("sort{}", mode));
        box->setTag(mode);
        box->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
        // The count of boxes so far gives the place, so the box must be appended only after this:
        // the first stands at 720 and the sixth at 720 + 5 * 84 = 1140.
        box->setPosition(kSortBoxesX + kSortBoxStep * static_cast<float>(sortBoxes_.size()), kSortBoxesY);
        box->setScale(0.78f);
        addChild(box);
        if (mode == LobbyTables::kFreeSeatsFirst)
            box->setChecked(true);
        // Attached after the initial check, so that setting up the boxes cannot run onSortChanged
        // and reload the list.
        box->onChanged = [this](CCheckBox* changed, bool checked) { onSortChanged(changed, checked); };
        sortBoxes_.push_back(box);
    }
}

// Keeps at most one box checked. Unchecking the current one leaves none, which is sort mode 0.
void SceneLobby::onSortChanged(CCheckBox* box, bool checked)
{
    noteActivity();
    for (CCheckBox* other : sortBoxes_) {
        if (other == box || !other->isChecked())
            continue;
        // The callback is taken off while the other box is unchecked; otherwise it could come back
        // into this method and set the sort mode for the wrong box.
        const auto callback = std::exchange(other->onChanged, nullptr);
        other->setChecked(false);
        other->onChanged = callback;
    }
    sortMode_ = checked ? static_cast<uint8_t>(box->getTag()) : 0;
    // The whole list is reloaded below, so the single redraws still waiting are no longer needed.
    changedSessions_.clear();
    buildRows();
    reloadRows();
}

void SceneLobby::buildRows()
{
    rows_ = tables_.order(sortMode_);
}

void SceneLobby::reloadRows()
{
    tableView_->reloadData();
}

// Redraws the rows where a position now holds another number, and the row of the given table even
// if it did not move. Removing 7 from {3, 7, 9} leaves {3, 9}: both rows differ, and as two rows
// become one, the list is reloaded as well.
void SceneLobby::updateSessionRows(uint16_t number)
{
    const std::vector<uint16_t> before = rows_;
    buildRows();
    // Stands in 0 for a position past the end, so that lists of different lengths can be compared.
    const auto numberAt = [](const std::vector<uint16_t>& rows, size_t position) {
        return position < rows.size() ? rows[position] : uint16_t{0};
    };
    // Rounds up, so that an odd last table has its row: five tables take three rows. The longer
    // list counts, to cover a row that has just emptied.
    const size_t rowCount = (std::max(before.size(), rows_.size()) + 1) / 2;
    for (size_t row = 0; row < rowCount; ++row) {
        bool changed = false;
        for (const size_t position : {2 * row, 2 * row + 1})
            changed = changed || numberAt(before, position) != numberAt(rows_, position) ||
                      numberAt(rows_, position) == number;
        // A row without a cell at the moment has nothing to redraw.
        if (changed && tableView_->cellAtIndex(static_cast<int>(row)))
            tableView_->updateCellAtIndex(static_cast<int>(row));
    }
    // A list that grows or shrinks needs its rows counted again.
    if ((before.size() + 1) / 2 != (rows_.size() + 1) / 2)
        reloadRows();
}

// Notes each number once, however many messages arrive before the next refresh.
void SceneLobby::markSessionChanged(uint16_t number)
{
    if (std::ranges::find(changedSessions_, number) == changedSessions_.end())
        changedSessions_.push_back(number);
}

// Gathers the rows before redrawing, so that two changed tables side by side cost one redraw:
// positions 4 and 5 both belong to row 2.
void SceneLobby::refreshChangedTables()
{
    std::vector<int> redrawn;
    for (const uint16_t number : changedSessions_) {
        const auto position = std::ranges::find(rows_, number);
        // For a number that is not in rows_ this row is meaningless; the test of position below
        // rejects it before the row is used.
        const int row = static_cast<int>(std::distance(rows_.begin(), position) / 2);
        if (position != rows_.end() && tableView_->cellAtIndex(row) && std::ranges::find(redrawn, row) == redrawn.end())
            redrawn.push_back(row);
    }
    for (const int row : redrawn)
        tableView_->updateCellAtIndex(row);
    // Numbers without a visible row are dropped too, as fillRow reads the current table whenever
    // it draws that row.
    changedSessions_.clear();
}

// Adds up to two halves to the row and removes nothing, so the row must come without its former
// halves. The loop's bound leaves the right side blank after an odd last table.
void SceneLobby::fillRow(ax::Node& row, size_t index)
{
    for (size_t side = 0; side < 2 && 2 * index + side < rows_.size(); ++side) {
        const uint16_t number = rows_[2 * index + side];
        auto* half = ax::Node::create();
        half->setContentSize(kHalfSize);
        half->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
        half->setPosition(kHalfX[side], kRowMiddle);
        // The tag carries the table's number, which ties the node to its table without a pointer
        // into tables_.
        half->setTag(number);
        half->setName("session");
        row.addChild(half);
        // The order can contain numbers that have no table; those are drawn as places where one
        // can be opened.
        if (const LobbySession* session = tables_.find(number))
            drawSession(*half, *session);
        else
            drawEmptySlot(*half, number);
    }
}

void SceneLobby::drawEmptySlot(ax::Node& half, uint16_t number)
{
    const ax::Vec2 middle(kHalfSize.width / 2, kHalfSize.height / 2);
    addSprite(&half, atlasMisc, "tableempty", {.position = middle})->setTag(number);
    ax::Sprite* type = addSprite(&half, atlasMisc, typeFrame(0), {.position = kTypeAt, .scale = 0.9f});
    type->setOpacity(150);
    addLabel(&half, std::to_string(number), {.size = 44, .outline = kBlackOutline, .position = kTypeAt});
    addLabel(
        &half, localized(randomOnly_ ? "lobby_random" : "lobby_create"),
        {.size = 52, .color = {255, 237, 176, 255}, .outline = kBlackOutline, .position = {350, 91}, .box = {380, 80}})
        ->runAction(blinking());
}

// Later children lie over earlier ones, so the order of the calls is also the order of the layers.
void SceneLobby::drawSession(ax::Node& half, const LobbySession& session)
{
    const ax::Vec2 middle(kHalfSize.width / 2, kHalfSize.height / 2);
    addSprite(&half, atlasMisc, "tablebg", {.position = middle})->setTag(session.number);
    addSprite(&half, atlasMisc, typeFrame(session.type), {.position = kTypeAt, .scale = 0.9f, .name = kInfo});
    addLabel(&half, std::to_string(session.number),
             {.size = 44, .outline = kBlackOutline, .position = kTypeAt, .name = kInfo});
    if (session.ipWarning)
        addSprite(&half, atlasMisc, "ipwarning", {.position = kWarningAt, .name = kInfo})->runAction(pulsing());
    if (!session.note.empty()) {
        auto* note = CScrollText::createWithFont(session.ipWarning ? kNoteAreaBesideWarning : kNoteArea, kGameFont);
        note->setFontSize(26);
        note->setAlignment(ax::TextHAlignment::LEFT);
        note->setString(session.note);
        note->setName(kInfo);
        half.addChild(note);
    }
    const std::array<ax::Label*, std::size(kTermsColumns)> terms{
        addLabel(&half,
                 localized(fmt::format("lobby_speed{}", session.terms.speed)) + "/" +
                     localized(fmt::format("lobby_round{}", session.terms.rounds)),
                 kTermsText),
        addLabel(&half, formatText(localized("lobby_di"), session.terms.di), kTermsText),
        addLabel(&half, formatText(localized("lobby_tai"), session.terms.tai), kTermsText)};
    // Must wait until all three texts are set, since each one's place depends on the widths before
    // it.
    layOutTerms(terms);
    if (!session.password.empty())
        addSprite(&half, atlasMisc, "lock", {.position = kLockAt});
    // The label runs its own update each second, so the action ends with the label. It keeps a
    // copy of the start time and not the session, which may be removed while the row still stands.
    ax::Label* time = addLabel(&half, runningTime(session.openedAt), kTermsText.at(kTimeAt));
    if (session.openedAt != 0)
        time->runAction(ax::RepeatForever::create(
            ax::Sequence::create(ax::DelayTime::create(1),
                                 [time, openedAt = session.openedAt] { time->setString(runningTime(openedAt)); })));
    drawPlayers(half, session);
    if (session.closed) {
        // Added after the texts and players so that it darkens them; the info mark follows it and
        // stays bright.
        ax::DrawNode* shade = addPlate(&half, {0, 0, kHalfSize.width, kHalfSize.height}, {0, 0, 0, 128}, 10);
        shade->setName(kInfo);
    }
    addSprite(&half, atlasMisc, "info", {.position = kInfoMarkAt, .name = kInfo});
}

// Shows the seated players without gaps: seats {0, 12, 0, 15} fill the first two places, at x 88
// and 224. There are four places, so no more than four seats may pass the test below.
void SceneLobby::drawPlayers(ax::Node& half, const LobbySession& session)
{
    size_t place = 0;
    for (const uint16_t userNumber : session.seats) {
        const auto found = tables_.players.find(userNumber);
        // The check for a missing player must come before the one that reads the entry.
        if (userNumber == 0 || found == tables_.players.end() || found->second.memberId == 0)
            continue;
        const LobbyPlayer& player = found->second;
        const float x = kSeatX[place++];
        ax::Node* avatar = addAvatar(&half, static_cast<int>(player.roleId), player.memberId,
                                     {.position = {x, kSeatY}, .size = {kAvatarSide, kAvatarSide}, .name = "player"});
        avatar->setTag(static_cast<int>(player.memberId));
        addLevelBadge(&half, player.level,
                      {.position = ax::Vec2{x, kSeatY} + kLevelBesideAvatar, .size = {kLevelSide, kLevelSide}});
        // Centres the band under the picture: for x 88 it runs from 35.5 to 140.5, which leaves 31
        // before the next one.
        const ax::Rect box{{x - kNicknameBox.width / 2, kNicknameBottom}, kNicknameBox};
        // A radius of half the height rounds the ends fully. The band goes in before the nickname
        // so that the name lies on top.
        addPlate(&half, box, kNicknameBand, box.size.height / 2);
        auto* nickname = CScrollText::createWithFont(box, kGameFont);
        nickname->setFontSize(22);
        nickname->setString(player.nickname);
        half.addChild(nickname);
    }
}
