// The profile's information page: the player, the best hands and the points of the last hundred hands.

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberSingle.h"
#include "table/CardImage.h"
#include "widgets/Buttons.h"
#include "widgets/CChartLine.h"

#include <fmt/format.h>

#include <charconv>

using namespace ax;

namespace {

constexpr float kPageLeft = 32;
constexpr float kPageWidth = 742;
constexpr Color4B kNameBarColour{206, 250, 191, 255};
constexpr Color4B kInk = Color4B::BLACK;
constexpr int kLevels = 21;

constexpr LabelSpec kBarTitle{.size = 40, .outline = {{3, 16, 80, 255}, 2}, .box = {520, 60}};

// A best hand is 86 digits: two that are not read, the time in ten hexadecimal digits, then fields of two decimal
// digits: five kinds of meld, eight flowers and twenty-four tiles, each list ending at its first 0.
constexpr size_t kBestHandLength = 86;
constexpr size_t kTimeAt = 2;
constexpr size_t kTimeDigits = 10;
constexpr size_t kMeldsAt = 12;
constexpr size_t kMeldCount = 5;
constexpr size_t kFlowersAt = 22;
constexpr size_t kTilesAt = 38;
constexpr size_t kTileCount = 24;

/// The avatar, nickname and level share one line; the frame stays clear of the best hands' bar below.
constexpr float kNameRowY = 506;
constexpr Vec2 kCardPlace{34, 278};
constexpr float kCardScale = 0.48f;
constexpr float kTileStep = 81;
constexpr float kMeldStep = 243;
constexpr float kFlowerStep = 59;
constexpr float kFlowerScale = 0.7f;
constexpr float kKongTop = 20;

constexpr Size kChartSize{650, 150};
constexpr Vec2 kChartPlace{112, 48};
/// The panel's bottom right ornament, which the count of hands under the chart keeps clear of.
constexpr float kCornerOrnamentWidth = 28;
constexpr Color4B kRising{255, 0, 0, 255};
constexpr Color4B kFalling{0, 255, 0, 255};
constexpr float kChartLineWidth = 2;

enum class Meld { Three, Kong, Other };

Meld meldOf(int kind)
{
    return kind == 1 || kind == 2 ? Meld::Three : kind == 3 || kind == 4 ? Meld::Kong : Meld::Other;
}

int field(std::string_view hand, size_t at)
{
    int value = 0;
    std::from_chars(hand.data() + at, hand.data() + at + 2, value);
    return value;
}

void addTile(Node& card, int code, Vec2 place, float scale = 1)
{
    Sprite* tile = CardImage::getInstance()->createSeatCard(0, static_cast<Tile>(code));
    addPlaced(&card, tile, {.position = place, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .scale = scale});
}

/// The signed step from the point before; the first point counts as rising.
Color4B colourOfStep(uint32_t previous, uint32_t value)
{
    const auto difference = static_cast<int32_t>(previous - value);
    return difference == 0 ? kInk : difference < 0 ? kRising : kFalling;
}

CChartLine::SERIES readHistory()
{
    CChartLine::SERIES series{.averageWidth = kChartLineWidth, .averageColor = {166, 166, 166, 255}};
    uint32_t previous = UINT32_MAX;
    const std::string history = ProfileSqlite::getInstance()->getString("Games_History");
    for (const std::string_view entry : splitStringView(history, ",")) {
        uint32_t value = 0;
        std::from_chars(entry.data(), entry.data() + entry.size(), value, 16);
        series.points.push_back({static_cast<int>(value), colourOfStep(previous, value), kChartLineWidth});
        previous = value;
    }
    return series;
}

void addChartLabel(Node& page, std::string_view text, Vec2 place, Vec2 anchor)
{
    addLabel(&page, text, {.size = 16, .color = kInk, .position = place, .anchor = anchor, .wrap = false});
}

} // namespace

void DialogMemberSingle::pageInfo(Node* page)
{
    addPlate(page, {kPageLeft, kNameRowY - 35, kPageWidth, 70}, kNameBarColour, 12);
    addLabel(page, MemberState::account,
             {.size = 40,
              .color = kInk,
              .position = {180, kNameRowY},
              .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
              .box = {400, 60},
              .align = Align::Left,
              .name = "nickname"});
    Sprite* frame = addSprite(page, atlasMisc, "avatarframe", {.position = {100, kNameRowY}});
    addSprite(frame, atlasRole, fmt::format("icon{}", App::normalizeRoleId(MemberState::roleId)),
              {.position = (frame->getContentSize() / 2).toVec2(), .size = {92, 92}, .name = "icon"});
    addButton(page, {.frames = "memberedit", .position = {738, kNameRowY}, .name = "edit"},
              [this] { showPage(Page::Nickname); });
    if (MemberState::level >= 1 && MemberState::level <= kLevels)
        addSprite(page, atlasMisc, fmt::format("level{}", MemberState::level),
                  {.position = {610, kNameRowY}, .scale = 0.8f, .name = "level"});

    Sprite* handsBar = addSprite(page, atlasMisc, "membertitlebg", {.position = {403, 420}});
    addLabel(handsBar, localized("member_info_maxstyle"), kBarTitle.at({300, 32}));
    for (const auto& [name, turn, x, step] : {std::tuple{"cardprev", -90.f, 600.f, -1}, {"cardnext", 90.f, 680.f, 1}}) {
        CButton* button =
            addButton(handsBar, {.frames = "btnnext", .position = {x, 32}, .size = {50, 50}, .name = name},
                      [this, step] { showBestHand(step); });
        button->setRotation(turn);
        button->setEnabled(false);
    }
    Sprite* pointsBar = addSprite(page, atlasMisc, "membertitlebg", {.position = {403, 232}});
    addLabel(pointsBar, localized("member_info_point"), kBarTitle.at({371, 32}));
    showHistory(*page);
}

