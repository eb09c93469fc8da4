/*
 * Runs tweens, sequences, loops and eases on a node and checks where it stands after known amounts
 * of time. A test gives the node an action, moves the clock with step(seconds, times), then
 * compares the node's properties or the letters that note() steps have left in trace. Step lengths
 * are chosen to end inside, on or well past the borders between actions, since time left over from
 * one action has to flow into the next.
 */
#include "platform/engine/actions/Actions.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "support/journey/ActionStage.h"
#include "support/journey/Journey.h"

#include <climits>

using namespace ax;

namespace {

constexpr float kFrame = Journey::kFrame;

class ActionsTest : public ActionStage
{
protected:
    Node* node = newNode();
};

TEST_F(ActionsTest, TweensStartFromThePresentValuesAndEndExactly)
{
    node->setPosition(0.1f, 10);
    node->setScale(2, -1);
    node->setRotation(10);
    node->setOpacity(100);
    // Halfway, y from 10 to 30 stands at 20, the mirrored scale from -1 to -3 at -2, rotation at
    // 10 + 45 = 55, and red from 255 to 55 at 155.
    const Spawn* all = Spawn::create(MoveTo::create(1, 700.3f, 30), ScaleBy::create(1, 3), RotateBy::create(1, 90),
                                     FadeOut::create(1), TintTo::create(1, {55, 255, 155}));
    node->runAction(all->clone());

    step(kFrame, 30);
    EXPECT_NEAR(node->getY(), 20, 0.01);
    EXPECT_NEAR(node->getScaleY(), -2, 0.01);
    EXPECT_NEAR(node->getRotation(), 55, 0.01);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->getColor(), Color3B(155, 255, 205));

    step(kFrame, 30);
    // No tolerance here: the last step has to land on the target itself, not on a sum of rounded
    // differences.
    EXPECT_EQ(node->getPosition(), Vec2(700.3f, 30));
    EXPECT_EQ(node->getScaleX(), 6);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RotateToTakesTheShorterWay)
{
    // The third number is the angle after half the time. From 350 to 10 the short way is 20
    // degrees forward, so the node stands at 360 then and does not turn back through 180.
    for (const auto& [from, to, halfWay] : {std::array<float, 3>{0, 180, 90}, {180, 0, 90}, {350, 10, 360}}) {
        node->setRotation(from);
        node->runAction(RotateTo::create(1, to));
        step(0.5f);
        EXPECT_EQ(node->getRotation(), halfWay);
        node->stopAllActions();
    }
}

