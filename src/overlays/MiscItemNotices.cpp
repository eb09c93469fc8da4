/*
 * Shows passing notices over the table: toasts, speech bubbles, the panel of awaited tiles and the
 * sign for a lost signal. The toasts share `presentToast`, which shows one of a kind at a time and
 * keeps the rest as functions that draw their content later. Speech bubbles and the panel appear
 * at once and remove themselves after a while. The signal bubble stays until it is switched off.
 */
#include "overlays/MiscItem.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "widgets/Avatar.h"
#include "widgets/CSpriteResize.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

#include <algorithm>
#include <utility>

using namespace ax;

namespace {

// `start` is also where the bubble returns to at the end, and its name is what marks the kind as
// busy.
struct ToastLayout
{
    Placement start;
    Vec2 shown;
};

/// By kind.
constexpr ToastLayout kToasts[] = {
    {{.position = {1280, 480}, .anchor = {0, 0}, .name = "toastmessage", .z = TableZ::Notices}, {780, 480}},
    {{.position = {0, 180}, .anchor = {1, 0}, .scale = 0.8f, .name = "toastcard", .z = TableZ::Notices}, {480, 180}},
    {{.position = {0, 480}, .anchor = {1, 0}, .name = "toastplayer", .z = TableZ::Notices}, {500, 480}},
};

constexpr Color4B kYellow{255, 255, 0, 255};
constexpr LabelSpec kToastText{.size = 32, .color = {0, 255, 131, 255}, .fill = {10, 10, 480, 100}, .name = "text"};
constexpr LabelSpec kOneCardText{.size = 36, .fill = {80, 10, 400, 100}, .name = "text"};
constexpr LabelSpec kTwoCardsText = kOneCardText.filling({154, 10, 323, 100});
constexpr LabelSpec kPlayerText{
    .size = 40, .color = kYellow, .bold = true, .fill = {116, 10, 360, 100}, .font = "", .name = "text"};
constexpr Placement kPlayerPicture = Placement::filling({11, 8, 103, 103});

struct BubbleLayout
{
    const char* frame;
    Vec2 start;
    Vec2 target;
    // The top seat's bubble is turned upside down, which shifts the room for its text; hence the
    // lower value there.
    float textY = 37;
};

/// By view seat.
constexpr BubbleLayout kBubbles[kSeatCount] = {
    {"dialog0", {640, 0}, {640, 250}},
    {"dialog1", {1280, 420}, {1030, 420}},
    {"dialog0", {640, 720}, {640, 580}, 12},
    {"dialog1", {0, 420}, {250, 420}},
};

constexpr size_t kMaxWaitingTiles = 24;
constexpr float kWaitingTilePitch = 37;

constexpr char kNoSignal[] = "nosignal";
// The doubled 4 and 0 hold both ends of the sweep for two frames. Ten frames of 0.15 s make a
// round of 1.5 s.
constexpr int kSignalSteps[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};

void addSmallTile(Node* parent, Tile tile, Vec2 position, float scale)
{
    addPlaced(parent, CardImage::getInstance()->createFrontCard(tile),
              {.position = position, .anchor = {0, 0}, .scale = scale});
}

void addSearchingSignal(Node* bubble)
{
    Vector<SpriteFrame*> frames;
    // The sprite is made just to get at its frame. The Vector retains the frame, which therefore
    // outlasts the sprite.
    for (const int step : kSignalSteps)
        frames.push_back(atlasGameItem.createSprite(kNoSignal + std::to_string(step))->getSpriteFrame());
    addSprite(bubble, atlasGameItem, "nosignal0", {.position = {20, 22}, .anchor = {0, 0}})
        ->runAction(RepeatForever::create(Animate::create(frames, 0.15f)));
}

// The node must have opacity 0 beforehand, or there is nothing to fade in.
FiniteTimeAction* floatIn(Vec2 target)
{
    return Spawn::create(FadeIn::create(0.5f), EaseSineOut::create(MoveTo::create(0.5f, target)));
}

} // namespace

void MiscItem::presentToast(ToastKind kind, ToastContent content)
{
    const ToastLayout& layout = kToasts[kind];
    // A child with this name means that a toast of the kind is still on its way, so the new one
    // waits. Other kinds have other names and are not held up.
    if (table_->getChildByName(layout.start.name)) {
        waitingToasts_[kind].push_back(std::move(content));
        return;
    }

    auto* bubble = addSprite(table_, atlasGameItem, "talk", layout.start);
    content(bubble);
    const auto makeWay = [this, kind, bubble] {
        // Must come before the call below. Otherwise `presentToast` would find this very bubble,
        // put the content back in the queue, and leave nobody to start it once the bubble is gone.
        bubble->setName("");
        auto& waiting = waitingToasts_[kind];
        if (waiting.empty())
            return;
        // Taken out of the queue before it is shown, so that it cannot be shown twice.
        ToastContent next = std::move(waiting.front());
        waiting.pop_front();
        presentToast(kind, std::move(next));
    };
    bubble->runAction(Sequence::create(EaseSineOut::create(MoveTo::create(0.5f, layout.shown)), DelayTime::create(2),
                                       EaseSineIn::create(MoveTo::create(0.5f, layout.start.position)), makeWay,
                                       RemoveSelf::create()));
}

