/*
 * Runs timed actions on bare nodes by stepping the clock by hand, then checks where a node stands,
 * how it is scaled or what trace has gathered. A Block watches counter through its address, so a
 * test holds or releases a running sequence by writing to that one number.
 */
#include "engine_ext/actions/Block.h"
#include "engine_ext/actions/CallFuncND.h"
#include "engine_ext/actions/DelayRandomTime.h"
#include "engine_ext/actions/MySequence.h"
#include "engine_ext/actions/RotateMove.h"
#include "engine_ext/actions/Scaling.h"
#include "engine_ext/actions/Vibrate.h"
#include "platform/engine/actions/Actions.h"
#include "support/journey/ActionStage.h"
#include "support/journey/Journey.h"

#include <set>

using namespace ax;

namespace {

class ExtraActionsTest : public ActionStage
{
protected:
    Node* node = newNode();
    int counter = 0;
};

TEST_F(ExtraActionsTest, TilesThatWaitOnACounterHopOneAtATime)
{
    constexpr int kTiles = 4;
    const auto passOn = [&](Node* tile, void* data) {
        trace += std::to_string(tile->getTag());
        *static_cast<int*>(data) = (tile->getTag() + 1) % kTiles;
    };
    std::vector<Node*> tiles;
    for (int index = 0; index < kTiles; ++index) {
        Node* tile = tiles.emplace_back(newNode());
        tile->setTag(index);
        tile->runAction(RepeatForever::create(
            MySequence::create(Block::create(&counter, index, Block::Equal), MoveBy::create(0.05f, 0, 4),
                               MoveBy::create(0.05f, 0, -4), CallFuncND::create(passOn, &counter))));
    }

    std::set<Node*> hopped;
    // Nine hops are two full rounds and tile 0 again; the limit of 100 frames ends the loop if a
    // turn is never passed on.
    for (int frame = 0; frame < 100 && trace.size() < 9; ++frame) {
        step(Journey::kFrame);
        for (Node* tile : tiles) {
            if (tile->getY() != 0) {
                EXPECT_EQ(tile->getTag(), counter);
                hopped.insert(tile);
            }
        }
    }
    EXPECT_EQ(trace, "012301230");
    EXPECT_EQ(hopped.size(), tiles.size());
}

TEST_F(ExtraActionsTest, BlockComparesByItsMode)
{
    // The marks answer for counter at 2, 3 and 4 against 3, so mode -1, done at 2 and 3, reads
    // xx-. The unlisted mode 7 compares for equality.
    const std::pair<int, std::string> doneAtTwoThreeFour[] = {{-2, "x--"}, {-1, "xx-"}, {0, "-x-"},
                                                              {1, "-xx"},  {2, "--x"},  {7, "-x-"}};
    for (const auto& [mode, expected] : doneAtTwoThreeFour) {
        const Block* block = Block::create(&counter, 3, mode)->clone();
        for (counter = 2; counter <= 4; ++counter)
            trace += block->isDone() ? 'x' : '-';
        EXPECT_EQ(takeTrace(), expected) << mode;
    }
    EXPECT_EQ(Block::create(nullptr, 0, 0), nullptr);
}

TEST_F(ExtraActionsTest, OnlyMySequenceWaitsAndItGivesEachStepTheWholeFrame)
{
    // A plain Sequence runs past the unmet Block and notes its s regardless.
    node->runAction(Sequence::create(Block::create(&counter, 2, Block::Equal), note('s')));
    node->runAction(MySequence::create(Block::create(&counter, 2, Block::Equal), Scaling::create(0.5f),
                                       DelayTime::create(0.4f), MoveBy::create(1, 100, 0)));
    step(0.5f, 10);
    EXPECT_EQ(trace, "s");
    EXPECT_EQ(node->getScaleY(), 1);

    counter = 2;
    // The delay uses up 0.4 of this step, yet MoveBy still gets the full 0.5 seconds and covers 50
    // of its 100; with only the remaining 0.1 it would cover 10.
    step(0.5f);
    EXPECT_EQ(node->getScaleY(), 0.5f);
    EXPECT_EQ(node->getX(), 50);
    EXPECT_EQ(MySequence::create(), nullptr);
}

TEST_F(ExtraActionsTest, ACloneOfMySequenceSharesItsSteps)
{
    DelayTime* delay = DelayTime::create(1);
    // The clone runs the very delay object given to the first sequence, so the two cannot keep
    // separate progress.
    node->runAction(MySequence::create(delay)->clone());
    EXPECT_EQ(delay->getTarget(), node);
}

TEST_F(ExtraActionsTest, VibrateJoltsAboutHomeAtAFractionOfItsDuration)
{
    node->setPosition(100, 100);
    // The jolts span 10, so 5 to either side, and each lasts 0.1 of the 2 seconds, which makes
    // about ten places.
    node->runAction(Vibrate::create(2, 10, 0, 0.1f));
    std::set<float> places;
    for (int frame = 0; frame < 120; ++frame) {
        step(Journey::kFrame);
        EXPECT_NEAR(node->getX(), 100, 5);
        EXPECT_EQ(node->getY(), 100);
        places.insert(node->getX());
    }
    EXPECT_NEAR(places.size(), 10, 1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(ExtraActionsTest, RotateMoveCirclesItsStartAndReturnsThere)
{
    const Vec2 radius(30, 10);
    // The last number is in degrees: 450 counts as 90 and runs a quarter turn ahead of the first
    // row, while -90 runs a quarter behind.
    const std::pair<RefPtr<Action>, Vec2> afterAQuarter[] = {
        {RotateMove::create(2, radius), {100, 90}},
        {RotateMove::create(2, radius)->reverse(), {100, 110}},
        {RotateMove::create(2, radius, false, 450), {70, 100}},
        {RotateMove::create(2, radius, false, -90), {130, 100}},
    };
    node->setPosition(100, 100);
    for (const auto& [action, place] : afterAQuarter) {
        node->runAction(action);
        step(0.5f);
        EXPECT_LT(node->getPosition().distance(place), 0.01);
        step(1.5f);
        // The next action circles wherever this one leaves the node, so the return must be exact.
        EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    }
}

TEST_F(ExtraActionsTest, EachCloneOfARandomDelayDrawsItsOwnLength)
{
    const DelayRandomTime* delay = DelayRandomTime::create(0.1f, 0.5f);
    std::set<float> lengths;
    for (int clone = 0; clone < 500; ++clone)
        lengths.insert(delay->clone()->getDuration());
    // Each band is an eighth of the range from 0.1 to 0.5, so 500 even draws will practically
    // never miss one.
    EXPECT_NEAR(*lengths.begin(), 0.125, 0.025);
    EXPECT_NEAR(*lengths.rbegin(), 0.475, 0.025);
}

} // namespace
