/*
 * Each mood takes a fresh figure from `beginMood`, hangs arms and effects on its body or head, and
 * sets them moving. Most of the motions repeat for ever and nothing here stops them: the timer set
 * by `beginMood` drops the body, and all that hangs on it goes too. A part added to the role
 * itself would stay behind after the mood. The positions are those of the parent part, so the
 * effects on a head follow its swaying.
 */
#include "assets/UploadRole.h"

#include "assets/Texture.h"
#include "engine_ext/actions/DelayRandomTime.h"
#include "engine_ext/actions/Scaling.h"
#include "engine_ext/actions/Vibrate.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/text/Label.h"

using namespace ax;

namespace {

constexpr float kScreenMiddleX = 640;
constexpr float kFlickerSeconds = 0.15f;
constexpr int kBehind = -1;

// The arms' anchors are pinned to these points of the body. A part turns about its anchor, so an
// arm swings from its shoulder.
constexpr Vec2 kLeftShoulder{14, 145};
constexpr float kRightShoulderX = 94;
constexpr Vec2 kRaisedArmAnchor{0.8928f, 0.152f};
constexpr Vec2 kForearmAnchor{0.857f, 0.05f};

// The steps of one round must bring the node back to where it began, or it creeps further with
// each repeat.
template <class... Steps>
void runForever(Node* node, Steps*... steps)
{
    node->runAction(RepeatForever::create(Sequence::create(steps...)));
}

/// Moves to the offset, across to its opposite and back, for ever.
void sway(Node* node, float quarterSeconds, Vec2 offset)
{
    // A round takes four quarters: 0.4 and {-10, 0} go to -10 in 0.4 seconds, to +10 in 0.8 and
    // back to 0 in 0.4.
    runForever(node, MoveBy::create(quarterSeconds, offset), MoveBy::create(2 * quarterSeconds, offset * -2),
               MoveBy::create(quarterSeconds, offset));
}

Sequence* flap(float seconds, float degrees)
{
    return Sequence::create(RotateBy::create(seconds, degrees), RotateBy::create(seconds, -degrees));
}

// The angles are opposite because the right arm is a mirror image; with equal signs both arms
// would swing to the same side.
void flutter(Node* left, Node* right)
{
    runForever(left, flap(0.2f, 20));
    runForever(right, flap(0.2f, -20));
}

// A missing frame gives a piece of the white texture, never null.
SpriteFrame* frameOf(Texture& atlas, const char* name)
{
    Rect rect;
    bool rotated = false;
    Texture2D* texture = atlas.getTexture(name, rect, rotated);
    return SpriteFrame::createWithTexture(texture, rect, rotated);
}

} // namespace

void UploadRole::addFlicker(Node* head, const Placing& left, float rightX, const char* secondFrame) const
{
    const Pair pair = addPair(head, left, rightX);
    // Each sprite gets an animation of its own, as one action can't run on two nodes.
    for (Sprite* sprite : {pair.left, pair.right})
        runForever(sprite,
                   Animate::create({frameOf(*parts_, left.frame), frameOf(*parts_, secondFrame)}, kFlickerSeconds));
}

void UploadRole::addShakingFists(Node* body, const Placing& left) const
{
    // Both pairs centre on x = 54.5 of the body: (0 + 109) / 2 here, and (-30 + 139) / 2 for the
    // fists. The fixed 139 thus suits only a left fist at -30, which both callers pass.
    addPair(body, {"hand2a", Vec2::ANCHOR_MIDDLE, {0, 140}, 50, kBehind}, 109);
    const Pair fists = addPair(body, left, 139);
    for (Sprite* fist : {fists.left, fists.right})
        runForever(fist, Vibrate::create(0.4f, 3, 3, 0.01f));
}

void UploadRole::actionHappy()
{
    const Figure figure = beginMood();
    sway(figure.head, 0.4f, {-10, 0});

    // The notes start at either side of x = 114 of the head and fly 60 outwards, away from each
    // other.
    for (const auto& [start, dx] : {std::pair{Vec2(160, 160), 60.0f}, std::pair{Vec2(68, 160), -60.0f}}) {
        Sprite* note = addPart(figure.head, {"happy", Vec2::ANCHOR_MIDDLE, start});
        note->setScale(0.1f);
        note->setOpacity(0);
        // The fade-out comes before the return to the start and the small scale, so the jump back
        // is not seen.
        runForever(note, DelayRandomTime::create(0.1f, 0.5f),
                   Spawn::create(EaseSineOut::create(MoveBy::create(0.5f, dx, 50)), FadeIn::create(0.5f),
                                 ScaleTo::create(0.5f, 1.2f)),
                   FadeOut::create(0.3f), Place::create(start), Scaling::create(0.1f));
    }

    const Pair arms = addPair(figure.body, {"hand3", kRaisedArmAnchor, kLeftShoulder, -20, kBehind}, kRightShoulderX);
    for (const auto& [arm, degrees] : {std::pair{arms.left, 20.0f}, std::pair{arms.right, -20.0f}})
        runForever(arm, RotateBy::create(0.25f, degrees), DelayTime::create(0.25f), RotateBy::create(0.25f, -degrees));
}

