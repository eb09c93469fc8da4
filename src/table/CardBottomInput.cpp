// The own hand: picking the tile to discard.

#include "foundation/core/Function.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardBottom.h"
#include "table/CardImage.h"
#include "table/TableEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Key = ax::EventKeyboard::KeyCode;

constexpr Key kLeftKeys[] = {Key::KEY_LEFT_ARROW, Key::KEY_KP_LEFT, Key::KEY_A, Key::KEY_DPAD_LEFT};
constexpr Key kRightKeys[] = {Key::KEY_RIGHT_ARROW, Key::KEY_KP_RIGHT, Key::KEY_D, Key::KEY_DPAD_RIGHT};
constexpr Key kPutKeys[] = {Key::KEY_UP_ARROW, Key::KEY_KP_UP,       Key::KEY_SPACE, Key::KEY_W,
                            Key::KEY_DPAD_UP,  Key::KEY_DPAD_CENTER, Key::KEY_ENTER};
constexpr Key kCancelKeys[] = {Key::KEY_DOWN_ARROW, Key::KEY_KP_DOWN, Key::KEY_S, Key::KEY_DPAD_DOWN};

constexpr ax::Vec2 kRaise(0, 20);
constexpr float kRaiseSeconds = 0.1f;
constexpr float kLowerSeconds = 0.15f;
constexpr ax::Vec2 kPreviewOffset(0, 150);
constexpr int kPreviewZ = 8;
constexpr float kTouchPreviewScale = 1.3f;
constexpr float kKeyPreviewScale = 1.2f;
constexpr float kPreviewFadeSeconds = 0.2f;

// A swipe is so many steps up or down, none of which strays sideways.
constexpr int kSwipeSteps = 3;
constexpr float kSwipeStep = 15;
constexpr float kSwipeStray = 30;

constexpr int64_t kRefusedNoticeMillis = 5000;

bool isOneOf(std::span<const Key> keys, Key key)
{
    // An empty list matches nothing, since the search then gives the end at once.
    return std::ranges::find(keys, key) != keys.end();
}

/// The point is in the node's parent.
bool contains(const ax::Node* node, ax::Vec2 point)
{
    return node->getBoundingBox().containsPoint(point);
}

void slideTo(ax::Node* sprite, ax::Vec2 position, float seconds)
{
    sprite->stopAllActions();
    sprite->runAction(ax::MoveTo::create(seconds, position));
}

} // namespace

// Measures from the previous point, not from where the touch began, and remembers the new point
// whatever the outcome. A step of (5, 16) counts, one of (5, 10) leaves the count as it is, and
// one of (30, 40) sets it back to 0, because the sideways test comes first.
bool CardBottom::Swipe::moveTo(ax::Vec2 point)
{
    const ax::Vec2 step = point - std::exchange(last, point);
    if (std::abs(step.x) >= kSwipeStray) {
        steps = 0;
        return false;
    }
    if (std::abs(step.y) >= kSwipeStep)
        ++steps;
    return true;
}

bool CardBottom::canChoose() const
{
    // All three must hold, and both input handlers ask this before they change the selection. A
    // ready hand is excluded even while it is playable, so its discard can't come from a touch or
    // a key.
    return playable_ && !listen_ && lastMode_ == HandMode::Standing;
}

bool CardBottom::isChoosable(const CardSprite& card)
{
    // Codes from Spring upwards are never picked, even when such a tile stands in the row.
    return card.tile.pose == Pose::Standing && card.tile.code < Tiles::Spring;
}

CardBase::CardSprite* CardBottom::findStanding(int slot)
{
    const auto found = std::ranges::find_if(
        sprites_, [slot](const CardSprite& card) { return isChoosable(card) && card.tile.slot == slot; });
    return found == sprites_.end() ? nullptr : &*found;
}

CardBase::CardSprite* CardBottom::findStandingAt(ax::Vec2 point)
{
    // In the perspective view a tile's side lies behind its neighbour, which is what the player sees there.
    CardSprite* front = nullptr;
    // The comparison is strict, so of two tiles with the same z order the earlier one in
    // `sprites_` is kept.
    for (CardSprite& card : sprites_) {
        if (isChoosable(card) && contains(card.sprite, point) &&
            (!front || card.sprite->getLocalZOrder() > front->sprite->getLocalZOrder()))
            front = &card;
    }
    return front;
}

