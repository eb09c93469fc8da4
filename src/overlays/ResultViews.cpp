/*
 * Builds the views of a finished round from its result. makeResultBoard gives the background with
 * the patterns and their total, addWinnerSection adds the winner to that board, and makePlayerRow
 * makes a separate row for another player. The winner and the rows share addPlayer and differ in
 * their layout and in the hand handed to it. Nothing is kept between calls, so a caller gets new
 * nodes each time. The hand and winningTileOf use the same arrangement of tiles, which keeps the
 * highlighted tile and the reported one the same.
 */
#include "overlays/ResultViews.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/OnlineState.h"
#include "foundation/core/Text.h"
#include "overlays/HandRow.h"
#include "overlays/SeatMarks.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/TableTerms.h"
#include "widgets/CScrollText.h"

#include <algorithm>

namespace {

using ax::Color4B;
using ax::Vec2;
using PLAYER = WinnerInfo::PLAYER;

constexpr Vec2 kCorner = Vec2::ANCHOR_BOTTOM_LEFT;
constexpr int kReadySlotZ = 10;

// Handed to layOutHand by both makeHand and winningTileOf, and also the extra distance by which
// the winning tile is set apart.
constexpr float kHandGap = 20;

constexpr LabelSpec kTax{.size = 24,
                         .color = Color4B(0xFF66EAFF),
                         .outline = {Color4B::BLACK, 1},
                         .position = {1100, 120},
                         .box = {260, 26},
                         .wrap = false,
                         .name = "winnnertax"};
constexpr LabelSpec kWinnerPoints{
    .size = 30, .position = {1100, 148}, .box = {260, 35}, .wrap = false, .name = "winnnerpoint"};
constexpr LabelSpec kGain{.size = 48,
                          .color = Color4B(0xFFFEE000),
                          .outline = {Color4B(0xFF5F020E), 2},
                          .italic = true,
                          .position = {1090, 84},
                          .box = {240, 50},
                          .wrap = false,
                          .name = "winnneraddpoint"};
constexpr LabelSpec kRowPoints{.size = 26, .fill = {970, 55, 240, 35}, .wrap = false, .name = "point"};
constexpr LabelSpec kLoss{.size = 55,
                          .color = Color4B(0xFFFF0000),
                          .outline = {Color4B::WHITE, 2},
                          .italic = true,
                          .fill = {970, 2, 240, 60},
                          .wrap = false,
                          .name = "change"};
// Takes its place, size and name from kLoss, so a change there reaches both.
constexpr LabelSpec kNoLoss =
    kLoss.with(&LabelSpec::color, Color4B(0xFFCDDBE4)).with(&LabelSpec::outline, {Color4B(0xFF02143C), 2});

/// The patterns fill it column by column.
struct PatternGrid
{
    // Divided by rows, this gives the number of columns. With three columns the last places of
    // columnX and ruleX are not used.
    size_t capacity;
    size_t rows;
    std::array<float, 4> columnX;
    std::array<float, 4> rowY;
    float scale;
    /// Between the columns.
    std::array<float, 3> ruleX;
};

// Ordered by capacity, as addPatterns takes the first grid that is large enough. The last one has
// to hold kMaxPatterns.
constexpr PatternGrid kGrids[] = {
    {9, 3, {25, 350, 670}, {112, 68, 26}, 1, {330, 654}},
    {12, 4, {40, 360, 690}, {131, 96, 61, 26}, 0.8f, {320, 650}},
    {GameMsgResult::kMaxPatterns, 4, {25, 260, 495, 730}, {131, 96, 61, 26}, 0.7f, {240, 474, 712}},
};

std::string badgeStem(const GameMsgResult::Player& row)
{
    return formatText("winner_r%d", static_cast<int>(row.role));
}

// The amount is read as unsigned, so a value with its top bit set prints as a large number and not
// with a minus. The callers put the sign in front.
std::string amountText(int32_t amount)
{
    return formatUnsignedWithCommas(static_cast<uint32_t>(amount));
}

std::string pointsText(uint64_t points)
{
    return localized("game_point") + ": " + formatUnsignedWithCommas(points);
}

// Tiles

void highlightWinningTile(ax::Node* card)
{
    // One more gap to the right, away from the rest of the hand.
    card->moveBy(kHandGap, 0);
    card->setName("winningtile");
    // The glow lies behind the tile as its child and pulses between 1.62 and 1.58 of its size, a
    // tenth of a second each way.
    addSprite(card, atlasGameItem, "winner_cardbg", {.position = card->getCenter(), .scale = 1.6f, .z = -1})
        ->runAction(ax::RepeatForever::create(
            ax::Sequence::create(ax::ScaleTo::create(0.1f, 1.62f), ax::ScaleTo::create(0.1f, 1.58f))));
}

// Lays out the melds and tiles and marks two special ones: for the winner the last tile, for
// another player the tile that was robbed. A caller without a robbed tile passes Tiles::None.
ax::Node* makeHand(const PLAYER& player, bool winner, Tile robbedTile)
{
    auto* hand = ax::Node::create();
    const std::vector<LaidTile> laid = layOutHand(player.meldKinds, player.tiles, kHandGap);
    for (const LaidTile& tile : laid) {
        ax::Node* card = addLaidTile(hand, tile);
        // A robbed tile is sought among the stacked tiles alone. The test against None keeps an
        // ordinary hand free of red.
        if (tile.kind == LaidTile::Kind::Stacked && robbedTile != Tiles::None && tile.face == robbedTile)
            card->setColor(ax::Color3B::RED);
        // Compares addresses, not faces, so that an equal tile elsewhere in the hand is not
        // marked. This needs the loop to go by reference; a copy would never match.
        if (winner && tile.kind == LaidTile::Kind::Concealed && &tile == &laid.back())
            highlightWinningTile(card);
    }
    return hand;
}

// The slots are filled from the front, and the row ends at the first empty one.
ax::Node* makeFlowers(const FlowerSlots& flowers)
{
    auto* row = ax::Node::create();
    for (size_t i = 0; i < flowers.size() && flowers[i] != Tiles::None; ++i)
        addLaidTile(row, {{kHandRowPitch * i, 0}, flowers[i]});
    return row;
}

// Patterns

/// The order among equal tai is the one that this exchange sort leaves, with the list's empty places taking part.
ScoreList sortedByTai(ScoreList patterns)
{
    // An empty place has 255 tai, more than a real pattern is meant to have, so the exchanges
    // carry it to the front before it is erased.
    constexpr ScoreEntry kEmpty{static_cast<Pattern>(0xFF), 0xFF};
    // Also cuts a longer list down to kMaxPatterns, which addPatterns relies on to find a grid.
    patterns.resize(GameMsgResult::kMaxPatterns, kEmpty);
    for (auto i = patterns.begin(); i != patterns.end(); ++i) {
        for (auto j = i + 1; j != patterns.end(); ++j) {
            // Equal tai are not exchanged, yet the empty places can still turn them round. Take A
            // and B of 2 tai and one empty place: the empty one changes places with A, which
            // leaves B before A. A library sort, stable or not, could give another order.
            if (i->tai < j->tai)
                std::iter_swap(i, j);
        }
    }
    std::erase(patterns, kEmpty);
    return patterns;
}

// Two tai share a colour: 0 and 1 take the first, 5 takes entry 5 / 2 = 2, and from 8 on it is the
// last.
Color4B colorOfTai(int tai)
{
    constexpr uint32_t kByPairOfTai[] = {0xFFFFFFFF, 0xFF00FF00, 0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000};
    return Color4B(kByPairOfTai[std::min<size_t>(tai / 2, std::size(kByPairOfTai) - 1)]);
}

ax::Node* makePatternLine(ScoreEntry entry)
{
    auto* line = ax::Node::create();
    line->setContentSize(290, 40);
    addLabel(line, localized("game_tai"), {.size = 36, .fill = {254, 0, 36, 40}, .align = Align::Right, .wrap = false});
    addLabel(line, std::to_string(entry.tai),
             {.size = 36,
              .color = Color4B::YELLOW,
              .fill = {202, 0, 48, 40},
              .align = Align::Right,
              .wrap = false,
              .name = "tai"});

    // A pattern beyond the last known one is named by the text of style 0.
    const int id = entry.pattern <= Pattern::DealerStreakPays ? static_cast<int>(entry.pattern) : 0;
    auto* name = CScrollText::createWithFont({0, 0, 200, 40}, kGameFont);
    name->setAnchorPoint(kCorner);
    name->setFontSize(Language::languageIndex == Language::kEnglish ? 25 : 36);
    name->setAlignment(ax::TextHAlignment::LEFT);
    name->setTextColor(colorOfTai(entry.tai));
    name->setString(localized(formatText("style_%d", id)));
    line->addChild(name, 0, "name");
    return line;
}

// Expects at most kMaxPatterns entries, already sorted; with more, no grid would be found. An
// empty list takes the first grid and gets its rules without any lines.
void addPatterns(ax::Node* board, const ScoreList& patterns)
{
    constexpr Vec2 kDrop{0, 80};

    const PatternGrid& grid =
        *std::ranges::find_if(kGrids, [&](const PatternGrid& each) { return patterns.size() <= each.capacity; });
    auto* rules = addPlaced(board, ax::DrawNode::create(), {});
    // One rule fewer than there are columns: 9 / 3 = 3 columns have two rules between them.
    for (size_t i = 0; i + 1 < grid.capacity / grid.rows; ++i)
        rules->drawLine({grid.ruleX[i], 30}, {grid.ruleX[i], 150}, Color4B(0xFF119989), 3);

    for (size_t i = 0; i < patterns.size(); ++i) {
        // Down a column first, then on to the next: in the grid of nine, the fifth pattern has i =
        // 4, column 1 and row 1, and so rests at {350, 68}.
        const Vec2 rest{grid.columnX[i / grid.rows], grid.rowY[i % grid.rows]};
        ax::Node* line = addPlaced(
            board, makePatternLine(patterns[i]),
            {.position = rest + kDrop, .anchor = kCorner, .scale = grid.scale, .name = formatText("pattern%d", i)});
        // The line waits unseen 80 above its place. They come in one after another, 0.2 seconds
        // apart, the first after one second and the fifth after 1.8.
        line->setOpacity(0);
        line->runAction(ax::Sequence::create(
            ax::DelayTime::create(1 + 0.2f * i),
            ax::Spawn::create(ax::FadeIn::create(0.6f), ax::EaseBackOut::create(ax::MoveTo::create(0.5f, rest)))));
    }
}

void addTotal(ax::Node* board, const ScoreList& patterns)
{
    int total = 0;
    for (ScoreEntry entry : patterns)
        total += entry.tai;
    // Three labels share one strip: the word at its left, the number over the middle, the unit at
    // its right.
    addLabel(board, localized("game_total"), {.size = 36, .fill = {990, 20, 200, 41}, .align = Align::Left});
    addLabel(board, std::to_string(total),
             {.size = 36, .color = Color4B::RED, .fill = {1060, 20, 100, 41}, .name = "totaltai"});
    addLabel(board, localized("game_tai"), {.size = 36, .fill = {1000, 20, 200, 41}, .align = Align::Right});
}

// Players

struct PlayerLayout
{
    Vec2 wind;
    NicknameSpec nickname;
    ax::Rect picture;
    Placement readySlot;
    Placement hand;
    Placement flowers;
};

// Measured on the whole board, unlike the next layout, which is measured within a row.
constexpr PlayerLayout kWinnerLayout{
    .wind = {11, 244},
    .nickname = {.box = {33, 177, 261, 42}, .color = kNicknameColor, .size = 38, .latinSize = 32, .name = "nickname"},
    .picture = {90, 228, 130, 130},
    .readySlot = {.position = {240, 293}, .z = kReadySlotZ},
    .hand = {.position = {310, 172}, .scale = 0.62f, .name = "hand"},
    .flowers = {.position = {310, 280}, .scale = 0.4f, .name = "flowers"}};

constexpr PlayerLayout kRowLayout{
    .wind = {54, 6},
    .nickname = {.box = {215, 2, 200, 42}, .size = 38, .latinSize = 32, .name = "nickname"},
    .picture = {140, 6, 70, 70},
    .readySlot = {.position = {220, 41}, .scale = 0.6f, .z = kReadySlotZ},
    .hand = {.position = {420, 3}, .scale = 0.35f, .name = "hand"},
    .flowers = {.position = {450, 60}, .scale = 0.25f, .name = "flowers"}};

// Adds what the winner and the other players have in common. The hand comes ready made, because
// its marks differ between the two.
void addPlayer(ax::Node* parent, const PLAYER& player, const PlayerLayout& layout, ax::Node* hand)
{
    if (player.position < kSeatCount)
        addSprite(parent, atlasGameItem, windBadgeFrame(player.position), {.position = layout.wind, .anchor = kCorner});
    addNickname(parent, player.nickname, layout.nickname);
    addPortrait(parent, player.roleId, player.uploadRoleId, Placement::filling(layout.picture));
    // An empty node that keeps a place for the ready mark. Its name carries the user id, as
    // "ready_7", so that it can be found for a given player.
    addPlaced(parent, ax::Node::create(), layout.readySlot)->setName(formatText("ready_%d", player.userId));
    addPlaced(parent, hand, layout.hand);
    addPlaced(parent, makeFlowers(player.flowers), layout.flowers);
}

} // namespace

