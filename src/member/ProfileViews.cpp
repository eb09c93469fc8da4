/*
 * Builds and updates the parts of a profile panel with free functions that keep no state of their
 * own; what they need again they find by node name, so names such as "tab1", "page1", "chart" and
 * "role" must stay in step. The panel comes from addProfileFrame, which therefore goes first. The
 * tabs hang on that panel, and selectProfilePage makes or shows the page node on which the band,
 * the bars and the chart are placed. slideProfileOut ends the panel's life on screen and then
 * hands control back through its callback.
 */
#include "member/ProfileViews.h"

#include "app/App.h"
#include "assets/Global.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Color4B kInk = Color4B::BLACK;
constexpr Color4B kTimeEdgeColour{88, 88, 88, 255};

constexpr float kTileStep = 81;
// Three tiles of 81, so neighbouring melds touch. A change of kTileStep needs this one changed
// too.
constexpr float kMeldStep = 243;
constexpr float kFlowerStep = 59;
constexpr float kFlowerScale = 0.7f;
constexpr float kKongTop = 20;
constexpr float kHandGap = 20;

constexpr Size kChartSize{650, 150};
constexpr Color4B kRising{255, 0, 0, 255};
constexpr Color4B kFalling{0, 255, 0, 255};
constexpr float kChartLineWidth = 2;
constexpr float kChartLabelGap = 6;

constexpr float kRoleSwapSeconds = 0.5f;
constexpr float kVanishedScale = 0.01f;

constexpr float kSeparatorInset = 20;
/// The panel's bottom right ornament, which the count of hands under the chart keeps clear of.
constexpr float kCornerOrnamentWidth = 28;

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kPanelShown{474, 0};
// The panel is anchored at its bottom left, so here it lies wholly to the right of the 1280 wide
// screen. It is both the start of the slide in and the end of the slide out.
constexpr Vec2 kPanelHidden{1280, 0};
constexpr float kTabY = 602;

/// The line of the name, avatar and level; the avatar's frame stays clear of the best hands' bar below.
constexpr float kBandY = 506;
constexpr float kPageLeft = 32;
constexpr float kPageWidth = 742;
constexpr Color4B kNameBarColour{206, 250, 191, 255};
constexpr Color4B kNameInk{6, 33, 46, 255};
constexpr LabelSpec kBarTitle{.size = 40, .outline = {{3, 16, 80, 255}, 2}, .box = {520, 60}};

// addProfileTabs names the buttons with this and selectProfilePage finds them by it: page 2 has
// "tab2".
std::string tabName(int page)
{
    return fmt::format("tab{}", page);
}

std::string pageName(int page)
{
    return fmt::format("page{}", page);
}

void addTile(Node& card, int code, Vec2 place, float scale = 1)
{
    Sprite* tile = CardImage::getInstance()->createSeatCard(0, static_cast<Tile>(code));
    // The sprite keeps its tile code as its tag, so the code can be read back from the node.
    tile->setTag(code);
    addPlaced(&card, tile, {.position = place, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .scale = scale});
}

void addChartLabel(Node& chart, std::string_view text, Vec2 place, Vec2 anchor)
{
    addLabel(&chart, text, {.size = 16, .color = kInk, .position = place, .anchor = anchor, .wrap = false});
}

} // namespace

MeldShape meldShapeOf(int kind)
{
    return kind == 1 || kind == 2 ? MeldShape::Three : kind == 3 || kind == 4 ? MeldShape::Kong : MeldShape::Other;
}

