// The profile's information page: the player, the best hands and the points of the last hundred hands.

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberSingle.h"
#include "member/ProfileViews.h"
#include "widgets/Buttons.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

using namespace ax;

namespace {

// A best hand is 86 digits: two that are not read, the time in ten hexadecimal digits, then fields of two decimal
// digits: five kinds of meld, eight flowers and twenty-four tiles, each list ending at its first 0.
constexpr size_t kBestHandLength = 86;
constexpr size_t kTimeAt = 2;
constexpr size_t kTimeDigits = 10;
constexpr size_t kMeldsAt = 12;
constexpr size_t kFlowersAt = 22;
constexpr size_t kTilesAt = 38;
// The fields follow one another to the end of the text, each list as long as BestHand keeps it.
static_assert(kMeldsAt + 2 * std::tuple_size_v<decltype(BestHand::melds)> == kFlowersAt);
static_assert(kFlowersAt + 2 * std::tuple_size_v<decltype(BestHand::flowers)> == kTilesAt);
static_assert(kTilesAt + 2 * std::tuple_size_v<decltype(BestHand::tiles)> == kBestHandLength);

constexpr Vec2 kCardPlace{34, 278};
constexpr float kCardScale = 0.48f;
constexpr Vec2 kChartPlace{112, 48};

int field(std::string_view hand, size_t at)
{
    int value = 0;
    std::from_chars(hand.data() + at, hand.data() + at + 2, value);
    return value;
}

template <size_t Count>
void readFields(std::array<uint8_t, Count>& into, std::string_view hand, size_t at)
{
    for (size_t i = 0; i < Count; ++i)
        into[i] = static_cast<uint8_t>(field(hand, at + 2 * i));
}

/// Hands that earlier versions of the game recorded begin with the hand's empty slot 0, ahead of their first tile. A
/// hand of melds or tiles has a tile in front, so a leading 0 with a meld or a tile after it is that slot.
void dropLeadingSlot(BestHand& hand)
{
    if (hand.tiles[0] != 0 || (hand.melds[0] == 0 && hand.tiles[1] == 0))
        return;
    std::shift_left(hand.tiles.begin(), hand.tiles.end(), 1);
    hand.tiles.back() = 0;
}

/// The stored text keeps a kong's three tiles and one more that is not shown; the middle one lies on top.
BestHand readBestHand(std::string_view hand)
{
    int64_t time = 0;
    std::from_chars(hand.data() + kTimeAt, hand.data() + kTimeAt + kTimeDigits, time, 16);
    BestHand read{.time = Function::formatDateTime(time)};
    readFields(read.flowers, hand, kFlowersAt);
    readFields(read.melds, hand, kMeldsAt);
    readFields(read.tiles, hand, kTilesAt);
    dropLeadingSlot(read);
    size_t tile = 0;
    for (size_t i = 0; i < read.melds.size() && read.melds[i] != 0; ++i) {
        const MeldShape shape = meldShapeOf(read.melds[i]);
        if (shape == MeldShape::Kong && tile + 3 < read.tiles.size())
            read.tiles[tile + 3] = read.tiles[tile + 1];
        tile += shape == MeldShape::Kong ? 4 : shape == MeldShape::Three ? 3 : 0;
    }
    return read;
}

CChartLine::SERIES readHistory()
{
    CChartLine::SERIES series = pointsSeries();
    auto previous = static_cast<int32_t>(UINT32_MAX);
    const std::string history = ProfileSqlite::getInstance()->getString("Games_History");
    for (const std::string_view entry : splitStringView(history, ",")) {
        uint32_t value = 0;
        std::from_chars(entry.data(), entry.data() + entry.size(), value, 16);
        const auto points = static_cast<int32_t>(value);
        series.points.push_back({points, colourOfStep(previous, points), series.averageWidth});
        previous = points;
    }
    return series;
}

} // namespace

void DialogMemberSingle::pageInfo(Node* page)
{
    addMemberBand(*page, "nickname", [this] { showPage(Page::Nickname); });
    addBestHandBars(*page, [this](int step) { showBestHand(step); });
    showHistory(*page);
}

void DialogMemberSingle::showBestHand(int step)
{
    Node* page = pageNode(Page::Info);
    if (!page)
        return;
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
        drawBestHand(*card, readBestHand(hand), TimeEdge::Outline);
}

void DialogMemberSingle::showHistory(Node& page)
{
    showPointsChart(page, readHistory(), kChartPlace);
    showBestHand(0);
}