bool CardBottom::showsTileAt(ax::Vec2 location) const
{
    // Unlike findStandingAt, this takes a world point and looks at the tiles of every pose, and it
    // skips those that are hidden themselves or through a parent.
    return std::ranges::any_of(sprites_, [location](const CardSprite& card) {
        return card.sprite->isVisible(true) && card.sprite->hitTest(location);
    });
}

bool CardBottom::onTouch(ax::EventTouch::Phase phase, ax::Vec2 point)
{
    // Comes before the check, so a touch also cuts short a running draw of a ready hand, although
    // such a hand then refuses the touch.
    finishListenCard();
    if (!canChoose())
        return false;

    if (phase == ax::EventTouch::Phase::Ended) {
        endSwipe(point);
        return true;
    }
    if (phase == ax::EventTouch::Phase::Moved) {
        // Without a swipe under way the move is still taken but has no effect. When the finger has
        // left the tiles, touchCard gives kNoSlot and the swipe keeps the last slot it touched, so
        // a swipe upwards still knows its tile.
        if (swipe_) {
            if (const int slot = touchCard(point, true); slot != kNoSlot)
                swipe_->slot = slot;
            swipe_->moveTo(point);
        }
        return true;
    }
    swipe_.reset();
    // A touch that is taken away, by a dialog for one, is not a second tap.
    if (phase == ax::EventTouch::Phase::Cancelled)
        return false;
    const int slot = touchCard(point, false);
    // touchCard may just have discarded the tile and cleared `playable_`. A swipe begun after that
    // could discard a second time on release.
    if (playable_)
        swipe_ = Swipe{.last = point, .slot = slot};
    return slot != kNoSlot;
}

// The first tap raises a tile, and a second tap on it or on its preview discards it. While the
// finger moves, tiles are only raised and lowered. Returns the slot raised or discarded, or
// kNoSlot when there is none or the tile is refused.
int CardBottom::touchCard(ax::Vec2 point, bool moving)
{
    pointer_->setVisible(false);
    const CardSprite* touched = findStandingAt(point);
    if (const CardSprite* raised = findStanding(selected_)) {
        // The order matters. fadePreview takes the preview out of `hoverCard_` first, since lower
        // would remove it at once, without a fade. lower only starts the slide, so the burst and
        // the noted position are still those of the raised tile.
        if (!moving && (touched == raised || (hoverCard_ && contains(hoverCard_, point)))) {
            fadePreview();
            lower();
            showBurst(*raised);
            putCard(*raised);
            return raised->tile.slot;
        }
        if (touched == raised)
            return selected_;
        lower();
    }

    if (!touched)
        return kNoSlot;
    if (isRefused(touched->tile.code)) {
        noticeRefused();
        return kNoSlot;
    }
    raise(*touched, kTouchPreviewScale);
    return selected_;
}

void CardBottom::endSwipe(ax::Vec2 point)
{
    // Taken out before any test, so the swipe is over however it ends. The stretch up to the
    // release counts too: from y 100 over 116 and 132 to a release at 148 makes three steps of 16
    // and discards, whereas a last stretch that strays sideways cancels.
    auto swipe = std::exchange(swipe_, std::nullopt);
    if (!swipe || !swipe->moveTo(point) || swipe->steps < kSwipeSteps)
        return;
    if (const CardSprite* card = findStanding(swipe->slot))
        putCard(*card);
}

void CardBottom::noticeRefused()
{
    const int64_t now = Function::nowMillis();
    // The time is noted only when a notice goes out, so repeated touches don't prolong the
    // silence. After a notice at 0 ms, a touch at 5000 ms is still silent and one at 5001 ms
    // reports again.
    if (lastRefusedNotice_ && now - *lastRefusedNotice_ <= kRefusedNoticeMillis)
        return;
    lastRefusedNotice_ = now;
    postTableEvent(TableEvent::TileRefused, refused_[0], refused_[1]);
}

bool CardBottom::onKey(Key key)
{
    finishListenCard();
    if (!canChoose())
        return false;

    if (isOneOf(kLeftKeys, key)) {
        moveSelection(-1);
    } else if (isOneOf(kRightKeys, key)) {
        moveSelection(1);
    } else if (isOneOf(kPutKeys, key)) {
        // With nothing raised the key is taken but discards nothing.
        if (const CardSprite* raised = findStanding(selected_)) {
            fadePreview();
            lower();
            putCard(*raised);
        }
    } else if (isOneOf(kCancelKeys, key)) {
        lower();
        pointer_->setVisible(false);
    } else {
        return false;
    }
    return true;
}