// Adds to the card without emptying it, so a card that was drawn before has to be cleared first.
// The melds are walked before the loose tiles because they tell how many entries of the tile list
// belong to each set.
void drawBestHand(Node& card, const BestHand& hand, TimeEdge timeEdge)
{
    LabelSpec time{.size = 50,
                   .color = kInk,
                   .position = {1500, 170},
                   .anchor = Vec2::ANCHOR_BOTTOM_RIGHT,
                   .wrap = false,
                   .name = "time"};
    if (timeEdge == TimeEdge::Shadow)
        time.shadow = {kTimeEdgeColour, {2, -2}};
    else
        time.outline = {kTimeEdgeColour, 2};
    addLabel(&card, hand.time, time);

    // The size is tested before the entry, so a full list without a closing 0 ends after its
    // eighth flower. The first stands at x 15, the second at 74.
    for (size_t i = 0; i < hand.flowers.size() && hand.flowers[i] != 0; ++i)
        addTile(card, hand.flowers[i], {15 + kFlowerStep * static_cast<float>(i), 145}, kFlowerScale);

    float x = 0;
    size_t tile = 0;
    // An index past the end gives 0, the same mark that ends the list. The melds stay within it:
    // five kongs take 20 of the 24 places.
    const auto tileAt = [&hand](size_t index) { return index < hand.tiles.size() ? hand.tiles[index] : 0; };
    for (size_t i = 0; i < hand.melds.size() && hand.melds[i] != 0; ++i) {
        const MeldShape shape = meldShapeOf(hand.melds[i]);
        // Such a kind takes neither tiles nor room, so the next meld continues at the same tile
        // and the same x.
        if (shape == MeldShape::Other)
            continue;
        for (size_t j = 0; j < 3; ++j)
            addTile(card, tileAt(tile + j), {x + kTileStep * static_cast<float>(j), 0});
        // The fourth tile of a kong lies on the middle one.
        if (shape == MeldShape::Kong)
            addTile(card, tileAt(tile + 3), {x + kTileStep, kKongTop});
        // Melds 1 and 3 show the walk: the set takes tiles 0 to 2 at x 0, the kong tiles 3 to 6 at
        // x 243 with its fourth raised at x 324, and the loose hand begins with tile 7 at x 506.
        tile += shape == MeldShape::Kong ? 4 : 3;
        x += kMeldStep;
    }
    // The gap is added even without melds, so a hand of loose tiles alone begins at x 20.
    x += kHandGap;
    for (; tile < hand.tiles.size() && tileAt(tile) != 0; ++tile, x += kTileStep)
        addTile(card, tileAt(tile), {x, 0});
}

Color4B colourOfStep(int32_t previous, int32_t value)
{
    return value == previous ? kInk : value > previous ? kRising : kFalling;
}

CChartLine::SERIES pointsSeries()
{
    return {.averageWidth = kChartLineWidth, .averageColor = {166, 166, 166, 255}};
}