void UploadRole::actionCry()
{
    const Figure figure = beginMood();
    runForever(figure.head, DelayTime::create(0.2f), Vibrate::create(0.5f, 4, 4, 0.01f));
    // Like the flames in `actionAngry`, the tears centre on x = 114 of the head: (50 + 178) / 2,
    // and there (68 + 160) / 2.
    addFlicker(figure.head, {"tear1", Vec2::ANCHOR_TOP_RIGHT, {50, 105}}, 178, "tear2");
    addShakingFists(figure.body, {"hand5", {0.1053f, 0.268f}, {-30, 115}});
}

void UploadRole::actionAngry()
{
    const Figure figure = beginMood("head2");
    // Head and arms are children of the body and are squashed with it; the head's own pulse
    // multiplies with this.
    runForever(figure.body, EaseBackOut::create(ScaleTo::create(0.3f, 1, 0.95f)),
               EaseBackIn::create(ScaleTo::create(0.3f, 1, 1)));
    runForever(figure.head, ScaleTo::create(0.2f, 1.05f), ScaleTo::create(0.2f, 1));
    addFlicker(figure.head, {"fire1", Vec2::ANCHOR_BOTTOM_RIGHT, {68, 200}}, 160, "fire2");
    addShakingFists(figure.body, {"hand2b", kForearmAnchor, {-30, 110}});
}

void UploadRole::actionSurprise()
{
    const Figure figure = beginMood();
    sway(figure.head, 0.2f, {0, -10});
    // With z left at 0 the arms, added after the head, are drawn over it; in `actionHappy` they
    // lie behind the body.
    const Pair arms = addPair(figure.body, {"hand3", kRaisedArmAnchor, kLeftShoulder, -10}, kRightShoulderX);
    flutter(arms.left, arms.right);
}

void UploadRole::actionNervous()
{
    const Figure figure = beginMood();
    sway(figure.head, 0.2f, {-10, 0});
    const Vec2 middle = figure.head->getCenter();
    // The drop falls by 20 and is put back once it has faded out.
    runForever(addPart(figure.head, {"sweat", Vec2::ANCHOR_MIDDLE, middle}), FadeIn::create(0.1f),
               MoveBy::create(0.5f, 0, -20), FadeOut::create(0.1f), Place::create(middle));
    const Pair arms = addPair(figure.body, {"hand4", {0.3f, 0.1f}, kLeftShoulder, -15}, kRightShoulderX);
    flutter(arms.left, arms.right);
}

void UploadRole::actionPride()
{
    const Figure figure = beginMood();
    sway(figure.head, 0.4f, {0, -10});

    const Pair arms = addPair(figure.body, {"hand2a", {0.5f, 0.9f}, {28, 146}, 50, kBehind}, 81);
    const Placing forearm{"hand2b", kForearmAnchor, {13, 3}, -45};
    // The two arms take turns.
    runForever(arms.left, flap(0.2f, 40), DelayTime::create(0.4f));
    // The forearm hangs on the upper arm and turns against it. Seen from the body it leans 50 - 45
    // = 5 degrees at rest and 90 - 90 = 0 at the top, so it stays almost level while the arm
    // swings by 40.
    runForever(addPart(arms.left, forearm), flap(0.2f, -45), DelayTime::create(0.4f));
    // Flap and wait both take 0.4 seconds, so the rounds are equally long and the arms stay in
    // turn.
    runForever(arms.right, DelayTime::create(0.4f), flap(0.2f, -40));
    runForever(addMirrored(arms.right, forearm, forearm.position.x), DelayTime::create(0.4f), flap(0.2f, 45));
}

void UploadRole::actionWait()
{
    const Figure figure = beginMood();
    // The head nods towards the middle of the screen, and the snores drift away from it.
    const float inwards = figure.head->convertToWorldSpace(Vec2::ZERO).x < kScreenMiddleX ? 1 : -1;
    // The side is read once, when the mood starts: a role has to stand in its place by then, and
    // one that moves later keeps its direction. Left of 640 the head turns clockwise and the snore
    // drifts to the left.
    figure.head->runAction(RotateBy::create(1, 20 * inwards));

    const Vec2 middle = figure.head->getCenter();
    Label* snore = Label::createWithFallback("Z", "fonts/font.ttc", 60);
    snore->setTextColor(Color4B::RED);
    snore->enableBold();
    snore->enableOutline(Color4B::RED, 2);
    snore->setPosition(middle);
    snore->setOpacity(0);
    // Cancels the turn of the head, its parent, so that the letter ends up upright.
    snore->setRotation(-20 * inwards);
    figure.head->addChild(snore);
    // A round takes 1 + 0.1 + 0.2 + 0.2 = 1.5 seconds, which makes two in the mood's 3. The last
    // pause passes unseen.
    runForever(snore, Spawn::create(EaseSineOut::create(MoveBy::create(1, -80 * inwards, 150)), FadeIn::create(0.8f)),
               DelayTime::create(0.1f), FadeOut::create(0.2f), Place::create(middle), DelayTime::create(0.2f));

    addRestingArms(figure);
}

void UploadRole::actionTap()
{
    // Two flaps take 2 * 0.2 = 0.4 seconds; the arms then rest until the 2 seconds are over.
    const Pair arms = addRestingArms(beginMood("head1", 2));
    arms.left->runAction(Repeat::create(flap(0.1f, -30), 2));
    arms.right->runAction(Repeat::create(flap(0.1f, 30), 2));
}
