// The figure and its idling; the moods are in UploadRoleMoods.cpp.

#include "assets/UploadRole.h"

#include "assets/Texture.h"
#include "engine_ext/actions/DelayRandomTime.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/Sprite.h"
#include "widgets/pictures/CDownloadSprite.h"

using namespace ax;

namespace {

constexpr char kNormalBody[] = "bodynormal";
constexpr Rect kFace{41, 39, 145, 145};
constexpr int kBackingZ = -2;
constexpr int kPictureZ = -1;

float randomSign()
{
    return RandomHelper::randomIndex(2) == 1 ? -1.0f : 1.0f;
}

/// Turns by the angle, rests and turns back.
Sequence* turnAndReturn(float degrees, float restSeconds)
{
    return Sequence::create(RotateBy::create(0.5f, degrees), DelayTime::create(restSeconds),
                            RotateBy::create(0.5f, -degrees));
}

// The moves add up to nothing: {-10, 0} goes to -10, by 20 to +10, and by -10 back to 0. A head
// that drifts again and again thus stays in its place.
Sequence* drift(Vec2 offset)
{
    return Sequence::create(MoveBy::create(0.8f, offset), MoveBy::create(1.6f, offset * -2),
                            MoveBy::create(0.8f, offset));
}

// Each choice leaves the head as it found it, so that `headNormal` can string them together
// without end. A new motion must do the same.
FiniteTimeAction* randomHeadMotion()
{
    switch (RandomHelper::randomIndex(5)) {
    case 0:
        return drift({-10, 0});
    case 1:
        return turnAndReturn(10 * randomSign(), 1);
    case 2:
        return drift({0, -5});
    case 3:
        return Sequence::create(ScaleTo::create(0.5f, 1.05f), ScaleTo::create(0.7f, 1));
    default:
        return DelayTime::create(0.5f);
    }
}

} // namespace

UploadRole* UploadRole::create(Texture* parts, const std::string& pictureUrl)
{
    // The atlas is used at once, by `actionNormal` below, so a role can't be made first and given
    // its parts later.
    if (!parts)
        return nullptr;
    UploadRole* role = autoreleased(new UploadRole(parts, pictureUrl));
    role->actionNormal();
    return role;
}

void UploadRole::playAction(const std::string& name)
{
    // Names are compared exactly, letter case included. A name that is not listed runs nothing,
    // and the mood that is playing goes on.
    static constexpr std::pair<std::string_view, void (UploadRole::*)()> kActions[] = {
        {"Normal", &UploadRole::actionNormal},     {"Happy", &UploadRole::actionHappy},
        {"Cry", &UploadRole::actionCry},           {"Angry", &UploadRole::actionAngry},
        {"Surprise", &UploadRole::actionSurprise}, {"Nervous", &UploadRole::actionNervous},
        {"Pride", &UploadRole::actionPride},       {"Wait", &UploadRole::actionWait},
        {"Tap", &UploadRole::actionTap},
    };
    for (const auto& [mood, action] : kActions) {
        if (mood == name)
            (this->*action)();
    }
}

Sprite* UploadRole::addPart(Node* parent, const Placing& placing) const
{
    // Never null: a frame that the atlas lacks gives a blank part, so the figure is still complete
    // and its actions have a node to run on.
    Sprite* part = parts_->createSprite(placing.frame);
    part->setAnchorPoint(placing.anchor);
    part->setPosition(placing.position);
    part->setRotation(placing.rotation);
    parent->addChild(part, placing.z);
    return part;
}

// Mirrors the joint along with the picture: the resting arm's anchor 0.845 becomes 0.155, its x of
// 14 becomes the given 94, and a turn changes its sign. Flipping the picture alone would leave the
// arm hanging from the wrong edge.
Sprite* UploadRole::addMirrored(Node* parent, const Placing& left, float rightX) const
{
    Sprite* part = addPart(
        parent, {left.frame, {1 - left.anchor.x, left.anchor.y}, {rightX, left.position.y}, -left.rotation, left.z});
    part->setFlippedX(true);
    return part;
}

UploadRole::Pair UploadRole::addPair(Node* parent, const Placing& left, float rightX) const
{
    return {addPart(parent, left), addMirrored(parent, left, rightX)};
}