void showPointsChart(Node& page, const CChartLine::SERIES& series, Vec2 place)
{
    if (Node* old = page.getChildByName("chart"))
        old->removeFromParent();
    // The name goes to a holder around the chart and its labels, so the next call removes them all
    // together. The labels lie outside the chart's own area, hence the negative places.
    Node* holder =
        addPlaced(&page, Node::create(), {.position = place, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "chart"});
    CChartLine* chart = CChartLine::create(static_cast<int>(kChartSize.width), static_cast<int>(kChartSize.height));
    chart->addSeries(series);
    chart->showGrid = true;
    chart->gridColor = {210, 210, 210, 255};
    chart->gridColumns = 6;
    chart->gridRows = 5;
    chart->backgroundColor = {255, 237, 214, 255};
    // The series and the grid settings are in place before this call, and the bounds for the
    // labels are read after it, so that they belong to the chart as drawn.
    chart->updateChart(false);
    addPlaced(holder, chart, {.anchor = Vec2::ANCHOR_BOTTOM_LEFT});

    const int highest = chart->getMaxValue();
    const int lowest = chart->getMinValue();
    addChartLabel(*holder, localized("member_chart", static_cast<int>(series.points.size())),
                  {kChartSize.width - kCornerOrnamentWidth, -4}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(*holder, std::to_string(highest), {-kChartLabelGap, kChartSize.height}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(*holder, std::to_string(lowest), {-kChartLabelGap, 0}, Vec2::ANCHOR_BOTTOM_RIGHT);
    // Halving the difference avoids the sum of both bounds, which could overflow when both are
    // large. For 100 and 45 it gives 27 + 45 = 72, rounded down to a whole number.
    addChartLabel(*holder, std::to_string((highest - lowest) / 2 + lowest), {-kChartLabelGap, kChartSize.height / 2},
                  Vec2::ANCHOR_MIDDLE_RIGHT);
}

void fillStatisticsRow(Node& row, const std::string& label, const std::string& value, size_t index,
                       const FigureRowStyle& style)
{
    // One text is enough for a figure row; a separator needs both to be empty.
    if (!label.empty() || !value.empty()) {
        fillFigureRow(row, label, value, index, style);
        return;
    }
    const Size size = style.size;
    // The line keeps 20 clear at each end: in a row of 694 by 52 it is 654 wide and lies at height
    // 26.
    addPlate(&row, {kSeparatorInset, size.height / 2, size.width - 2 * kSeparatorInset, 1}, Color4B::BLACK);
}

void swapStageRole(Node* stage, int roleId)
{
    if (!stage)
        return;
    if (Node* old = stage->getChildByName("role")) {
        // The old character stays for half a second while it shrinks. Without its name, a second
        // swap in that time does not pick it up again.
        old->setName("");
        old->runAction(Sequence::create(
            Spawn::create(ScaleTo::create(kRoleSwapSeconds, kVanishedScale), FadeOut::create(kRoleSwapSeconds)),
            RemoveSelf::create()));
    }
    if (Node* role = Global::createStageRole(stage, roleId)) {
        // The new character starts tiny and transparent, or it would flash up at full size before
        // its first step. The elastic ease then swings past full size and settles there.
        role->setScale(kVanishedScale);
        role->setOpacity(0);
        role->runAction(Spawn::create(EaseElasticOut::create(ScaleTo::create(kRoleSwapSeconds, 1), 0.3f),
                                      FadeIn::create(kRoleSwapSeconds)));
    }
}

// Searches depth first: the whole branch below one child comes before the next child, so a deep
// match in an early branch wins over a later direct child. The root itself is not compared. The
// excluded node is skipped with everything below it, and a null one excludes nothing.
Node* findOutside(Node* root, std::string_view name, const Node* excluded)
{
    for (Node* child : root->getChildren()) {
        if (child == excluded)
            continue;
        if (child->getName() == name)
            return child;
        if (Node* found = findOutside(child, name, excluded))
            return found;
    }
    return nullptr;
}

Node* addProfileFrame(Node& dialog, int backFocusOrder, const std::function<void()>& onBack)
{
    // The bar, the back button and the title have z 2 and the panel z 1, so the panel slides in
    // beneath them.
    addSprite(&dialog, atlasMisc, "pagebg", {.position = {640, 720}, .anchor = Vec2::ANCHOR_MIDDLE_TOP, .z = 2});
    addButton(&dialog,
              {.frames = "btnback",
               .position = {66, 666},
               .name = "back",
               .focusOrder = backFocusOrder,
               .z = 2,
               .feedback = false},
              onBack);
    addLabel(&dialog, localized("title_member"),
             {.size = 40, .outline = kBlackOutline, .position = {640, 672}, .box = {700, 60}, .z = 2});

    Sprite* panel = App::createSprite("other", "memberbg");
    addPlaced(&dialog, panel, {.position = kPanelHidden, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "panel", .z = 1});
    panel->runAction(EaseSineOut::create(MoveTo::create(kSlideSeconds, kPanelShown)));
    // Its back button stands under the button that opened it, where the rest of a double click lands.
    takeNoPressFor(dialog, kSlideSeconds);
    addSprite(panel, atlasLocale, "membersingletypebg", {.position = {403, kTabY}});
    return panel;
}

void addProfileTabs(Node& panel, std::span<const ProfileTab> tabs, int firstFocusOrder,
                    const std::function<void(int page)>& onTab)
{
    for (int order = firstFocusOrder; const ProfileTab& tab : tabs) {
        // The chosen look is also the disabled one: selectProfilePage disables the tab of the open
        // page, which both marks it and keeps it from being pressed again.
        const std::string selected = std::string(tab.frame) + "on";
        addButton(&panel,
                  {.atlas = &atlasLocale,
                   .normal = tab.frame,
                   .pressed = selected,
                   .disabled = selected,
                   .position = {tab.x, kTabY},
                   .name = tabName(tab.page),
                   .focusOrder = order++,
                   .feedback = false},
                  [onTab, page = tab.page] { onTab(page); });
    }
}

Node* selectProfilePage(Node& panel, std::span<const ProfileTab> tabs, int page, bool& built)
{
    // Goes over all the tabs instead of just the old and the new one, so it need not know which
    // page was open. Pages that have not been built are simply not found.
    for (const ProfileTab& tab : tabs) {
        if (auto* button = panel.getChildByName<CButton>(tabName(tab.page)))
            button->setEnabled(tab.page != page);
        if (Node* shown = panel.getChildByName(pageName(tab.page)))
            shown->setVisible(tab.page == page);
    }
    Node* existing = panel.getChildByName(pageName(page));
    // A new node is empty and visible from the start; the caller fills it when this is false, and
    // must not fill it again when it is true.
    built = existing != nullptr;
    return existing ? existing
                    : addPlaced(&panel, Node::create(), {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = pageName(page)});
}

void slideProfileOut(Node& panel, const std::function<void()>& done)
{
    panel.setName("");
    // Stops a slide in that is still running, which would otherwise pull the panel the other way
    // at the same time.
    panel.stopAllActions();
    // The callback is the last step of the panel's own sequence: it runs after the 0.3 seconds,
    // and not at all if the panel's actions are stopped before that.
    panel.runAction(
        Sequence::create(EaseSineIn::create(MoveTo::create(kSlideSeconds, kPanelHidden)), CallFunc::create(done)));
}

// A wheel value of 1 moves the table by a third of its visible height, about 161 for a view 484
// high; the sign gives the direction and x stays.
void scrollProfileTable(ListView& table, float wheel)
{
    const Vec2 offset = table.getContentOffset();
    table.setContentOffset({offset.x, offset.y + table.getViewSize().height * wheel / 3});
}

// Reads MemberState once, while building. A later change of name, avatar or level has to be
// brought to the named nodes.
void addMemberBand(Node& page, const std::string& nameLabel, const std::function<void()>& onEdit)
{
    addPlate(&page, {kPageLeft, kBandY - 35, kPageWidth, 70}, kNameBarColour, 12);
    addLabel(&page, MemberState::account,
             {.size = 40,
              .color = kNameInk,
              .position = {180, kBandY},
              .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
              .box = {400, 60},
              .align = Align::Left,
              .name = nameLabel});
    Sprite* frame = addSprite(&page, atlasMisc, "avatarframe", {.position = {100, kBandY}});
    // The avatar hangs on its frame, so "icon" is one level deeper than the page's other named
    // nodes and its place is counted from the frame's corner.
    addAvatar(frame, MemberState::roleId, static_cast<uint32_t>(MemberState::userId),
              {.position = (frame->getContentSize() / 2).toVec2(), .size = {92, 92}, .name = "icon"});
    addButton(&page, {.frames = "memberedit", .position = {738, kBandY}, .name = "edit"}, onEdit);
    addLevelBadge(&page, MemberState::level, {.position = {610, kBandY}, .scale = 0.8f, .name = "level"});
}

void addBestHandBars(Node& page, const std::function<void(int step)>& onStep)
{
    Sprite* handsBar = addSprite(&page, atlasMisc, "membertitlebg", {.position = {403, 420}});
    addLabel(handsBar, localized("member_info_maxstyle"), kBarTitle.at({300, 32}));
    struct Arrow
    {
        const char* name;
        float turn;
        float x;
        int step;
    };
    // Both arrows use the same picture, turned a quarter one way or the other, and differ
    // otherwise only in name, place and the step they report.
    for (const Arrow arrow : {Arrow{"cardprev", -90.f, 600.f, -1}, Arrow{"cardnext", 90.f, 680.f, 1}}) {
        CButton* button =
            addButton(handsBar, {.frames = "btnnext", .position = {arrow.x, 32}, .size = {50, 50}, .name = arrow.name},
                      [onStep, step = arrow.step] { onStep(step); });
        button->setRotation(arrow.turn);
        // Both arrows start disabled, as no hands are known here. Whoever fills in the hands
        // enables them by name, as children of this bar and not of the page.
        button->setEnabled(false);
    }
    Sprite* pointsBar = addSprite(&page, atlasMisc, "membertitlebg", {.position = {403, 232}});
    addLabel(pointsBar, localized("member_info_point"), kBarTitle.at({371, 32}));
}
