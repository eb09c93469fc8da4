/*
 * Pins down the order in which the action manager steps nodes and their actions, and what happens
 * when actions start, stop or remove others in the middle of a step. Actions write letters into a
 * shared trace, so the text of a frame shows who ran and in which order.
 */
#include "platform/engine/actions/Actions.h"
#include "support/journey/ActionStage.h"

using namespace ax;

namespace {

class ActionManagerTest : public ActionStage
{
protected:
    /// An action that notes the letter in each of its frames.
    Action* noting(char letter, float seconds = 100, int tag = Action::INVALID_TAG)
    {
        Action* action = ActionFloat::create(seconds, 0, 1, [this, letter](float) { trace += letter; });
        action->setTag(tag);
        return action;
    }

    // Moves time on by one second and hands over the letters of that frame alone.
    std::string frame()
    {
        step(1);
        return takeTrace();
    }

    Node* a = newNode();
    Node* b = newNode();
    Node* c = newNode();
};

TEST_F(ActionManagerTest, StepsNodesInTheOrderTheyCameToHaveActions)
{
    // A node's place comes from its first action, so b leads and its later action runs right after
    // it: "BbAC". The short one ends after one frame, the other after two. By then b has no
    // actions left and loses its place, so a new one puts it last: "ACB".
    b->runAction(noting('B', 2));
    a->runAction(noting('A'));
    c->runAction(noting('C'));
    b->runAction(noting('b', 1));
    EXPECT_EQ(frame(), "BbAC");
    EXPECT_EQ(frame(), "BAC");

    b->runAction(noting('B'));
    EXPECT_EQ(frame(), "ACB");
}

TEST_F(ActionManagerTest, AStepMayStartAndStopOtherNodes)
{
    // a is stepped first. b's action is stopped before its turn, and c, started in mid-step, still
    // gets its turn in the same frame.
    a->runAction(CallFunc::create([&] {
        b->stopAllActions();
        c->runAction(noting('C'));
    }));
    b->runAction(noting('B'));
    EXPECT_EQ(frame(), "C");
    EXPECT_EQ(manager.getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, AStepMayRemoveItselfAndItsNeighboursWithoutSkippingAnother)
{
    a->runAction(noting('1', 100, 7));
    // Removes its predecessor, itself and the last action while running. It reads its captured
    // word after that, so the action must stay alive until the callback returns; 40 characters are
    // too many for a string's inner buffer, so the text is on the heap.
    a->runAction(ActionFloat::create(100, 0, 1, [&, word = std::string(40, 'x')](float) {
         a->stopAllActionsByTag(7);
         trace += word.front();
     }))->setTag(7);
    a->runAction(noting('3'));
    a->runAction(noting('4', 100, 7));
    // The first had its turn before the removal, the fourth did not, and the third must not be
    // skipped.
    EXPECT_EQ(frame(), "1x3");
    EXPECT_EQ(frame(), "3");
}

TEST_F(ActionManagerTest, FindsAndRemovesByTagAndFlags)
{
    const Action* first = a->runAction(noting('1', 100, 5));
    a->runAction(noting('2', 100, 5));
    a->runAction(noting('3'))->setFlags(0b110);
    EXPECT_EQ(a->getActionByTag(5), first);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTargetByTag(a, 5), 2u);
    EXPECT_EQ(b->getActionByTag(5), nullptr);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(nullptr), 0u);

    // Takes away just the first of the two actions with tag 5.
    a->stopActionByTag(5);
    // One shared bit is enough to match. 0b001 has none in common with 0b110, so nothing goes;
    // 0b011 shares the middle bit and removes the third action.
    manager.removeActionsByFlags(0b001, a);
    EXPECT_EQ(frame(), "23");
    manager.removeActionsByFlags(0b011, a);
    EXPECT_EQ(frame(), "2");
}

TEST_F(ActionManagerTest, ResumingAllAlsoResumesWhatWasPausedBefore)
{
    a->runAction(noting('A'));
    b->runAction(noting('B'));
    manager.pauseTarget(a);
    EXPECT_EQ(frame(), "B");

    const Vector<Node*> paused = manager.pauseAllRunningActions();
    EXPECT_EQ(frame(), "");
    // The list includes a, which had been paused on its own before, so a runs again too.
    manager.resumeTargets(paused);
    EXPECT_EQ(frame(), "AB");
}

TEST_F(ActionManagerTest, LetsGoOfANodeThatNobodyElseHolds)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->runAction(noting('P'));
    child->runAction(noting('C'));
    // No one keeps the parent, and the child is kept by its parent alone. Running actions must not
    // keep them alive.
    step(1, 2);
    EXPECT_EQ(manager.getNumberOfRunningActions(), 0u);
}

} // namespace