// Head and legs are children of the body, and their positions count from its bottom left corner.
// Whatever hides, scales or removes the body does so to the whole figure.
UploadRole::Figure UploadRole::addFigure(const char* headFrame)
{
    Figure figure;
    figure.body = addPart(this, {"body", Vec2::ANCHOR_MIDDLE, {0, 170}});
    figure.legs =
        addPair(figure.body, {.frame = "leg", .anchor = Vec2::ANCHOR_MIDDLE_TOP, .position = {23, 15}, .z = -1}, 86);
    figure.head = addPart(figure.body, {headFrame, Vec2::ANCHOR_MIDDLE_BOTTOM, {55, 150}});
    addPicture(figure.head);
    return figure;
}

UploadRole::Pair UploadRole::addRestingArms(const Figure& figure) const
{
    const Pair arms = addPair(figure.body, {"hand1", {0.845f, 0.9f}, {14, 145}}, 94);
    arms.left->setName("handleft");
    arms.right->setName("handright");
    figure.legs.left->setName("legleft");
    figure.legs.right->setName("legright");
    figure.head->setName("head");
    return arms;
}

// Backing and picture both lie behind the head's own image and show where that is transparent. The
// black is the lower of the two, and is seen where the picture covers nothing.
void UploadRole::addPicture(Node* head) const
{
    DrawNode* backing = DrawNode::create();
    backing->drawSolidRect(Vec2::ZERO, kFace.size.toVec2(), Color4B::BLACK);
    backing->setContentSize(kFace.size);
    backing->setPosition(kFace.origin);
    head->addChild(backing, kBackingZ);

    CDownloadSprite* picture = CDownloadSprite::create();
    picture->setContentSize(kFace.size);
    picture->setPosition(kFace.origin);
    head->addChild(picture, kPictureZ, "picture");
    picture->startDownload(pictureUrl_, true, CDownloadSprite::kHalfHour);
}

// Calls itself at the end of each round to pick a new motion; a `RepeatForever` would repeat the
// first pick. The chain is an action of the head and ends when the head is removed.
void UploadRole::headNormal(Node* head)
{
    FiniteTimeAction* pause = DelayRandomTime::create(0.2f, 0.8f);
    head->runAction(Sequence::create(pause, randomHeadMotion(), CallFuncN::create(headNormal)));
}

// Both arms get the same pause and opposite angles, so they move as mirror images. With a pause of
// 1 second a round takes 1 + 0.5 + 0.4 + 0.5 = 2.4 seconds for either arm.
void UploadRole::handNormal(Node* left, Node* right)
{
    const float sign = randomSign();
    const float pause = RandomHelper::random_real(0.5f, 3);
    const float angle = sign * RandomHelper::random_real(10, 40);
    left->runAction(Sequence::create(DelayTime::create(pause), turnAndReturn(angle, 0.4f)));
    // Only the right arm starts the next round, for both; a callback on each would double the
    // actions every time. The bare pointers hold because both arms belong to one body and leave
    // with it.
    right->runAction(Sequence::create(DelayTime::create(pause), turnAndReturn(-angle, 0.4f),
                                      CallFunc::create([left, right] { handNormal(left, right); })));
}

// The idle body is built once and found again by its name. Moods merely hide it, so its idling and
// its picture are kept, and a later call only has to show it.
void UploadRole::actionNormal()
{
    dropMood();
    if (Node* body = getChildByName(kNormalBody)) {
        body->setVisible(true);
        return;
    }
    const Figure figure = addFigure("head1");
    figure.body->setName(kNormalBody);
    headNormal(figure.head);
    const Pair arms = addRestingArms(figure);
    handNormal(arms.left, arms.right);
}

// Starts a mood on a fresh figure, in place of the idle body and of any mood still playing. The
// caller adds arms and motions to the figure; the timer is an action of the body and leads back to
// `actionNormal` after the given seconds.
UploadRole::Figure UploadRole::beginMood(const char* headFrame, float seconds)
{
    if (Node* body = getChildByName(kNormalBody))
        body->setVisible(false);
    dropMood();
    const Figure figure = addFigure(headFrame);
    // Marks the body whose timer counts. When Cry replaces Happy, a late callback of Happy's body
    // no longer matches and can't cut Cry short.
    moodBody_ = figure.body;
    figure.body->runAction(Sequence::create(DelayTime::create(seconds), CallFuncN::create([this](Node* body) {
                                                // A body that was replaced in its last frame is still here.
                                                if (body == moodBody_)
                                                    actionNormal();
                                            })));
    return figure;
}

void UploadRole::dropMood()
{
    if (!moodBody_)
        return;
    // Hidden at once, because the removal is itself an action and comes later. It is not done
    // directly, since this can be running inside the callback of the body's own sequence, by way
    // of `actionNormal`.
    moodBody_->setVisible(false);
    moodBody_->runAction(RemoveSelf::create());
    moodBody_.reset();
}