void DialogMemberSingle::showBestHand(int step)
{
    Node* page = getChildByName("panel")->getChildByName("page1");
    const int count = ProfileSqlite::getInstance()->getInt("Games_CardCount");
    bestHand_ = std::max(1, std::min(bestHand_ + step, count));
    if (auto* previous = page->getChildByName<CButton>("cardprev", true))
        previous->setEnabled(bestHand_ > 1);
    if (auto* next = page->getChildByName<CButton>("cardnext", true))
        next->setEnabled(bestHand_ < count);

    Node* card = page->getChildByName("card");
    if (card)
        card->removeAllChildren();
    else
        card = addPlaced(page, Node::create(), {.position = kCardPlace, .scale = kCardScale, .name = "card"});
    const std::string hand = ProfileSqlite::getInstance()->getString(fmt::format("Games_Card{}", bestHand_));
    // A text that is too short for its fields is no hand.
    if (hand.size() >= kBestHandLength)
        drawBestHand(*card, hand);
}

void DialogMemberSingle::drawBestHand(Node& card, const std::string& hand) const
{
    int64_t time = 0;
    std::from_chars(hand.data() + kTimeAt, hand.data() + kTimeAt + kTimeDigits, time, 16);
    addLabel(&card, Function::formatTime("%Y-%m-%d %H:%M:%S", time),
             {.size = 50,
              .color = kInk,
              .outline = {{88, 88, 88, 255}, 2},
              .position = {1500, 170},
              .anchor = Vec2::ANCHOR_BOTTOM_RIGHT,
              .wrap = false,
              .name = "time"});

    for (size_t i = 0; i < static_cast<size_t>(kFlowerCount) && field(hand, kFlowersAt + 2 * i) != 0; ++i)
        addTile(card, field(hand, kFlowersAt + 2 * i), {15 + kFlowerStep * static_cast<float>(i), 145}, kFlowerScale);

    float x = 0;
    size_t tile = 0;
    const auto tileAt = [&hand](size_t index) { return index < kTileCount ? field(hand, kTilesAt + 2 * index) : 0; };
    for (size_t i = 0; i < kMeldCount && field(hand, kMeldsAt + 2 * i) != 0; ++i) {
        switch (meldOf(field(hand, kMeldsAt + 2 * i))) {
        case Meld::Three:
            for (size_t j = 0; j < 3; ++j)
                addTile(card, tileAt(tile + j), {x + kTileStep * static_cast<float>(j), 0});
            tile += 3;
            break;
        case Meld::Kong:
            addTile(card, tileAt(tile), {x, 0});
            addTile(card, tileAt(tile + 1), {x + kTileStep, 0});
            addTile(card, tileAt(tile + 1), {x + kTileStep, kKongTop});
            addTile(card, tileAt(tile + 2), {x + 2 * kTileStep, 0});
            tile += 4;
            break;
        case Meld::Other:
            continue;
        }
        x += kMeldStep;
    }
    x += 20;
    for (; tile < kTileCount && tileAt(tile) != 0; ++tile, x += kTileStep)
        addTile(card, tileAt(tile), {x, 0});
}

void DialogMemberSingle::showHistory(Node& page)
{
    CChartLine* chart = CChartLine::create(static_cast<int>(kChartSize.width), static_cast<int>(kChartSize.height));
    const CChartLine::SERIES series = readHistory();
    chart->addSeries(series);
    chart->showGrid = true;
    chart->gridColor = {210, 210, 210, 255};
    chart->gridColumns = 6;
    chart->gridRows = 5;
    chart->backgroundColor = {255, 237, 214, 255};
    chart->updateChart(false);
    addPlaced(&page, chart, {.position = kChartPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "chart"});

    const float left = kChartPlace.x - 6;
    const float right = kChartPlace.x + kChartSize.width;
    const int highest = chart->getMaxValue();
    const int lowest = chart->getMinValue();
    addChartLabel(page, localized("member_chart", static_cast<int>(series.points.size())),
                  {right - kCornerOrnamentWidth, kChartPlace.y - 4}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(page, std::to_string(highest), {left, kChartPlace.y + kChartSize.height}, Vec2::ANCHOR_TOP_RIGHT);
    addChartLabel(page, std::to_string(lowest), {left, kChartPlace.y}, Vec2::ANCHOR_BOTTOM_RIGHT);
    addChartLabel(page, std::to_string((highest - lowest) / 2 + lowest), {left, kChartPlace.y + kChartSize.height / 2},
                  Vec2::ANCHOR_MIDDLE_RIGHT);
    showBestHand(0);
}
