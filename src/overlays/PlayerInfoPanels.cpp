// The three places where a seat record shows: its column of the info panel, the marks beside its character, and its
// frame of the flat view.

#include "overlays/PlayerInfo.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/core/Text.h"
#include "overlays/SeatMarks.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"
#include "widgets/CScrollText.h"

namespace {

using ax::Vec2;
using SEAT = PlayerInfo::SEAT;

// The info panel lies one above the name tags and so covers them when it comes down; the flat
// frames lie below both.
constexpr int kRimMarkZ = 4;
constexpr int kFrameZ = 139;
constexpr int kNameTagZ = 251;
constexpr int kInfoPanelZ = 252;

constexpr Vec2 kCorner = Vec2::ANCHOR_BOTTOM_LEFT;
constexpr ax::Size kPictureSize{98, 98};
// The panel's lower left corner when it is out of sight. applyViewMode also compares the panel's
// height on screen with this y to tell whether it is still sliding.
constexpr Vec2 kParkedPanel{0, 720};
constexpr float kSlideSeconds = 0.6f;
constexpr float kAutoHideSeconds = 2;

// Indexed by view seat: own, right, top, left. Read from left to right, the panel therefore shows
// own, left, top, right.
constexpr Vec2 kColumnOrigins[] = {{20, 28}, {970, 28}, {654, 28}, {337, 28}};

// The marks beside one opponent's character. Positions are on the table, except windText, which
// lies within the wind block, and streak and master, which lie on the tray.
struct OpponentLayout
{
    Vec2 nameTag;
    Vec2 wind;
    ax::Rect windText;
    float windSkew;
    Vec2 bankrupt;
    Vec2 tray;
    float trayRotation;
    /// On the tray.
    Vec2 streak;
    Vec2 master;
};

/// From the right seat on.
constexpr OpponentLayout kOpponents[] = {
    {{990, 656}, {1000, 521}, {8, 29, 46, 41}, -20, {1245, 390}, {1220, 332}, 50, {28, 32}, {129, 32}},
    {{500, 656}, {720, 520}, {12, 27, 55, 41}, 0, {490, 610}, {488, 548}, 0, {129, 32}, {29, 32}},
    {{10, 656}, {218, 521}, {14, 13, 46, 41}, 20, {35, 390}, {60, 332}, -50, {129, 32}, {28, 32}},
};

// The place of a flat frame on the table, and of its arrow relative to the frame.
struct FrameLayout
{
    Vec2 position;
    /// It points to the player's side of the table.
    Vec2 arrow;
    float arrowRotation;
};

constexpr FrameLayout kFrames[] = {
    {{1000, 320}, {0, -85}, 180}, {{1000, 465}, {60, -20}, 90}, {{240, 465}, {0, 60}, 0}, {{240, 320}, {-60, 0}, -90}};

// Gives "infohome2" for "infohome" and seat 2. The update functions name their nodes this way and
// applyViewMode looks them up again, so a prefix changed in one place must change in the other.
std::string ofSeat(const char* name, int seat)
{
    return name + std::to_string(seat);
}

// The four columns share one panel as parent, so the names carry the seat number to keep their
// parts apart.
void updateColumn(ax::Node* panel, const SEAT& record)
{
    const auto named = [&](const char* name) { return ofSeat(name, record.seat); };
    // Turns a place within a column into one on the panel: for seat 1, at(133, 48) is {970 + 133,
    // 28 + 48} = {1103, 76}.
    const auto at = [&](float x, float y) { return kColumnOrigins[record.seat] + Vec2(x, y); };

    updateNickname(
        panel, record.nickname,
        {.box = {at(133, 48), {140, 30}}, .color = kNicknameColor, .latinSize = 23, .name = named("nickname"), .z = 1});
    updateLabel(
        panel, formatThousands(record.points.toInt64()),
        kPointsLabel.filling({at(44, 9), {220, 30}}).with(&LabelSpec::align, Align::Right).named(named("point")));
    // A computer player, or a level of 0, has no level mark; the empty optional below says so.
    const bool hasLevel = !isComputer(record.userId) && record.level > 0;
    updateMark(panel, {.position = at(128, 79), .anchor = kCorner, .scale = 0.5f, .name = named("level")},
               hasLevel ? std::optional<int>(record.level) : std::nullopt,
               [&] { return atlasMisc.createSprite(formatText("level%d", record.level)); });
    updatePicture(panel, {.position = at(16, 48), .anchor = kCorner, .size = kPictureSize, .name = named("Icon")},
                  record);
    updateDealerTag(panel, {.position = at(124, 113), .anchor = kCorner, .name = named("zhuang")}, record);
    updateStreakTag(panel, {.position = at(170, 113), .anchor = kCorner, .name = named("zhuangcount")}, record);
    updateMasterTag(panel, {.position = at(238, 136), .name = named("master")}, record.master);
    updateNearIpMark(panel, {.position = at(105, 60), .name = named("nearip"), .z = 2}, record);
    updateSignal(panel, {.position = at(30, 150), .scale = 0.6f, .name = named("signal"), .z = 1}, record);
}

// Shows the first for four seconds, then crossfades to the second, and back again. The endless
// action runs on the tag and the fades on the two labels, which is what lets updateNameTag tell by
// the tag's action count whether the alternation is going.
void alternate(ax::Node* tag, ax::Node* first, ax::Node* second)
{
    const auto turn = [](ax::Node* from, ax::Node* to) {
        return ax::Sequence::create(ax::DelayTime::create(4), [from, to] {
            from->runAction(ax::FadeOut::create(0.5f));
            to->runAction(ax::FadeIn::create(0.5f));
        });
    };
    // The first turn fades the second one in, so it has to start transparent.
    second->setOpacity(0);
    tag->runAction(ax::RepeatForever::create(ax::Sequence::create(turn(first, second), turn(second, first))));
}

void updateNameTag(ax::Node* table, const SEAT& record, const OpponentLayout& layout)
{
    constexpr ax::Rect kTextBox{20, 11, 230, 35};

    ax::Node* tag = updateMark(
        table,
        {.position = layout.nameTag, .anchor = kCorner, .name = ofSeat("infonametag", record.seat), .z = kNameTagZ},
        true, "name");
    ax::Node* nickname = updateNickname(
        tag, record.nickname, {.box = kTextBox, .color = {115, 229, 235, 255}, .size = 30, .name = "nickname", .z = 1});
    ax::Node* points = updateLabel(tag, formatThousands(record.points.toInt64()),
                                   {.size = 30, .bold = true, .fill = kTextBox, .wrap = false, .name = "point"});
    // A refresh comes here again while the alternation runs. Starting another would hide the
    // points at once and leave two sets of fades at odds. Any other action run on the tag itself
    // would also keep the alternation from starting.
    if (tag->getNumberOfRunningActions() == 0)
        alternate(tag, nickname, points);
    updateSignal(tag, {.position = {240, 34}, .anchor = kCorner, .scale = 0.6f, .name = "signal", .z = 1}, record);
}

// The picture follows the view seat and the text follows the wind: at seat 2 with position 0 they
// are "home2" and "game_home0". A position of kSeatCount or more means no wind is known, and then
// there is no block to write on. The skew slants the text at the two side seats.
void updateWindBlock(ax::Node* table, const SEAT& record, const OpponentLayout& layout)
{
    const std::string name = ofSeat("infohome", record.seat);
    ax::Node* block =
        updateMark(table, {.position = layout.wind, .anchor = kCorner, .scale = 0.8f, .name = name, .z = kRimMarkZ},
                   record.position < kSeatCount, ofSeat("home", record.seat));
    if (block)
        updateLabel(block, localized(formatText("game_home%d", record.position)),
                    {.size = 36, .outline = kBlackOutline, .fill = layout.windText, .lineSpacing = 36, .name = "text"})
            ->setSkewY(layout.windSkew);
}

// The count appears in offline games alone, and from the first bankruptcy on.
void updateBankruptMark(ax::Node* table, const SEAT& record, const OpponentLayout& layout)
{
    ax::Node* mark = updateMark(
        table, {.position = layout.bankrupt, .scale = 0.8f, .name = ofSeat("bankrupt", record.seat), .z = kNameTagZ},
        OnlineState::offlineMode && record.bankruptCount > 0, "bankrupt");
    if (mark)
        updateLabel(
            mark, std::to_string(record.bankruptCount),
            {.size = 34, .outline = {ax::Color4B::BLACK, 1}, .fill = {25, 40, 40, 34}, .wrap = false, .name = "count"});
}

// The tray is there for a streak or for the master; without either it goes, together with the tags
// on it.
void updateTagTray(ax::Node* table, const SEAT& record, const OpponentLayout& layout)
{
    ax::Node* tray =
        updateMark(table, {.position = layout.tray, .name = ofSeat("infozhuang", record.seat), .z = kRimMarkZ},
                   record.streak > 0 || record.master, "tag");
    if (!tray)
        return;
    updateDealerTag(tray, {.position = {80, 32}, .name = "zhuang"}, record);
    updateStreakTag(tray, {.position = layout.streak, .name = "zhuangnumber"}, record);
    updateMasterTag(tray, {.position = layout.master, .name = "master"}, record.master);
    // The tray is tilted, by 50 degrees at the right seat, and its tags are turned back by as much
    // so that they stand upright. This comes after the tags are updated, so that tags made just
    // now are turned too. The angles are set, not added, so a repeated refresh does not turn them
    // further.
    tray->setRotation(layout.trayRotation);
    for (ax::Node* tag : tray->getChildren())
        tag->setRotation(-layout.trayRotation);
}

// The table of layouts starts at the right seat, so seat 1 takes entry 0. The own seat would fall
// before the table; updatePanel keeps it out.
void updateOpponentMarks(ax::Node* table, const SEAT& record)
{
    const OpponentLayout& layout = kOpponents[record.seat - ViewSeat::Right];
    updateNameTag(table, record, layout);
    updateWindBlock(table, record, layout);
    updateBankruptMark(table, record, layout);
    updateTagTray(table, record, layout);
}

// The parts are placed around the origin of a bare node, with the arrow behind them. updateFrame
// fetches the plate by the name "nameframe".
ax::Node* makeFrame(const FrameLayout& layout)
{
    auto* frame = ax::Node::create();
    addSprite(frame, atlasGameItem, "arrow1", {.position = layout.arrow, .z = -1})->setRotation(layout.arrowRotation);
    addSprite(frame, atlasMisc, "memberavatar", {.size = {102, 102}, .z = 1});
    addSprite(frame, atlasGameItem, "name", {.position = {0, -64}, .scale = 0.5f, .name = "nameframe", .z = 2});
    return frame;
}

void updateFrameNamePlate(ax::Node* plate, const SEAT& record)
{
    constexpr Vec2 kStanding = Vec2::ANCHOR_MIDDLE_BOTTOM;
    constexpr float kTagPitch = 48;

    updateNickname(plate, record.nickname, {.box = {15, 12, 252, 34}, .color = kNicknameColor, .name = "name"});
    // The tags close up to the left: a tag that is shown moves the next by 48. With both master
    // and dealer the streak stands at x 128, with the dealer alone at 80, with neither at 32.
    Vec2 next{32, 50};
    if (updateMasterTag(plate, {.position = next, .anchor = kStanding, .name = "master"},
                        record.master && !OnlineState::offlineMode))
        next.x += kTagPitch;
    if (updateDealerTag(plate, {.position = next, .anchor = kStanding, .name = "zhuang"}, record))
        next.x += kTagPitch;
    updateStreakTag(plate, {.position = next, .anchor = kStanding, .name = "zhuangcount"}, record);
    updateSignal(plate, {.position = {250, 50}, .anchor = kStanding, .scale = 0.7f, .name = "signal", .z = 1}, record);
    updateNearIpMark(plate, {.position = {250, 8}, .name = "nearip", .z = 2}, record);
}

void updateFrame(ax::Node* table, const SEAT& record)
{
    const FrameLayout& layout = kFrames[record.seat];
    // The value passed is a constant because the bare frame does not depend on the record. What
    // does change is updated in its children below.
    ax::Node* frame =
        updateMark(table, {.position = layout.position, .name = ofSeat("info2dframe", record.seat), .z = kFrameZ}, 0,
                   [&] { return makeFrame(layout); });
    updateFrameNamePlate(frame->getChildByName("nameframe"), record);
    updatePicture(frame, {.size = kPictureSize, .name = "icon"}, record);
    // The wind badge sits inside its box, so it is handled only when the position is a real wind
    // and the box exists.
    if (ax::Node* box =
            updateMark(frame, {.position = {79, 29}, .name = "homeframe"}, record.position < kSeatCount, "boxc"))
        updateMark(box, {.position = box->getCenter(), .scale = 0.5f, .name = "home"}, record.position,
                   [&] { return atlasGameItem.createSprite(windBadgeFrame(record.position)); });
}

} // namespace

