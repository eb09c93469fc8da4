// The own hand: its pointer, its particles, the draw of a ready hand and the exchange of a tile.

#include "app/App.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ParticleSystemQuad.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "table/CardBottom.h"
#include "table/CardImage.h"
#include "table/TableEvents.h"

#include <utility>

namespace {

constexpr ax::Vec2 kMiddle(0.5f, 0.5f);

// On the hand layer, where the tiles have 1 to 11.
constexpr int kFireZ = -1;
constexpr int kPointerZ = 10;
constexpr int kPalmZ = 18;
constexpr int kListenCardZ = 19;
constexpr int kThumbZ = 20;
constexpr int kBurstZ = 1000;

constexpr ax::Vec2 kFirePosition(640, 30);
constexpr ax::Vec2 kPointerBob(10, -10);

constexpr char kPalmName[] = "listenhand1";
constexpr char kListenCardName[] = "listencard";
constexpr char kThumbName[] = "listenhand2";
constexpr ax::Vec2 kHandPosition(490, 360);
constexpr float kHandScale = 1.25f;
constexpr float kHandSpeed = 1.5f;
constexpr ax::Vec2 kListenCardPosition(980, 210);

// In an exchange each tile makes one flight; the second starts before the first has ended.
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightFadeSeconds = 1;
constexpr float kSecondFlightDelay = 1.2f;
constexpr ax::Vec2 kFlight(0, 150);
// Whole turns, so the tile ends as upright as it began.
constexpr float kFlightDegrees = 5 * 360;

/// Shows nothing when the file is missing.
void addParticles(ax::Node* parent, const std::string& name, ax::Vec2 position, int zOrder)
{
    auto* particles = ax::ParticleSystemQuad::createFromPlist(App::getFileData("other", name + ".plist").text());
    if (!particles)
        return;
    particles->setPosition(position);
    // Takes the node off its parent by itself once a finite effect has ended.
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles, zOrder, name);
}

/// Null when the skeleton or its animation is missing.
spine::SkeletonAnimation* addHand(ax::Node* layer, std::string_view animation, int zOrder, std::string_view name)
{
    spine::SkeletonAnimation* hand = App::createSkeleton("other", "gamehand");
    // Checked before the hand is added, so a failed one never gets onto the layer.
    if (!hand || !hand->setAnimation(0, animation, false))
        return nullptr;
    hand->setPosition(kHandPosition);
    hand->setScale(kHandScale);
    hand->setTimeScale(kHandSpeed);
    layer->addChild(hand, zOrder, name);
    return hand;
}

/// Lets a tile turn about its middle, without moving it.
void anchorAtMiddle(ax::Node* tile)
{
    // Expects a tile anchored at its bottom left. The bounding box includes the scale: a tile
    // shown at 74 x 113 moves by (37, 56.5), which makes up exactly for the new anchor.
    const ax::Size size = tile->getBoundingBox().size;
    tile->setAnchorPoint(kMiddle);
    tile->moveBy(size.width / 2, size.height / 2);
}

// The three actions run side by side: the tile rises and turns for 1.5 seconds, stays opaque for
// the first 0.5, fades during the last 1 and then removes itself. The particles are its children,
// so they travel with it.
void flyAway(ax::Node* tile)
{
    anchorAtMiddle(tile);
    addParticles(tile, "switch", tile->getCenter(), -1);
    tile->runAction(ax::EaseSineOut::create(ax::MoveBy::create(kFlightSeconds, kFlight)));
    tile->runAction(ax::EaseExponentialIn::create(ax::RotateBy::create(kFlightSeconds, kFlightDegrees)));
    tile->runAction(ax::Sequence::create(ax::DelayTime::create(kFlightSeconds - kFlightFadeSeconds),
                                         ax::FadeOut::create(kFlightFadeSeconds), ax::RemoveSelf::create()));
}

void flyIn(ax::Node* tile)
{
    anchorAtMiddle(tile);
    // Starts 150 above its place and invisible, and the flight brings it down by the same 150.
    // Changing one of the two moves alone would land it beside its slot.
    tile->moveBy(kFlight);
    tile->setOpacity(0);
    tile->runAction(ax::Sequence::create(
        ax::DelayTime::create(kSecondFlightDelay),
        ax::Spawn::create(ax::EaseSineOut::create(ax::MoveBy::create(kFlightSeconds, -kFlight)),
                          ax::EaseExponentialOut::create(ax::RotateBy::create(kFlightSeconds, kFlightDegrees)),
                          ax::FadeIn::create(kFlightFadeSeconds))));
}

} // namespace

