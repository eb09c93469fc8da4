/*
 * Builds the rating dialog and sets its animations going as engine actions. create() places the
 * picture, texts and buttons, has addStars start the stars, and schedules showLight on the dialog
 * itself. After that nothing needs to be updated by hand: each action belongs to the node that it
 * moves and ends with it.
 */
#include "dialogs/DialogRating.h"

#include "app/App.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"

using namespace ax;

namespace {

constexpr Vec2 kBigStarStart{469, 214};
constexpr Vec2 kBigStarEnd{611, 116};
constexpr Vec2 kSmallStars[] = {{197, 113}, {300, 102}, {404, 97}, {508, 101}};
constexpr float kFirstSmallStarDelay = 0.8f;
constexpr float kSmallStarStep = 0.3f;
constexpr float kSmallStarStartScale = 2;
constexpr float kLightDelay = 1;
constexpr float kLightScale = 5;
constexpr float kLightTurnSeconds = 20;
// The light's square is squashed to the screen's proportion.
constexpr Size kLightSquare{1280, 1280};
constexpr float kLightSquash = 720.f / 1280.f;
// Negative, so that the light is drawn before the dialog's children at 0 and does not cover them.
constexpr int kBehindDialogZ = -1;

constexpr LabelSpec kText{
    .size = 30, .color = Color4B::BLACK, .position = {665, 418}, .box = {230, 170}, .name = "text"};

// One round takes 4.4 seconds. Place has to put the star back at its start, since MoveTo aims at a
// fixed point and would move nothing in the second round. The scale needs no reset, as each round
// ends at 1.
RepeatForever* bigStarCycle()
{
    return RepeatForever::create(Sequence::create(
        DelayTime::create(0.4f), EaseBackOut::create(ScaleTo::create(0.4f, 1.2f)), ScaleTo::create(0.3f, 1),
        EaseBackIn::create(MoveTo::create(1, kBigStarEnd)), DelayTime::create(0.5f), ScaleTo::create(0.5f, 1.2f),
        ScaleTo::create(0.3f, 1), DelayTime::create(1), Place::create(kBigStarStart)));
}

} // namespace

DialogRating* DialogRating::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogRating(scene));
}

DialogRating::DialogRating(BaseScene* scene) : ResultDialog(scene)
{
    setName("rating");
}

bool DialogRating::create()
{
    setBackground("dialog1.png");
    ButtonSpec store = okButtonAt({571, 62});
    store.tag = 1;
    addButton(this, store, [this] { onButtonOK(); });
    ButtonSpec later = cancelButtonAt({274, 62});
    later.frames = "btnrate";
    later.name = "later";
    later.tag = 2;
    addButton(this, later, [this] { onButtonCancel(); });
    Sprite* picture = addPlaced(this, App::createSprite("bg", "rating.jpg"),
                                {.position = {18, 103}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "picture"});
    addStars(picture);
    addLabel(this, localized("app_name"), DialogMessage::kTitle);
    addLabel(this, localized("txt_rating"), kText)->setRotation(12.5f);
    // Run on the dialog, so that the call is dropped if the dialog is removed before the second is
    // over.
    runAction(Sequence::create(DelayTime::create(kLightDelay), CallFunc::create([this] { showLight(); })));
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogRating::addStars(Node* picture)
{
    addSprite(picture, atlasMisc, "star", {.position = kBigStarStart, .name = "bigstar"})->runAction(bigStarCycle());
    float delay = kFirstSmallStarDelay;
    for (const Vec2 place : kSmallStars) {
        Sprite* star = addSprite(picture, atlasMisc, "star", {.position = place, .scale = kSmallStarStartScale});
        // Hidden while it waits; then it fades in as it shrinks from double size and turns once.
        star->setOpacity(0);
        // Added before use, so the four stars start after 1.1, 1.4, 1.7 and 2 seconds.
        delay += kSmallStarStep;
        star->runAction(
            Sequence::create(DelayTime::create(delay),
                             Spawn::create(ScaleTo::create(1, 1), FadeIn::create(1), RotateBy::create(0.8f, 360))));
    }
}

void DialogRating::showLight()
{
    auto* square = Node::create();
    square->setContentSize(kLightSquare);
    square->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    square->setPosition(getCenter());
    // The squash is on the parent, 1280 * 0.5625 = 720, and the turning on the child. If the
    // sprite had both, its flattened outline would turn with it.
    square->setScaleY(kLightSquash);
    square->setName("light");
    addChild(square, kBehindDialogZ);
    Sprite* light = addPlaced(square, App::createSprite("other", "light"),
                              {.position = {kLightSquare.width / 2, kLightSquare.height / 2}, .scale = kLightScale});
    light->setOpacity(0);
    // Two separate actions, because one that repeats forever has no end and cannot be part of a
    // Sequence.
    light->runAction(RepeatForever::create(RotateBy::create(kLightTurnSeconds, 360)));
    light->runAction(FadeIn::create(1));
}