void PlayerInfo::refresh()
{
    updateSelf();
    updatePanel();
}

// Makes the panel on the first call, then brings the column, the flat frame and the opponent's
// marks of each seated player up to date. The marks of both views are updated whichever view is
// on, and applyViewMode at the end hides those of the other, including nodes made just now.
void PlayerInfo::updatePanel()
{
    ax::Node* panel = parent_->getChildByName("infopanel");
    if (!panel) {
        panel = addPlaced(parent_, App::createSprite("other", "player.png"),
                          {.position = kParkedPanel, .anchor = kCorner, .name = "infopanel", .z = kInfoPanelZ});
        // A new panel starts out parked, and the flag has to agree: were it still true,
        // showPlayerInfo would take a call to show the panel as already done.
        infoShown_ = false;
    }
    for (const SEAT& record : seats_) {
        // Skips empty records. The seat also indexes kColumnOrigins and kFrames, so it must be
        // below kSeatCount.
        if (record.userId == kNoUser || record.seat >= kSeatCount)
            continue;
        updateColumn(panel, record);
        updateFrame(parent_, record);
        // The own player has the bar instead of these marks. The test of the seat is needed
        // besides the test of the user, as kOpponents has no entry for the own seat.
        if (record.userId != ownUserId() && record.seat != ViewSeat::Own)
            updateOpponentMarks(parent_, record);
    }
    applyViewMode();
}

