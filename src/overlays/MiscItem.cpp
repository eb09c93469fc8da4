/*
 * Shows the marks at the seats (turn arrow, called word, ready tag, last discard) and puts tiles
 * into words. Paths come from tables indexed by view seat; the public methods check the seat, and
 * the private helpers rely on that. The arrows are made once by `initArrows` and afterwards faded
 * in and out, while the other marks are created when needed and run as actions on their own nodes.
 * Members remember what is on show, so that a repeated call does not start an arrow or a ready tag
 * again.
 */
#include "overlays/MiscItem.h"

#include "engine_ext/actions/RotateMove.h"
#include "foundation/Language.h"
#include "foundation/core/Text.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/TableValues.h"
#include "widgets/Sprites.h"

#include <utility>

using namespace ax;

namespace {

// The tables below go by view seat.

struct ArrowLayout
{
    const char* frame;
    Vec2 position;
    /// The first of its swings.
    Vec2 swing;
};

// Left and right share a frame, which `initArrows` mirrors for the right.
constexpr ArrowLayout kArrows[kSeatCount] = {
    {"arrow2", {640, 250}, {0, -20}},
    {"arrow3", {980, 380}, {-20, 0}},
    {"arrow1", {640, 480}, {0, 20}},
    {"arrow3", {300, 380}, {20, 0}},
};

// Only `start` is a position; the others are moves, added one after another. The right seat's word
// goes from x = 1080 to 900, sways to 880 and back, and leaves towards 1080.
struct ClaimPath
{
    Vec2 start;
    Vec2 in;
    Vec2 linger;
    Vec2 out;
};

constexpr ClaimPath kClaimPaths[kSeatCount] = {
    {{440, 240}, {180, 0}, {40, 0}, {180, 0}},
    {{1080, 410}, {-180, 0}, {-20, 0}, {180, 0}},
    {{640, 600}, {0, -120}, {0, -20}, {0, 120}},
    {{200, 410}, {180, 0}, {20, 0}, {-180, 0}},
};

constexpr Vec2 kFlowerWordPlaces[kSeatCount] = {{270, 220}, {1100, 380}, {520, 460}, {180, 380}};

// Three positions: the tag flies from `start` to `shown`, fades out there, and comes back small at
// `rest`.
struct ReadyTagPath
{
    Vec2 start;
    Vec2 shown;
    Vec2 rest;
};

// The right seat's tag rests clear of the discard clock at (988, 420), which would cover half of it.
constexpr ReadyTagPath kReadyTagPaths[kSeatCount] = {
    {{640, 0}, {640, 250}, {900, 190}},
    {{1280, 400}, {1000, 400}, {1085, 420}},
    {{640, 720}, {640, 480}, {630, 450}},
    {{0, 400}, {280, 400}, {230, 420}},
};

struct MarkerPath
{
    Vec2 start;
    Vec2 target;
};

constexpr MarkerPath kMarkerPaths[kSeatCount] = {
    {{640, 0}, {640, 310}},
    {{1280, 410}, {1040, 410}},
    {{640, 720}, {640, 500}},
    {{0, 410}, {240, 410}},
};

// As the frames' names number them.
constexpr int kChowWord = 1;
constexpr int kPongWord = 2;
constexpr int kKongWord = 3;

// Lets a fade be stopped by itself. The endless swing runs on the same node and has to go on.
constexpr int kArrowFadeTag = 1;

void fadeArrow(Node* arrow, Action* fade)
{
    // A turn can come back before the arrow has gone, and the pending Hide would then take it away.
    arrow->stopActionByTag(kArrowFadeTag);
    fade->setTag(kArrowFadeTag);
    arrow->runAction(fade);
}

/// The own word drifts on; the others sway out and back.
FiniteTimeAction* linger(uint8_t seat)
{
    // Both forms last 0.8 in all, so the words of all seats stay equally long.
    const Vec2 way = kClaimPaths[seat].linger;
    if (seat == ViewSeat::Own)
        return MoveBy::create(atTableSpeed(0.8f), way);
    return Sequence::create(EaseSineOut::create(MoveBy::create(atTableSpeed(0.4f), way)),
                            EaseSineIn::create(MoveBy::create(atTableSpeed(0.4f), -way)));
}

// The tag must have faded out before this, so that its jump to another place and size is not seen.
void restReadyTag(Node* tag, Vec2 place)
{
    tag->setPosition(place);
    tag->setScale(0.35f);
    tag->runAction(FadeIn::create(atTableSpeed(1)));
    tag->runAction(RepeatForever::create(RotateMove::create(atTableSpeed(10), {5, 5})));
}

} // namespace