TEST_F(ActionsTest, MovesAddUp)
{
    node->runAction(MoveBy::create(1, 100, 0));
    node->runAction(MoveBy::create(0.5f, 0, 40));
    step(0.25f, 4);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(ActionsTest, ASequenceRunsEveryStepOnceWhateverTheFrameLength)
{
    // The steps last 1 + 3 * 0.1 + 0.7 = 2 seconds, which one frame has to cover as well as two
    // hundred.
    for (const int frames : {1, 3, 200}) {
        node->setPosition(Vec2::ZERO);
        // The null and the empty sequence must be passed over without ending the chain. The
        // callback writes 'b' only if the move before it has arrived at exactly 10.
        node->runAction(Sequence::create(
            note('a'), MoveBy::create(1, 10, 0), nullptr,
            [&](Node* target) { trace += target->getX() == 10 ? 'b' : '?'; },
            Repeat::create(Sequence::create(MoveBy::create(0.1f, 0, 1), note('r')), 3),
            Spawn::create(note('s'), Sequence::create(DelayTime::create(0.2f), note('t')), DelayTime::create(0.7f)),
            Sequence::create(), note('z')));
        step(2.0f / frames, frames);
        EXPECT_EQ(takeTrace(), "abrrrstz") << frames;
        EXPECT_EQ(node->getPosition(), Vec2(10, 3));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, ANodeOutlivesItsRemovalUntilTheInstantStepsBehindItHaveRun)
{
    Node* child = Node::create();
    node->addChild(child, 0, "child");
    child->runAction(Sequence::create(
        DelayTime::create(1), RemoveSelf::create(), [&](Node* target) { trace = target->getName(); },
        DelayTime::create(0.1f), note('!')));
    // The second step reaches 1.6 seconds and crosses the removal at 1. The callback behind it
    // still runs, but the next delay ends the sequence: '!' stays out although 0.6 seconds were
    // left for a wait of 0.1.
    step(0.8f, 3);
    EXPECT_EQ(trace, "child");
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(ActionsTest, ACallbackThatStopsItsLoopHasTheLastWord)
{
    const auto round = [&] {
        return Sequence::create(Place::create({1, 1}), DelayTime::create(1), [&] {
            node->stopAllActions();
            node->setPosition(5, 5);
        });
    };
    for (Action* loop : Vector<Action*>{RepeatForever::create(round()), Repeat::create(round(), 9)}) {
        node->runAction(loop);
        // The first round ends within the second step, with 0.4 seconds to spare. A loop that
        // spent them on another round would run Place again and leave the node at (1, 1).
        step(0.7f, 3);
        EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    }
}

TEST_F(ActionsTest, LoopsKeepTheirRhythm)
{
    // A beat of 0.11 seconds is 6.6 frames. If each round dropped the rest of its last frame, 600
    // frames would hold only 85 beats; carried over, 10 seconds hold 90, and 181 at double speed.
    const auto beat = [&](char letter) { return Sequence::create(DelayTime::create(0.11f), note(letter)); };
    node->runAction(RepeatForever::create(beat('f')));
    Speed* endless = Speed::create(Repeat::create(beat('r'), UINT_MAX), 2);
    node->runAction(endless);
    step(kFrame, 600);
    EXPECT_EQ(std::ranges::count(trace, 'f'), 90);
    EXPECT_EQ(std::ranges::count(takeTrace(), 'r'), 181);

    endless->setSpeed(0);
    step(kFrame, 60);
    EXPECT_EQ(std::ranges::count(trace, 'r'), 0);
}

TEST_F(ActionsTest, LoopsOfInstantStepsRunOnceAFrame)
{
    // These rounds use up no time, so a loop that ran until the frame's time was spent would never
    // return.
    node->runAction(RepeatForever::create(Sequence::create(note('f'))));
    node->runAction(Repeat::create(Sequence::create(note('r')), UINT_MAX));
    node->runAction(Repeat::create(Sequence::create(note('0')), 0));
    step(kFrame, 2);
    EXPECT_EQ(trace, "frfr");
}

TEST_F(ActionsTest, EasesBendTheWayAndKeepItsEnd)
{
    // Both parts move at 100 units a second, so x is 100 times the eased progress: the quadratic
    // ease gives 0.75 * 0.75 and thus 56.25. Where an ease passes 100, the second part has to
    // follow beyond its own end and back.
    const auto move = [] { return Sequence::create(MoveBy::create(0.01f, 1, 0), MoveBy::create(0.99f, 99, 0)); };
    const std::pair<RefPtr<Action>, float> afterThreeQuarters[] = {
        {EaseSineIn::create(move()), 61.7f},
        {EaseSineOut::create(move()), 92.4f},
        {EaseBackIn::create(move()), 18.3f},
        {EaseBackOut::create(move()), 106.4f},
        {EaseBackInOut::create(move()), 110},
        {EaseExponentialIn::create(move()), 17.7f},
        {EaseExponentialOut::create(move()), 99.4f},
        {EaseCircleActionIn::create(move()), 33.9f},
        {EaseCircleActionOut::create(move()), 96.8f},
        {EaseCubicActionInOut::create(move()), 93.75f},
        {EaseQuadraticActionIn::create(move()), 56.25f},
        {EaseElasticIn::create(move(), 0.3f), 8.8f},
        {EaseElasticOut::create(move(), 0.3f), 100.55f},
    };
    for (const auto& [ease, x] : afterThreeQuarters) {
        node->setPosition(Vec2::ZERO);
        node->runAction(ease);
        step(0.75f);
        EXPECT_NEAR(node->getX(), x, 0.1);
        step(0.25f);
        EXPECT_EQ(node->getX(), 100);
    }
}

TEST_F(ActionsTest, AFadeDoesNotWrapWhenItsEaseOvershoots)
{
    node->setOpacity(0);
    // At 0.6 seconds the ease stands near 1.1, an opacity of about 280, which would wrap to 24 in
    // a byte.
    node->runAction(EaseBackOut::create(FadeIn::create(1)));
    step(0.6f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsTime)
{
    const RefPtr<Texture2D> texture = Texture2D::blank(4, 4);
    Sprite* sprite = Sprite::create();
    node->addChild(sprite);
    sprite->runAction(
        RepeatForever::create(Animate::create({SpriteFrame::createWithTexture(texture, {0, 0, 1, 1}, false),
                                               SpriteFrame::createWithTexture(texture, {0, 0, 2, 2}, false)},
                                              0.15f)));
    // The width tells the frames apart. Samples at 0.07 and 0.14 fall in the first, 0.21 and 0.28
    // in the second, and 0.35 and 0.42 in the first again, as the loop starts over at 0.3.
    for (int frame = 0; frame < 6; ++frame) {
        step(0.07f);
        trace += std::to_string(static_cast<int>(sprite->getWidth()));
    }
    EXPECT_EQ(trace, "112211");
}

} // namespace