void PlayerInfo::showInfoPanel(bool mode)
{
    viewMode_ = mode;
    applyViewMode();
}

// Decides what is visible in the two views: the button, panel and marks in one, the flat frames in
// the other. Nodes not made yet are passed over, so it has to run again after nodes are added. The
// panel stays visible while it is shown or still more than one unit below its parked place, which
// lets it be seen sliding out.
void PlayerInfo::applyViewMode()
{
    const auto show = [this](const std::string& name, bool visible) {
        if (ax::Node* node = parent_->getChildByName(name))
            node->setVisible(visible);
    };
    show("infobutton", viewMode_);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        show(ofSeat("info2dframe", seat), !viewMode_);
        for (const char* mark : {"infonametag", "infohome", "infozhuang", "bankrupt"})
            show(ofSeat(mark, seat), viewMode_);
    }
    // Parked above the screen, the panel would still cost its draw calls.
    if (ax::Node* panel = parent_->getChildByName("infopanel"))
        panel->setVisible(viewMode_ && (infoShown_ || panel->getPositionY() < kParkedPanel.y - 1));
}

// Does nothing before updatePanel has made the panel, or if the panel is already in the wanted
// state. In that case autoHide is ignored too, so a panel that is already open does not get a
// timer.
void PlayerInfo::showPlayerInfo(bool show, bool animate, bool autoHide)
{
    ax::Node* panel = parent_->getChildByName("infopanel");
    if (!panel || show == infoShown_)
        return;
    // Set before the two calls below, since both read it: the panel must become visible while it
    // is still parked, and the button must know which way to go.
    infoShown_ = show;
    applyViewMode();
    moveInfoButton(kSlideSeconds);

    // Ends a slide under way and also a waiting auto-hide, so a panel closed and opened again by
    // hand is not shut by the earlier timer.
    panel->stopAllActions();
    if (!show) {
        // The panel was left visible for the slide, so it has to be hidden once it arrives.
        panel->runAction(ax::Sequence::create(ax::EaseSineIn::create(ax::MoveTo::create(kSlideSeconds, kParkedPanel)),
                                              ax::Hide::create()));
        return;
    }
    // Lowered by its own height, the panel's upper edge meets the line where its lower edge was
    // parked.
    const Vec2 lowered = kParkedPanel - Vec2(0, panel->getHeight());
    if (animate)
        panel->runAction(ax::EaseSineOut::create(ax::MoveTo::create(kSlideSeconds, lowered)));
    else
        panel->setPosition(lowered);
    // The timer runs beside the slide, so the slide's time is added: 0.6 + 2 = 2.6 seconds when
    // animated, 2 seconds when not.
    if (autoHide)
        panel->runAction(ax::Sequence::create(ax::DelayTime::create((animate ? kSlideSeconds : 0) + kAutoHideSeconds),
                                              [this] { showPlayerInfo(false, true, false); }));
}