void CardBottom::addPointer()
{
    ax::Sprite* arrow = atlasMisc.createSprite("pointer");
    arrow->setAnchorPoint({0, 1});
    arrow->runAction(ax::RepeatForever::create(
        ax::Sequence::create(ax::MoveBy::create(0.5f, kPointerBob), ax::MoveBy::create(0.3f, -kPointerBob))));

    // The arrow bobs inside this node, so the selection can position the node without disturbing
    // the endless relative moves of the arrow.
    pointer_ = ax::Node::create();
    pointer_->addChild(arrow);
    pointer_->setScale(0.5f);
    pointer_->setVisible(false);
    handLayer_->addChild(pointer_, kPointerZ, "pointer");
}

void CardBottom::showFire(bool on)
{
    // Removed in either case, so switching the fire on twice doesn't leave two of them.
    handLayer_->removeChildByName("fire");
    if (on)
        addParticles(handLayer_, "fire", kFirePosition, kFireZ);
}

void CardBottom::showBurst(const CardSprite& card)
{
    addParticles(handLayer_, "card", card.sprite->getPosition() + card.sprite->getCenter(), kBurstZ);
}

bool CardBottom::showListenCard(Tile code)
{
    spine::SkeletonAnimation* thumb = addHand(handLayer_, "Gamehand_Top", kThumbZ, kThumbName);
    // Nothing has been added yet at this point, so false means that there is no show to wait for.
    // The palm below is optional: its result is ignored.
    if (!thumb)
        return false;
    thumb->setTrackEventListener(thumb->getCurrent(), [this](spine::TrackEntry*, const spine::Event& event) {
        if (event.name == "End")
            finishListenCard();
    });
    // The table waits for the end, so an animation without that event has to end the draw as well.
    thumb->setCompleteListener([this, thumb](spine::TrackEntry*) {
        // The thumb has no parent once removeListenCard has taken it off, so the completion that
        // follows an "End" event doesn't finish the draw again.
        if (thumb->getParent())
            finishListenCard();
    });
    addHand(handLayer_, "Gamehand_bottom", kPalmZ, kPalmName);

    ax::Node* tile = place(factory_.createFrontCard(code), kListenCardPosition, 1);
    tile->setAnchorPoint(kMiddle);
    handLayer_->addChild(tile, kListenCardZ, kListenCardName);
    return true;
}

void CardBottom::removeListenCard()
{
    for (const char* name : {kPalmName, kListenCardName, kThumbName})
        handLayer_->removeChildByName(name);
}

// `card` must be an element of `sprites_` itself, not a copy, because its address gives the index
// to erase. The row data is copied and the old sprite sent off before the erase, after which the
// reference no longer means this tile. The old sprite lives on in the layer until its flight
// removes it.
void CardBottom::showExchange(CardSprite& card, Tile newCode)
{
    // Neither tile belongs to the row while it flies; the next refresh fills the gap.
    RowTile tile = card.tile;
    tile.code = newCode;
    card.sprite->stopAllActions();
    flyAway(card.sprite);
    sprites_.erase(sprites_.begin() + (&card - sprites_.data()));

    // An exchange begun during another one replaces the tile still on its way, so two never land
    // in the row.
    dropArrivingTile();
    arriving_ = createCardSprite(tile).sprite;
    flyIn(arriving_);
    // 1.2 + 1.5 = 2.7 seconds, the moment when the second flight ends.
    handLayer_->scheduleOnce([this](float) { finishExchange(); }, kSecondFlightDelay + kFlightSeconds, "exchange");
}

void CardBottom::finishExchange()
{
    // When the arriving tile has been dropped meanwhile, the row is left alone, but the event
    // still goes out for whoever waits for it.
    if (arriving_)
        refresh(HandMode::Standing);
    postTableEvent(TableEvent::SwapMode, 1);
}

void CardBottom::dropArrivingTile()
{
    // The local reference keeps the node alive during its removal, and `arriving_` is already
    // empty by then. Without an arriving tile nothing happens.
    if (const auto tile = std::exchange(arriving_, nullptr))
        tile->removeFromParent();
}