// Steps through the allowed tiles in the order of `sprites_`, reversed for a step to the left, and
// wraps at the end. With slots 3, 5 and 9 allowed and 9 raised, a step right goes to 3; with
// nothing raised, right starts at 3 and left at 9.
void CardBottom::moveSelection(int direction)
{
    std::vector<const CardSprite*> allowed;
    for (const CardSprite& card : sprites_) {
        if (isChoosable(card) && !isRefused(card.tile.code))
            allowed.push_back(&card);
    }
    if (allowed.empty())
        return;
    if (direction < 0)
        std::ranges::reverse(allowed);

    auto next = std::ranges::find(allowed, selected_, [](const CardSprite* card) { return card->tile.slot; });
    if (next != allowed.end())
        putAtHome(**next++);
    const CardSprite& card = next == allowed.end() ? *allowed.front() : **next;
    raise(card, kKeyPreviewScale);
    pointer_->setPosition(card.home + card.sprite->getCenter());
    pointer_->setVisible(true);
}

// Does not lower a tile raised before; the callers see to that first. The target is reckoned from
// `home`, so raising a tile that is still sliding doesn't lift it higher.
void CardBottom::raise(const CardSprite& card, float previewScale)
{
    dropPreview();
    selected_ = card.tile.slot;
    slideTo(card.sprite, card.home + kRaise, kRaiseSeconds);

    hoverCard_ = place(factory_.createFrontCard(card.tile.code), card.home + card.sprite->getCenter() + kPreviewOffset,
                       previewScale, kPreviewZ);
    hoverCard_->setAnchorPoint({0.5f, 0.5f});
    hoverCard_->setName("preview");
    handLayer_->addChild(hoverCard_);
}

void CardBottom::lower()
{
    // Goes first, so the preview disappears even when the selected slot no longer has a tile.
    dropPreview();
    if (const CardSprite* raised = findStanding(std::exchange(selected_, kNoSlot)))
        slideTo(raised->sprite, raised->home, kLowerSeconds);
}

void CardBottom::dropPreview()
{
    if (const auto preview = std::exchange(hoverCard_, nullptr))
        preview->removeFromParent();
}

void CardBottom::fadePreview()
{
    if (const auto preview = std::exchange(hoverCard_, nullptr)) {
        // The layer keeps the node until the fade is over. Without its name it can't be mistaken
        // for the preview of the next raised tile.
        preview->setName("");
        preview->runAction(ax::Sequence::create(ax::FadeOut::create(kPreviewFadeSeconds), ax::RemoveSelf::create()));
    }
}

void CardBottom::putCard(const CardSprite& card)
{
    pointer_->setVisible(false);
    // Cleared before the event goes out, so the same turn can't report a second discard. The tile
    // itself stays in the row here.
    playable_ = false;
    picked_ = card.tile.slot;
    putPosition_ = card.sprite->getPosition();
    postTableEvent(TableEvent::TilePut, card.tile.code);
}

// Returns the choice instead of posting it. With concealed tiles A, B, C, C, with C refused and
// nothing raised, the search from the back gives B. If every tile is refused, a choice already
// made stands, else the last tile is taken; an empty hand without a choice gives None.
Tile CardBottom::pickPutCard()
{
    setPlayable(false);
    const CardSprite* raised = findStanding(std::exchange(selected_, kNoSlot));
    Tile pick = listen_ ? drawnCard_ : raised ? raised->tile.code : Tiles::None;

    const auto concealed = getConcealedTiles();
    if (pick == Tiles::None || isRefused(pick)) {
        const auto allowed =
            std::find_if(concealed.rbegin(), concealed.rend(), [this](Tile code) { return !isRefused(code); });
        if (allowed != concealed.rend())
            pick = *allowed;
        else if (pick == Tiles::None && !concealed.empty())
            pick = concealed.back();
    }

    // Of several equal tiles the last one in `sprites_` sets the position, as each match
    // overwrites the one before.
    for (const CardSprite& card : sprites_) {
        putAtHome(card);
        if (card.tile.concealed && card.tile.code == pick)
            putPosition_ = card.home;
    }
    return pick;
}
