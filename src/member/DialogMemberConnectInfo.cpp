// The profile's information and records pages, and the member information that the server sends for both: the
// records, the points history and the best hands.

#include "app/App.h"
#include "app/WebReply.h"
#include "assets/Global.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberConnect.h"
#include "net/HttpData.h"
#include "platform/engine/render/ClippingNode.h"
#include "table/CardImage.h"
#include "widgets/Buttons.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

#include <charconv>

using namespace ax;

namespace {

constexpr Vec2 kCardPlace{34, 278};
constexpr float kCardScale = 0.48f;
constexpr Vec2 kChartPlace{113, 53};
constexpr Vec2 kRoleKeyPlace{158, 470};
constexpr LabelSpec kBarTitle{.size = 40, .outline = {{3, 16, 80, 255}, 2}, .box = {520, 60}};

/// Numbers in decimal up to the first empty item, as many as there are places; the rest stay 0.
template <size_t Count>
void readCodes(std::array<uint8_t, Count>& into, std::string_view list)
{
    // "12,7,,3" read into four places gives 12, 7, 0, 0: the empty item ends the list, and the 3
    // is not reached.
    size_t place = 0;
    for (const std::string& item : splitString(list, ",")) {
        if (item.empty() || place == Count)
            break;
        // Starts at 0 because `from_chars` leaves its target alone when it finds no number; such
        // an item still takes up a place.
        int code = 0;
        std::from_chars(item.data(), item.data() + item.size(), code);
        into[place++] = static_cast<uint8_t>(code);
    }
}

/// Entries "time@value@flowers-melds-tiles" joined by "&"; one of another shape is skipped.
void readBestHands(std::string_view text, std::vector<BestHand>& into)
{
    // Takes "0@8@1-2,3-4,5" apart as time 0, flowers 1, melds 2 and 3, tiles 4 and 5. The middle
    // part has to be there for the count of three, but its value is not kept.
    for (const std::string_view entry : splitStringView(text, "&")) {
        const std::vector<std::string> parts = splitString(entry, "@");
        if (parts.size() != 3)
            continue;
        const std::vector<std::string> groups = splitString(parts[2], "-");
        // Empty groups are fine as long as both dashes are there: "-2,3-4,5" is a hand without
        // flowers.
        if (groups.size() != 3)
            continue;
        int64_t time = 0;
        std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), time);
        BestHand hand{.time = Function::formatDateTime(time)};
        readCodes(hand.flowers, groups[0]);
        readCodes(hand.melds, groups[1]);
        readCodes(hand.tiles, groups[2]);
        into.push_back(std::move(hand));
    }
}

/// Hexadecimal values joined by ",", oldest first; empty parts are skipped.
void readPointTrack(std::string_view text, CChartLine::SERIES& series)
{
    // Clears the points alone; the rest of the series, such as the `averageWidth` used below, has
    // to survive.
    series.points.clear();
    // Stands in for the predecessor of the first point, which has none.
    int32_t previous = -1;
    for (const std::string_view part : splitStringView(text, ",")) {
        if (part.empty())
            continue;
        // Read as unsigned and then cast, so that eight digits can carry a negative number: "64"
        // is 100 and "ffffff9c" is -100. A direct read into `int32_t` would reject the second as
        // out of range.
        uint32_t value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value, 16);
        const auto points = static_cast<int32_t>(value);
        // The colour depends on the step from the point before, so the order of the list matters;
        // an empty part leaves `previous` as it was.
        series.points.push_back({points, colourOfStep(previous, points), series.averageWidth});
        previous = points;
    }
}

} // namespace

// The answer arrives in `onMemberInfoResult`, possibly before the pages that show it are built, so
// it is kept in the fields and drawn from there.
void DialogMemberConnect::requestMemberInfo()
{
    requestCached(this, kCacheName, HttpData::getMemberInfo,
                  [this](const WebReply& reply) { onMemberInfoResult(reply); });
}

void DialogMemberConnect::onMemberInfoResult(const WebReply& reply)
{
    if (!reply.succeeded()) {
        // A failed reply must not stay under this name, where a later request would find it. What
        // is already on show is left alone.
        Function::removeCacheFile(kCacheName);
        return;
    }
    readMemberInfo(reply);
    refreshRecord();
}