// To be called once, before `showArrow` can have a visible effect. A second call would add new
// arrows and lose hold of the first ones.
void MiscItem::initArrows()
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto& [frame, position, swing] = kArrows[seat];
        auto* arrow = addSprite(table_, atlasGameItem, frame,
                                {.position = position, .scale = 1.2f, .name = "turnarrow", .z = TableZ::Marks});
        arrow->setFlippedX(seat == ViewSeat::Right);
        arrow->setVisible(false);
        // The three moves add up to zero, so the arrow does not wander off: the own one goes from
        // y = 250 to 230, to 270 and back to 250.
        arrow->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.3f, swing), MoveBy::create(0.6f, swing * -2), MoveBy::create(0.3f, swing))));
        arrows_[seat] = arrow;
    }
}

void MiscItem::showArrow(uint8_t seat)
{
    // Stored before the comparison. The same seat again leaves a fade in progress alone.
    const uint8_t previous = std::exchange(arrowSeat_, seat);
    if (seat == previous)
        return;
    // A value out of range, such as `ViewSeat::None`, fails one of these two checks, which leaves
    // just the fading out or just the fading in.
    if (previous < kSeatCount && arrows_[previous])
        fadeArrow(arrows_[previous], Sequence::create(FadeOut::create(0.1f), Hide::create()));
    if (seat < kSeatCount && arrows_[seat]) {
        // The earlier fade ended with Hide, so visibility has to come back along with opacity.
        arrows_[seat]->setVisible(true);
        fadeArrow(arrows_[seat], FadeIn::create(0.5f));
    }
}

void MiscItem::showActionWord(uint8_t seat, ActionWord kind)
{
    // Both helpers index their tables without a check of their own.
    if (seat >= kSeatCount)
        return;
    switch (kind) {
    case ActionWord::Chow:
        return showClaimWord(seat, kChowWord);
    case ActionWord::Pong:
        return showClaimWord(seat, kPongWord);
    case ActionWord::Kong:
        return showClaimWord(seat, kKongWord);
    case ActionWord::Flower:
        return showFlowerWord(seat);
    default:
        return;
    }
}

void MiscItem::showClaimWord(uint8_t seat, int wordType)
{
    const ClaimPath& path = kClaimPaths[seat];
    const std::string stem = "action" + std::to_string(wordType);
    // The side seats share one plate, mirrored for the left; own and top share the other.
    const bool atSide = seat == ViewSeat::Right || seat == ViewSeat::Left;

    auto* plate = addSprite(table_, atlasGameItem, stem + (atSide ? "c1" : "c0"),
                            {.position = path.start, .name = "claimword", .z = TableZ::ActionWords});
    plate->setFlippedX(seat == ViewSeat::Left);
    plate->setOpacity(0);
    // A child of the plate, so it travels with it and is removed with it.
    addSprite(plate, atlasGameItem, inScript(stem), {.position = plate->getCenter()});

    const float dash = atTableSpeed(0.2f);
    plate->runAction(Sequence::create(Spawn::create(FadeIn::create(dash), MoveBy::create(dash, path.in)), linger(seat),
                                      Spawn::create(FadeOut::create(dash), MoveBy::create(dash, path.out)),
                                      RemoveSelf::create()));
}

void MiscItem::showFlowerWord(uint8_t seat)
{
    auto* word = addSprite(
        table_, atlasGameItem, inLanguage("puhua"),
        {.position = kFlowerWordPlaces[seat], .scale = 0.01f, .name = "flowerword", .z = TableZ::ActionWords});
    word->setOpacity(0);
    const float spin = atTableSpeed(0.3f);
    // The word grows from almost nothing to 0.4 during one full turn, stays, fades and removes
    // itself.
    word->runAction(Sequence::create(
        Spawn::create(FadeIn::create(spin), ScaleTo::create(spin, 0.4f), RotateBy::create(spin, 360)),
        DelayTime::create(atTableSpeed(0.5f)), FadeOut::create(atTableSpeed(0.2f)), RemoveSelf::create()));
}

