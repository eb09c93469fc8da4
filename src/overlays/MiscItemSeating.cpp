/*
 * Plays three table shows: the row of seat tiles, the dice, and the home wind tiles that fly out
 * to the seats. Each show hangs under table_ as a child with a fixed name, and later calls find it
 * by that name. A row or group that leaves gives up its name first, so that a new one can be built
 * while the old one still fades. The state kept beside the node tree is diceRolling_, which is
 * true from showDice until a moment after the dice land, or until hideDice.
 */
#include "overlays/MiscItem.h"

#include "engine_ext/actions/Vibrate.h"
#include "overlays/ShowParts.h"
#include "platform/engine/actions/Actions.h"
#include "table/CardImage.h"
#include "table/TableValues.h"
#include "widgets/Sprites.h"

using namespace ax;

namespace {

constexpr char kSeatCards[] = "seatcard";
constexpr char kDice[] = "dice";
constexpr char kHomeWindCards[] = "homewindcard";

constexpr Vec2 kFirstSeatCard{454, 110};
// Six tiles at this pitch stand from x 454 to 454 + 5 * 74 = 824.
constexpr float kSeatCardPitch = 74;
/// From a seat-draw tile's place to where it is out of sight.
constexpr Vec2 kSeatCardDrop{0, -150};

constexpr char kDiceLanded[] = "Dice_in";
// Indexed in step with the dice values, so Dice must not hold more than three.
constexpr Vec2 kDiePlaces[] = {{-50, -40}, {50, -40}, {0, 30}};

constexpr Vec2 kHomeWindStart{640, 340};
constexpr Vec2 kHomeWindTargets[kSeatCount] = {{640, 230}, {900, 340}, {640, 500}, {380, 340}};

Node* addGroup(Node* table, std::string_view name)
{
    auto* group = Node::create();
    table->addChild(group, TableZ::SeatTiles, name);
    return group;
}

Node* addUnseenTile(Node* group, Tile tile, Vec2 position)
{
    auto* card = addPlaced(group, CardImage::getInstance()->createFrontCard(tile), {.position = position});
    card->setTag(tile);
    card->setOpacity(0);
    return card;
}

void layDice(Node* skeleton, const Dice& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string frame = "d" + std::to_string(values[i]);
        addSprite(skeleton, atlasGameItem, frame, {.position = kDiePlaces[i], .name = frame})
            ->runAction(Vibrate::create(0.3f, 2, 2, 0.1f));
    }
}

void gatherHomeWindCards(Node* group)
{
    group->setName("");
    for (Node* card : group->getChildren()) {
        // A tile may still be on its way out, and that move would pull against the one back to the
        // start.
        card->stopAllActions();
        card->runAction(Spawn::create(EaseSineIn::create(MoveTo::create(atTableSpeed(0.6f), kHomeWindStart)),
                                      FadeOut::create(atTableSpeed(0.5f))));
    }
    // The delay outlasts the 0.6 move of the tiles, which would vanish halfway if their group went
    // sooner.
    group->runAction(Sequence::create(DelayTime::create(atTableSpeed(1)), RemoveSelf::create()));
}

} // namespace

void MiscItem::showSeatCard(bool show, const std::array<Tile, 6>& tiles)
{
    if (!show) {
        if (Node* row = table_->getChildByName(kSeatCards)) {
            const float fall = atTableSpeed(0.6f);
            row->setName("");
            row->runAction(Sequence::create(
                Spawn::create(EaseBackIn::create(MoveBy::create(fall, kSeatCardDrop)), FadeOut::create(fall)),
                RemoveSelf::create()));
        }
        return;
    }

    auto order = tiles;
    // The first and last tile change places: A B C D E F is laid out as F B C D E A.
    std::swap(order.front(), order.back());
    Node* row = addGroup(table_, kSeatCards);
    for (float index = 0; const Tile tile : order) {
        const Vec2 place = kFirstSeatCard + Vec2(index * kSeatCardPitch, 0);
        // Tile 2, for example, rises from (602, -40) to (602, 110) and sets off 0.1 s after tile
        // 0.
        addUnseenTile(row, tile, place + kSeatCardDrop)
            ->runAction(
                Sequence::create(DelayTime::create(index * 0.05f),
                                 Spawn::create(FadeIn::create(atTableSpeed(0.5f)),
                                               EaseElasticOut::create(MoveTo::create(atTableSpeed(1), place)))));
        ++index;
    }
}

void MiscItem::showDice(uint8_t die1, uint8_t die2, uint8_t die3)
{
    hideDice();
    const auto onEvent = [this, values = Dice{die1, die2, die3}](Node* skeleton, const std::string& event) {
        if (event != kDiceLanded)
            return;
        layDice(skeleton, values);
        // The delay runs on the skeleton, so removing that in hideDice also ends the wait, and an
        // old roll can't clear the flag of a new one.
        skeleton->runAction(Sequence::create(DelayTime::create(atTableSpeed(1)), [this] { diceRolling_ = false; }));
    };
    // The flag is set only with a skeleton in place, since without one no landing event would come
    // to clear it.
    if (Node* dice = makeShowSkeleton({"diceroll", "DiceRoll", 1.4f, kDiceLanded}, onEvent)) {
        table_->addChild(dice, TableZ::Marks, kDice);
        diceRolling_ = true;
    }
}

void MiscItem::hideDice()
{
    diceRolling_ = false;
    table_->removeChildByName(kDice);
}

void MiscItem::showHomeWindCard(bool show, uint8_t seat, Tile tile)
{
    Node* group = table_->getChildByName(kHomeWindCards);
    if (!show) {
        if (group)
            gatherHomeWindCards(group);
        return;
    }

    const Vec2 target = seat < kSeatCount ? kHomeWindTargets[seat] : Vec2();
    const float flight = atTableSpeed(0.6f);
    // Called once per tile: the first call builds the group and later ones join it, until hiding
    // gathers them all at once.
    addUnseenTile(group ? group : addGroup(table_, kHomeWindCards), tile, kHomeWindStart)
        ->runAction(Spawn::create(EaseSineOut::create(MoveTo::create(flight, target)), FadeIn::create(flight)));
}
