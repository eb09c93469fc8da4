/*
 * Shows ranked players, one board at a time, for the pool given at creation. create lists the
 * kinds, builds both list views and the own card, and then asks for a first board. A touched kind
 * goes through showLeaderboard to a cached web request, and onLeaderboardReply turns the XML into
 * records_ and refreshes the views. The list views keep no data of their own here: their callbacks
 * read kinds_ and records_ by index, so those vectors must be up to date before a view is
 * reloaded. busy_ and shownKind_ decide whether a new request may start.
 */
#include "dialogs/DialogLeaderBoard.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "app/WebReply.h"
#include "dialogs/DialogPlayerInfo.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

using namespace ax;

namespace {

// The first board shown online, and the head of the online list.
constexpr int kOnlineTotal = 11;
// The first board shown offline.
constexpr int kOfflineFirst = 51;
/// The kinds of the week and the month, by their bit in the server's mask.
constexpr uint8_t kPeriodKinds[] = {51, 52, 53, 54, 71, 72, 73, 74};
constexpr uint8_t kCommonKinds[] = {12, 13, 14, 15, 16, 17, 18};
constexpr uint8_t kOnlineOnlyKind = 19;
constexpr uint8_t kLaterKinds[] = {20, 21, 22};
// Kinds up to this one get a low row without a caption. The kinds above it that listKinds adds, 51
// to 54 and 71 to 74, get a high row with a caption.
constexpr int kLastPlainKind = 22;
constexpr int kLastNumberedKind = 50;
constexpr int kLastMonthKind = 70;
constexpr int kMedalRanks = 3;

constexpr Size kRowSize{740, 132};
// A height of 542 shows four whole rows of 132 (528) and the edge of a fifth.
constexpr Size kBoardSize{740, 542};
constexpr Size kKindListSize{420, 582};
constexpr float kPlainKindHeight = 100;
constexpr float kPeriodKindHeight = 195;

constexpr Color4B kTitleOutline{0x19, 0x32, 0x5B, 0xFF};
constexpr Color4B kOwnRow{0xBB, 0xEC, 0x93, 0xFF};
constexpr Color4B kOtherRow{0xFE, 0xED, 0xD5, 0xFF};
constexpr Color4B kOwnBand{0xA7, 0xD8, 0x7F, 0xFF};
constexpr Color4B kOtherBand{0xFF, 0xCE, 0xBC, 0xFF};
constexpr Color4B kRankText{0x40, 0x08, 0x09, 0xFF};
constexpr Color4B kRowText{0x2C, 0x05, 0x05, 0xFF};

// It ends before the band of the own standing.
constexpr LabelSpec kPageTitle{.size = 50,
                               .outline = {kTitleOutline, 3},
                               .position = {150, 670},
                               .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
                               .box = {300, 70},
                               .align = Align::Left};
constexpr LabelSpec kOwnName{.size = 40, .position = {763, 669}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT, .font = ""};
constexpr LabelSpec kSelfRank{.size = 46, .position = {555, 646}, .name = "selfrank"};
constexpr LabelSpec kSelfData{
    .size = 40, .position = {763, 625}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT, .name = "selfdata"};
constexpr LabelSpec kKindCaption{
    .size = 30, .outline = {{88, 88, 88, 255}, 1}, .fill = {97, 16, 215, 33}, .align = Align::Center};
constexpr LabelSpec kRankNumber{.size = 50, .color = kRankText, .position = {65, 67}};
constexpr LabelSpec kRowName{
    .size = 40, .color = kRowText, .position = {250, 90}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT, .font = ""};
constexpr LabelSpec kRowData{.size = 34, .color = kRowText, .position = {250, 43}, .anchor = Vec2::ANCHOR_MIDDLE_LEFT};

/// The boards of the month (51 to 54) and of the week (71 to 74) count what 11 to 14 count.
std::string_view kindCaption(int kind)
{
    // The remainder folds both groups onto 11 to 14: 53 % 20 and 73 % 20 are both 13 and give
    // "rank_hu". Plain kinds such as 12 match as well, so fillKind has to rule them out itself. An
    // empty result means no caption.
    switch (kind % 20) {
    case 11:
        return "rank_point";
    case 12:
        return "rank_zhimo";
    case 13:
        return "rank_hu";
    case 14:
        return "rank_tai";
    default:
        return {};
    }
}

/// The frame names of a kind's two faces, without their last letter.
std::string kindFrames(int kind)
{
    // A plain kind has frames of its own, such as "r12". The four boards of the month share "rm"
    // and the four of the week share "rw", which is why those need a caption to tell them apart.
    if (kind <= kLastNumberedKind)
        return fmt::format("r{}", kind);
    return kind <= kLastMonthKind ? "rm" : "rw";
}

// Makes one row's data from a "record" element. The pool decides which of the two id fields is
// filled; the other keeps its default, and isOwnMember and isOwn depend on that. A missing "name"
// or "data" child leaves an empty string.
DialogLeaderBoard::RECORD readRecord(const XmlNode& element, bool online)
{
    DialogLeaderBoard::RECORD record{
        .rank = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("rank"))),
        .icon = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("icon"))),
        .level = static_cast<uint8_t>(XmlHandler::toInt(element.attribute("level"))),
    };
    if (online)
        record.userId = static_cast<uint32_t>(XmlHandler::toInt64(element.attribute("userid")));
    else
        record.userIdText = element.attribute("userid");
    if (const XmlNode* name = element.child("name"))
        record.name = name->text;
    if (const XmlNode* data = element.child("data"))
        record.data = data->text;
    return record;
}