void DialogMemberConnect::readMemberInfo(const WebReply& reply)
{
    // Records and points are replaced as a whole, so reading a second reply does not double them.
    records_.clear();
    points_.points.clear();
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "record") {
            // An element without a name would give a row without a caption, so it is left out.
            if (const std::string name = element.attribute("name"); !name.empty())
                records_.emplace_back(name, element.text);
        } else if (element.name == "pointtrack") {
            readPointTrack(element.text, points_);
        } else if (element.name == "bestcard") {
            readBestHands(element.text, bestHands_);
        }
    }
    // Added after the server's records and so the last row of the table. It comes from the app's
    // own state, not from the reply.
    if (!App::referrerId.empty())
        records_.emplace_back(localized("member_referrer"), App::referrerId);
}

void DialogMemberConnect::pageInfo(Node* page)
{
    CardImage::getInstance(true);
    addMemberBand(*page, "page1nickname", [this] { showPage(Page::Account); });
    // A small key on the avatar's corner leads to the choice of character.
    addButton(page, {.frames = "btnchange", .position = kRoleKeyPlace, .scale = 0.61f, .name = "rolekey"},
              [this] { showPage(Page::Role); });
    addBestHandBars(*page, [this](int step) { showBestHand(step); });
    // Draws what has already arrived. When the reply is still to come, `onMemberInfoResult` makes
    // the same call later.
    refreshRecord();
}

void DialogMemberConnect::pageRecord(Node* page)
{
    Sprite* bar = addSprite(page, atlasMisc, "membertitlebg", {.position = {403, 548}});
    addLabel(bar, localized("member_record"), kBarTitle.at({371, 32}));
    // The callbacks read `records_` each time the list asks, so after a new reply `reloadData` is
    // enough. Built before the reply, the table starts with no more rows than `records_` holds
    // then.
    recordTable_ = ListView::create(kStatisticsArea.size, {.count = [this] { return records_.size(); },
                                                           .height = kStatisticsRow.size.height,
                                                           .fill =
                                                               [this](Node& row, size_t index) {
                                                                   fillStatisticsRow(row, records_[index].first,
                                                                                     records_[index].second, index,
                                                                                     kStatisticsRow);
                                                               }});
    recordTable_->setName("recordtable");
    recordTable_->setPosition(kStatisticsArea.origin);
    page->addChild(Global::clipScrollView(recordTable_));
}

// Works whichever of the two pages exist: the table pointer is null until `pageRecord` has run,
// and `pageNode` gives null for a page that is not there.
void DialogMemberConnect::refreshRecord()
{
    if (recordTable_)
        recordTable_->reloadData();
    Node* page = pageNode(Page::Info);
    if (!page)
        return;
    showPointsChart(*page, points_, kChartPlace);
    // A step of 0 stays on the current hand, but draws it and sets the arrows.
    showBestHand(0);
}

void DialogMemberConnect::showBestHand(int step)
{
    Node* page = pageNode(Page::Info);
    // Without hands `last` would be -1, and `std::clamp` requires that its lower bound is not
    // above the upper one.
    if (!page || bestHands_.empty())
        return;
    const auto last = static_cast<int>(bestHands_.size()) - 1;
    // Computed as `int` so that a step back from 0 gives -1 and is clamped to 0, where `size_t`
    // would wrap to a huge index. With three hands, a step on from 2 gives 3 and is brought back
    // to 2.
    bestHand_ = static_cast<size_t>(std::clamp(static_cast<int>(bestHand_) + step, 0, last));
    if (auto* previous = page->getChildByName<CButton>("cardprev", true))
        previous->setEnabled(bestHand_ > 0);
    if (auto* next = page->getChildByName<CButton>("cardnext", true))
        next->setEnabled(static_cast<int>(bestHand_) < last);

    // The holder is made once and reused. Emptying it first keeps the last hand from showing
    // through the new one.
    Node* card = page->getChildByName("card");
    if (card)
        card->removeAllChildren();
    else
        card = addPlaced(page, Node::create(), {.position = kCardPlace, .scale = kCardScale, .name = "card"});
    drawBestHand(*card, bestHands_[bestHand_], TimeEdge::Shadow);
}