void MiscItem::showListen(uint8_t seat, bool on)
{
    // The range is tested first, so a bad seat never reaches the array. Beyond that, only a change
    // of state goes on.
    if (seat >= kSeatCount || std::exchange(listening_[seat], on) == on)
        return;
    const std::string name = "listentag" + std::to_string(seat);
    // The name holds the seat, so the tag is found at any stage of its path. Removing it also ends
    // its actions, and `restReadyTag` is not called for it any more.
    table_->removeChildByName(name);
    if (!on)
        return;

    const ReadyTagPath& path = kReadyTagPaths[seat];
    auto* tag = addSprite(table_, atlasGameItem, inLanguage("action4c" + std::to_string(seat)),
                          {.position = path.start, .name = name, .z = TableZ::ReadyTags});
    const float flight = atTableSpeed(0.3f);
    tag->runAction(
        Sequence::create(Spawn::create(FadeIn::create(flight), EaseBackOut::create(MoveTo::create(flight, path.shown))),
                         DelayTime::create(atTableSpeed(1)), FadeOut::create(atTableSpeed(0.5f)),
                         [tag, rest = path.rest] { restReadyTag(tag, rest); }));
}

void MiscItem::showPutCard(uint8_t seat, Tile tile, const Vec2& from)
{
    // The member is emptied at once, as the old marker removes itself after fading and must not be
    // reached again. Without its name, a search for "putcard" does not find it in the meantime.
    if (auto* old = std::exchange(putCardMarker_, nullptr)) {
        old->setName("");
        old->runAction(Sequence::create(FadeOut::create(atTableSpeed(1)), RemoveSelf::create()));
    }
    // Comes after the old marker has been sent off, which is how tile 0 clears the table.
    if (!CardImage::isValidCard(tile) || seat >= kSeatCount)
        return;

    const MarkerPath& path = kMarkerPaths[seat];
    // Only the own seat has a known place to fly from; (0, 0) means that none was given.
    const Vec2 start = seat == ViewSeat::Own && from != Vec2() ? from : path.start;
    putCardMarker_ = addSprite(table_, atlasGameItem, "putcard",
                               {.position = start, .scale = 0.1f, .name = "putcard", .z = TableZ::Marks});
    putCardMarker_->setOpacity(0);
    addPlaced(putCardMarker_, CardImage::getInstance()->createFrontCard(tile),
              {.position = putCardMarker_->getCenter()});

    const float flight = atTableSpeed(0.4f);
    putCardMarker_->runAction(Spawn::create(EaseSineOut::create(MoveTo::create(flight, path.target)),
                                            ScaleTo::create(flight, 1), FadeIn::create(atTableSpeed(0.3f))));
}

// Ranks 1 to 9 have a word, under keys such as "card_num_5"; others give empty text.
std::string MiscItem::getCardNumberName(uint8_t rank)
{
    return rank >= 1 && rank <= 9 ? localized(prependString("card_num_", intToString(rank))) : std::string();
}

std::string MiscItem::getCardName(Tile tile)
{
    // The keys number the three suits, then the winds, then the dragons.
    constexpr int kFirstWindKey = 4;
    // The sums below need winds and dragons to be numbered without gaps: the tile after East gets
    // key 5, and the second after Green key 10.
    constexpr int kFirstDragonKey = 8;
    const auto word = [](int key) { return localized(prependString("card_flower_", intToString(key))); };

    // A suited tile is rank and then suit: rank 5 of suit 2 joins the words of "card_num_5" and
    // "card_flower_2".
    if (const int suit = suitOf(tile); suit >= 1 && suit <= kSuitCount)
        return getCardNumberName(static_cast<uint8_t>(rankOf(tile))) + word(suit);
    if (isWind(tile))
        return word(kFirstWindKey + tile - Tiles::East);
    if (isDragon(tile))
        return word(kFirstDragonKey + tile - Tiles::Green);
    return {};
}