// The face of the tile that makeHand highlights for the same winner, or None if the hand is empty
// or ends in something other than a concealed tile.
Tile winningTileOf(const PLAYER& winner)
{
    const std::vector<LaidTile> laid = layOutHand(winner.meldKinds, winner.tiles, kHandGap);
    return !laid.empty() && laid.back().kind == LaidTile::Kind::Concealed ? laid.back().face : Tiles::None;
}

ax::Node* makeResultBoard(const GameMsgResult& result)
{
    ax::Node* board = App::createSprite("other", "winnerbg.png");
    addParticles(board, readParticles("winnerbg.plist"), board->getCenter(), 1);
    // The tax line is left out in offline games and when the amount is 0.
    if (!OnlineState::offlineMode && result.winnerGain != 0)
        addLabel(board, localized("game_tax") + ": " + amountText(result.winnerGain), kTax);
    // The sum does not depend on the order, so the list is taken as it came; only the lines need
    // sorting.
    addTotal(board, result.patterns);
    addPatterns(board, sortedByTai(result.patterns));
    return board;
}

// Meant for the board from makeResultBoard, as its positions are those of that board. The winner
// gives the tiles, the person and the points, the row gives the amount won and the badge.
void addWinnerSection(ax::Node* board, const PLAYER& winner, const GameMsgResult::Player& row)
{
    addPlayer(board, winner, kWinnerLayout, makeHand(winner, true, Tiles::None));
    addLabel(board, pointsText(winner.points), kWinnerPoints);
    addLabel(board, "+" + amountText(row.amount), kGain);
    ax::Node* badge =
        addSprite(board, atlasGameItem, inScript(badgeStem(row)), {.position = {1009, 250}, .anchor = kCorner, .z = 1});
    // Drawn behind the badge, and as its child it moves with it. If no particles come back, the
    // badge stays without them.
    if (ax::Node* glints = addParticles(badge, readParticles("winnerlight.plist"), badge->getCenter(), -1))
        glints->setScale(2.5f);
}

// With no player the row is still returned with its size and name, but empty, so it can take its
// place among the others.
ax::Node* makePlayerRow(const PLAYER* player, const GameMsgResult::Player& row, Tile robbedTile)
{
    auto* node = ax::Node::create();
    node->setContentSize(1280, 92);
    node->setName(formatText("player_%d", row.userId));
    if (!player)
        return node;

    addPlayer(node, *player, kRowLayout, makeHand(*player, false, robbedTile));
    if (row.role != ResultRole::Uninvolved)
        addSprite(node, atlasGameItem, inLanguage(badgeStem(row)), {.position = {315, 64}, .name = "badge"});
    addLabel(node, pointsText(row.points), kRowPoints);
    // The row's amount is what was lost, without a sign; a loss of 0 gets the calmer look and no
    // minus.
    if (row.amount != 0)
        addLabel(node, "-" + amountText(row.amount), kLoss);
    else
        addLabel(node, "0", kNoLoss);
    return node;
}