bool isOwnMember(const DialogLeaderBoard::RECORD& record)
{
    // The test for a positive id comes first because offline records keep userId 0. Without it, a
    // player whose own id is 0 would match every offline row.
    return MemberState::userId.toInt64() > 0 && MemberState::userId.toUInt() == record.userId;
}

bool isOwn(const DialogLeaderBoard::RECORD& record)
{
    // Offline, a row is the player's own when its text id is this device's id. Online records
    // leave that text empty and are matched by member id alone.
    return isOwnMember(record) || (!record.userIdText.empty() && record.userIdText == App::deviceId);
}

} // namespace

DialogLeaderBoard* DialogLeaderBoard::createDialog(BaseScene* scene, PlayerPool pool)
{
    return autoreleased(new DialogLeaderBoard(scene, pool));
}

DialogLeaderBoard::DialogLeaderBoard(BaseScene* scene, PlayerPool pool) : ResultDialog(scene), pool_(pool)
{
    setName("leaderboards");
}

bool DialogLeaderBoard::create()
{
    // Has to come before addPage: the list of kinds reads kinds_, and nothing reloads that list
    // later.
    listKinds();
    addPage();
    addOwnCard();
    // Once the page is whole, so that a first board from the cache fills the own rank too.
    showLeaderboard(online() ? kOnlineTotal : kOfflineFirst);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

// The order of insertion is the order on screen: the online total, the boards of the period, then
// the plain kinds in rising order.
void DialogLeaderBoard::listKinds()
{
    if (online())
        kinds_.push_back(kOnlineTotal);
    // The setting holds two masks, offline in the low byte and online in the next. With 0x1100,
    // online gets 0x11, so bits 0 and 4 add the kinds 51 and 71, while offline gets 0 and adds
    // none.
    const int mask = (RemoteSettings::weekMonthLeaderboards >> (online() ? 8 : 0)) & 0xFF;
    for (size_t bit = 0; bit < std::size(kPeriodKinds); ++bit)
        if (mask & (1 << bit))
            kinds_.push_back(kPeriodKinds[bit]);
    kinds_.insert(kinds_.end(), std::begin(kCommonKinds), std::end(kCommonKinds));
    if (online())
        kinds_.push_back(kOnlineOnlyKind);
    kinds_.insert(kinds_.end(), std::begin(kLaterKinds), std::end(kLaterKinds));
}

void DialogLeaderBoard::addPage()
{
    fillScreen();
    addSprite(this, atlasMisc, "pagebg", {.position = {0, 624}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addPlaced(this, App::createSprite("other", "memberbg"), {.position = {474, 0}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addPlaced(this, App::createSprite("other", "rankbg"), {.position = {11, 3}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addSprite(this, atlasMisc, "ranktop", Placement::filling({466, 570, 814, 144}));
    addButton(this, {.frames = "btnback", .position = {76, 670}, .name = "back", .focusOrder = 1, .feedback = false},
              [this] { onButtonCancel(); });
    addLabel(this, localized("title_leaderboard"), kPageTitle);

    // The callbacks look at records_ each time they are called, so a new board needs no new view,
    // just a reload.
    board_ = ListView::create(kBoardSize, {.count = [this] { return records_.size(); },
                                           .height = kRowSize.height,
                                           .fill = [this](Node& row, size_t index) { fillRecord(row, index); },
                                           .onTouched = [this](Node&, size_t index) { openCard(index); }});
    addPlaced(this, board_, {.position = {506, 28}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "leaderboard"});
    // The row height is worked out from the kind by the same limit that fillKind uses for
    // captions; change both together.
    kindList_ = ListView::create(
        kKindListSize,
        {.count = [this] { return kinds_.size(); },
         .heightOf =
             [this](size_t index) { return kinds_[index] <= kLastPlainKind ? kPlainKindHeight : kPeriodKindHeight; },
         .fill = [this](Node& row, size_t index) { fillKind(row, index); },
         .onTouched = [this](Node&, size_t index) { showLeaderboard(kinds_[index]); }});
    addPlaced(this, kindList_, {.position = {35, 18}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "type"});
}

// The picture, level and name come from the local member state at once. Rank and value depend on
// the board and come with each reply.
void DialogLeaderBoard::addOwnCard()
{
    const uint32_t userId = MemberState::userId.toUInt();
    addOtherPlayer(this, MemberState::roleId, userId, online(),
                   {.position = {644, 602}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {85, 86}});
    addLevelBadge(this, MemberState::level,
                  {.position = {1087, 648}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {170, 42}});
    addLabel(this, MemberState::account, kOwnName);
    // Both labels start empty and are found again by name in onLeaderboardReply, which does not
    // check for null. They must exist before the first request.
    addLabel(this, "", kSelfRank);
    addLabel(this, "", kSelfData);
}

void DialogLeaderBoard::showLeaderboard(int kind)
{
    // A choice made during loading is dropped, not queued.
    if (busy_ || kind == shownKind_)
        return;
    // Must be set before the request: a reply from the cache may arrive inside requestCached and
    // clear it. Set afterwards, it would stay true and block every later board.
    busy_ = true;
    // Pool and kind are both part of the name, so that the boards do not overwrite each other:
    // kind 12 is "leaderboard112" online and "leaderboard012" offline.
    const std::string cacheName = fmt::format("leaderboard{}{}", online() ? 1 : 0, kind);
    const auto mode = static_cast<uint8_t>(pool_);
    requestCached(
        this, cacheName,
        [mode, kind](Http::Callback callback) {
            // Started here, in the request itself, so that a board taken from the cache does not
            // bring up the loading display.
            App::showSceneLoading();
            HttpData::getLeaderboard(mode, kind, std::move(callback));
        },
        [this, kind](const WebReply& reply) { onLeaderboardReply(kind, reply); });
}

void DialogLeaderBoard::onLeaderboardReply(int kind, const WebReply& reply)
{
    // Cleared before the result is looked at, so that a failed request does not lock the dialog.
    busy_ = false;
    App::hideSceneLoading();
    if (!reply.succeeded())
        return;
    // Set on success only. After a failure the old board stays marked and its rows stay in place,
    // and the failed kind can be chosen again.
    shownKind_ = kind;
    records_.clear();
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "record") {
            records_.push_back(readRecord(element, online()));
        } else if (element.name == "self") {
            // Rank 0 stands for no place on this board and blanks both labels.
            const int rank = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("rank")));
            static_cast<Label*>(getChildByName("selfrank"))->setString(rank ? std::to_string(rank) : "");
            static_cast<Label*>(getChildByName("selfdata"))->setString(rank ? element.text : "");
        }
    }
    // Follows the loop because the view reads the number of rows and their content from records_.
    // The scroll to the top keeps the offset of the previous board from carrying over.
    board_->reloadData();
    board_->scrollToTop();
    markKinds();
}

// Builds both faces of a kind and shows one of them, so that a later change of board needs no
// rebuilding.
void DialogLeaderBoard::fillKind(Node& row, size_t index) const
{
    const int kind = kinds_[index];
    const std::string frames = kindFrames(kind);
    const std::string_view caption = kindCaption(kind);
    for (const char* face : {"normal", "selected"}) {
        // The letter "a" marks the normal face and "b" the selected one: kind 12 uses "r12a" and
        // "r12b", kind 52 uses "rma" and "rmb".
        const std::string frame = frames + (face[0] == 'n' ? "a" : "b");
        Sprite* sprite = addSprite(&row, atlasLocale, frame, {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = face});
        // The caption is a child of its face, so it is shown and hidden with it.
        if (kind > kLastPlainKind && !caption.empty())
            addLabel(sprite, localized(caption), kKindCaption);
    }
    // markKinds reads the kind back from this tag, since a row node does not know its index.
    row.setTag(kind);
    row.getChildByName("normal")->setVisible(kind != shownKind_);
    row.getChildByName("selected")->setVisible(kind == shownKind_);
}

// Moves the highlight by switching faces on the rows that exist, which leaves the scroll position
// alone. Rows filled later get the right face from fillKind, so shownKind_ must be set before this
// runs. Children without these faces are passed over.
void DialogLeaderBoard::markKinds()
{
    for (Node* row : kindList_->getContainer()->getChildren()) {
        if (Node* normal = row->getChildByName("normal"))
            normal->setVisible(row->getTag() != shownKind_);
        if (Node* selected = row->getChildByName("selected"))
            selected->setVisible(row->getTag() == shownKind_);
    }
}

void DialogLeaderBoard::fillRecord(Node& row, size_t index) const
{
    const RECORD& record = records_[index];
    const bool own = isOwn(record);
    addPlate(&row, {Vec2::ZERO, kRowSize}, own ? kOwnRow : kOtherRow);
    addPlate(&row, {226, 24, 514, 38}, isOwnMember(record) ? kOwnBand : kOtherBand);
    addSprite(&row, atlasMisc, "rankline", {.position = {0, kRowSize.height}, .anchor = Vec2::ANCHOR_TOP_LEFT});
    addSprite(&row, atlasMisc, "rankline", {.anchor = Vec2::ANCHOR_BOTTOM_LEFT})->setFlippedY(true);
    addSprite(&row, atlasMisc, "avatarframe",
              {.position = {132, 10}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {112, 112}, .z = 1});
    addOtherPlayer(&row, record.icon, record.userId, online(),
                   {.position = {147, 24}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {81, 82}, .z = 1});
    addLevelBadge(&row, record.level,
                  {.position = {559, 72}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = {170, 42}, .z = 1});
    // Ranks 1 to 3 get a medal, "rank1" to "rank3". Every other rank is written as a number, 0
    // included.
    if (record.rank >= 1 && record.rank <= kMedalRanks)
        addSprite(&row, atlasMisc, fmt::format("rank{}", record.rank),
                  {.position = {1, 15}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "medal"});
    else
        addLabel(&row, std::to_string(record.rank), kRankNumber);
    addLabel(&row, record.name, kRowName);
    addLabel(&row, record.data, kRowData);
}

void DialogLeaderBoard::openCard(size_t index)
{
    if (index >= records_.size())
        return;
    const RECORD& record = records_[index];
    // The card takes its id as text for both pools, so the online number is converted.
    DialogPlayerInfo::createDialog(getScene(), online() ? std::to_string(record.userId) : record.userIdText, pool_)
        ->show();
}

bool DialogLeaderBoard::onMouseMove(float x, float y)
{
    // Worked out anew at each move, so that leaving both lists clears it. Where both were hit, the
    // board would win as the later one.
    underMouse_ = nullptr;
    for (ListView* list : {kindList_, board_})
        if (list->hitTest({x, y}))
            underMouse_ = list;
    return false;
}

bool DialogLeaderBoard::onMouseScroll(float, float y)
{
    // The scroll event brings distances, not a pointer position, so the target is the list found
    // by the last onMouseMove. Before any move over a list nothing scrolls.
    if (underMouse_)
        underMouse_->scrollByNotches(y);
    return false;
}