void MiscItem::showToast(const std::string& text)
{
    // The text is captured by value, since the function may run long after the caller's string has
    // gone.
    presentToast(kTextToast, [text](Node* bubble) { addLabel(bubble, text, kToastText); });
}

void MiscItem::showToastCard(const std::string& text, Tile tile1, Tile tile2)
{
    presentToast(kCardToast, [=](Node* bubble) {
        addSmallTile(bubble, tile1, {11, 9}, 0.8f);
        if (tile2 != Tiles::None)
            addSmallTile(bubble, tile2, {85, 9}, 0.8f);
        // With a second tile the text starts at 154 instead of 80, clear of both pictures.
        addLabel(bubble, text, tile2 != Tiles::None ? kTwoCardsText : kOneCardText);
    });
}

void MiscItem::showToastPlayer(const std::string& text, int roleId, uint32_t uploadRoleId)
{
    presentToast(kPlayerToast, [=](Node* bubble) {
        addLabel(bubble, text, kPlayerText);
        // An uploaded picture needs both a role from `App::kUploadedRoleId` up and an upload id;
        // failing either, the role's icon is shown.
        if (roleId >= App::kUploadedRoleId && uploadRoleId != 0)
            addUploadedPicture(bubble, uploadRoleId, kPlayerPicture);
        else
            addRoleIcon(bubble, roleId, kPlayerPicture);
    });
}

void MiscItem::showSpeechBubble(uint8_t seat, const std::string& text)
{
    if (text.empty() || seat >= kSeatCount)
        return;
    const BubbleLayout& layout = kBubbles[seat];
    auto* bubble = addSprite(table_, atlasGameItem, layout.frame,
                             {.position = layout.start, .name = "speech", .z = TableZ::SpeechBubbles});
    // Two frames serve four seats: the right mirrors the left's, and the top turns the own one
    // over.
    bubble->setFlippedX(seat == ViewSeat::Right);
    bubble->setFlippedY(seat == ViewSeat::Top);
    bubble->setOpacity(0);
    addLabel(bubble, text, {.color = Color4B::BLACK, .fill = {17, layout.textY, 358, 85}, .font = "", .name = "text"});
    bubble->runAction(Sequence::create(floatIn(layout.target), DelayTime::create(2.5f), RemoveSelf::create()));
}

void MiscItem::showWaitSelection(std::span<const Tile> tiles)
{
    // Without a `Tiles::None` in the list, the search ends at its end and the whole list counts.
    const auto listed = static_cast<size_t>(std::ranges::find(tiles, Tiles::None) - tiles.begin());
    tiles = tiles.first(std::min(listed, kMaxWaitingTiles));
    const float rowWidth = static_cast<float>(tiles.size()) * kWaitingTilePitch;
    // Up to four tiles fit into 200. Six make a row of 222 and a width of 200 + 222 - 148 = 274,
    // so the margin of 52 stays the same.
    const float width = 200 + std::max(0.f, rowWidth - 4 * kWaitingTilePitch);

    // The panel grows to the left until it meets the edge of the screen, and from there to the right.
    auto* panel = addPlaced(table_, CSpriteResize::createWithFrame(atlasGameItem, "selection", {38, 18, 200, 140}),
                            {.position = {std::max(390.f, width), 170},
                             .anchor = {1, 0},
                             .size = {width, 120},
                             .name = "waitingtiles",
                             .z = TableZ::Notices});
    panel->setOpacity(0);
    addLabel(panel, localized("game_waitcard"), {.size = 24, .position = {width / 2, 76}, .anchor = {0.5f, 0}, .z = 1});
    // Centres the row: six tiles start at (274 - 222) / 2 = 26.
    for (float x = (width - rowWidth) / 2; const Tile tile : tiles) {
        addSmallTile(panel, tile, {x, 20}, 0.45f);
        x += kWaitingTilePitch;
    }
    panel->runAction(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(5), FadeOut::create(0.5f), RemoveSelf::create()));
}

void MiscItem::showNoSignal(bool on)
{
    // A repeated call with the same value neither adds a second bubble nor restarts the first.
    if (std::exchange(noSignalShown_, on) == on)
        return;
    if (!on) {
        if (Node* bubble = table_->getChildByName(kNoSignal)) {
            // The fading bubble gives up its name, so that if the signal is lost again meanwhile,
            // the next switching off finds the new bubble and not this one.
            bubble->setName("");
            bubble->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
        }
        return;
    }

    auto* bubble =
        addSprite(table_, atlasGameItem, "talk", {.position = {640, 0}, .name = kNoSignal, .z = TableZ::Notices});
    bubble->setOpacity(0);
    addSearchingSignal(bubble);
    addLabel(bubble, localized("game_nosignal"), {.color = kYellow, .fill = {113, 10, 360, 100}});
    // No removal follows: the bubble stays until `showNoSignal(false)`.
    bubble->runAction(floatIn({640, 300}));
}
