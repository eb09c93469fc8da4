/*
 * Builds small node trees below one root and checks their order, searches, geometry, cascading
 * colours, saved state and the rules for adding and removing. Most expectations compare a list of
 * children as one string of joined names, which fixes membership and order together. Only the exit
 * callback test sets a scene running; the others work on a tree that was never entered.
 */
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/NodeState.h"
#include "support/files/LogCapture.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

using namespace ax;
using testing::ElementsAre;

namespace {

Node* addNamed(Node* parent, std::string_view name, int zOrder = 0)
{
    Node* child = Node::create();
    parent->addChild(child, zOrder, name);
    return child;
}

// A node without a name adds nothing to the string, so where nameless nodes take part a count has
// to be checked as well.
std::string namesOf(const Vector<Node*>& nodes)
{
    std::string names;
    for (const Node* node : nodes)
        names += node->getName();
    return names;
}

// Turned and skewed points are worked out in floats and seldom land exactly on the whole number,
// hence the small distance allowed.
MATCHER_P2(IsAt, x, y, "")
{
    return arg.distance(Vec2(x, y)) < 0.01f;
}

class NodeTest : public testing::Test
{
protected:
    // The director is one object for the whole process, so a scene left running in it would carry
    // over into the next test.
    ~NodeTest() override { Director::getInstance()->shutDown(); }

    Node* root = Node::create();
};

} // namespace

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival)
{
    Node* a = addNamed(root, "a", 1);
    addNamed(root, "b", -1);
    Node* c = addNamed(root, "c", 1);
    addNamed(root, "d");
    EXPECT_EQ(namesOf(root->getChildren()), "bdac");

    // A new z counts as a new arrival among the nodes of that z. "d" was at 0 already, then "c"
    // and "a" join in the order of these two calls, which gives "bdca" and not "bdac".
    c->setLocalZOrder(0);
    a->setLocalZOrder(0);
    EXPECT_EQ(namesOf(root->getChildren()), "bdca");
}

TEST_F(NodeTest, SearchesGoDepthFirstAndListsLevelByLevel)
{
    Node* b = addNamed(root, "B");
    Node* c = addNamed(root, "C");
    Node* d = addNamed(b, "D");
    c->setTag(7);
    d->setTag(7);
    // Nameless, so the joined string could not show it; the count of three does show that
    // protected children are left out.
    root->addProtectedChild(Node::create());

    EXPECT_EQ(namesOf(root->getAllChildren(true)), "BCD");
    EXPECT_EQ(root->getDescendantCount(), 3);
    EXPECT_EQ(root->getChildByTag(7), c);
    // Both "C" and "D" carry tag 7. Going depth first, the search enters "B" and finds "D" before
    // it comes to "C", although "C" is nearer to the root.
    EXPECT_EQ(root->getChildByTag(7, true), d);
    EXPECT_EQ(root->getChildByName("D"), nullptr);
    EXPECT_EQ(root->getChildByName("D", true), d);

    d->setName("");
    // An empty name matches nothing, not even a node whose name is empty.
    EXPECT_EQ(root->getChildByName("", true), nullptr);
    // Without a name the hash is the node's serial number, and "D" was created directly after "C".
    EXPECT_EQ(d->getNameHash(), c->getSerial() + 1);
}

TEST_F(NodeTest, TransformsTurnClockwiseRoundTheAnchor)
{
    root->setPosition(100, 200);
    root->setScale(2);
    Node* node = addNamed(root, "node");
    node->setContentSize(40, 20);
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(50, 0);
    // The node's middle lies at 100 + 2 * 50 = 200 in the world, and half its width is 20 * 2 =
    // 40, so its right edge is at 240.
    EXPECT_TRUE(node->hitTest({240, 200})) << "the right edge counts";
    EXPECT_FALSE(node->hitTest({241, 200}));

    node->setRotation(90);
    // The middle of the right edge is 20 from the anchor, 40 after scaling. A quarter turn
    // clockwise puts it straight below the anchor, at 200 - 40 = 160.
    EXPECT_THAT(node->convertToWorldSpace({40, 10}), IsAt(200, 160));
    EXPECT_THAT(node->convertToNodeSpace({200, 160}), IsAt(40, 10));
    // Left and top ignore the rotation: 50 - 20 = 30 and 0 + 10 = 10, in the parent's space.
    EXPECT_THAT(Vec2(node->getLeft(), node->getTop()), IsAt(30, 10));

    node->setRotation(0);
    node->setSkewX(45);
    // The point is 10 above the anchor, so a skew of 45 degrees moves it 10 to the right. Doubled
    // by the root's scale, that is 20 each way from (200, 200).
    EXPECT_THAT(node->convertToWorldSpace({20, 20}), IsAt(220, 220));

    // A scale of zero leaves no way back from world to node space, so even the point at the anchor
    // itself must miss.
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({200, 200}));
}

TEST_F(NodeTest, WorldBoxesStayPositiveAndLeaveOutHiddenChildren)
{
    Node* mirrored = addNamed(root, "mirrored");
    mirrored->setContentSize(10, 5);
    mirrored->setPosition(100, 0);
    mirrored->setScaleX(-2);
    // Scaled by -2, the width of 10 reaches from 100 down to 80. The box starts at the smaller
    // edge with a positive width; passing false leaves the scale out.
    EXPECT_EQ(mirrored->getBoundingRect(true), Rect(80, 0, 20, 5));
    EXPECT_EQ(mirrored->getBoundingRect(false), Rect(100, 0, 10, 5));

    Node* far = addNamed(root, "far");
    far->setContentSize(10, 10);
    far->setPosition(200, 50);
    // The union runs from 80 to 210 across and from 0 to 60 upwards. The root has no size of its
    // own and does not pull the box to the origin.
    EXPECT_EQ(utils::getCascadeBoundingBox(root), Rect(80, 0, 130, 60));
    far->setVisible(false);
    EXPECT_EQ(utils::getCascadeBoundingBox(root), Rect(80, 0, 20, 5));
}

TEST_F(NodeTest, NormalizedPositionFollowsTheParentAndKeepsOnlyTheLastPendingMove)
{
    root->setContentSize(200, 100);
    Node* node = Node::create();
    // Without a parent there is no size to take a share of, so the position waits. The second move
    // replaces the first: 0.5 * 200 + 10 = 110 and 100 - 20 = 80.
    node->setPositionNormalized({0.5f, 1});
    node->moveBy(1, 1);
    node->moveBy(10, -20);
    root->addChild(node);
    EXPECT_EQ(node->getPosition(), Vec2(110, 80));

    node->moveBy(5, 0);
    EXPECT_EQ(node->getPosition(), Vec2(115, 80));
    // A new parent size works the position out afresh from the share alone, 0.5 * 400 = 200, and
    // the moves made before are lost.
    root->setContentSize(400, 100);
    EXPECT_EQ(node->getPosition(), Vec2(200, 100));

    // An explicit position ends the following, so the resize after it changes nothing.
    node->setPosition(1, 2);
    root->setContentSize(10, 10);
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
}

TEST_F(NodeTest, ColourAndOpacityCascadeExceptThroughALayer)
{
    root->setColor({255, 128, 0});
    Node* child = addNamed(root, "child");
    Node* part = Node::create();
    child->addProtectedChild(part);
    Layer* layer = Layer::create();
    root->addChild(layer);
    Node* onLayer = addNamed(layer, "onLayer");
    root->setOpacity(128);
    child->setOpacity(128);

    EXPECT_EQ(part->getDisplayedColor(), Color3B(255, 128, 0));
    // The two halves multiply: 128 * 128 / 255 is 64. The layer takes its parent's opacity for
    // itself but does not hand it on, so its child stays at 255.
    EXPECT_EQ(part->getDisplayedOpacity(), 64);
    EXPECT_EQ(layer->getDisplayedOpacity(), 128);
    EXPECT_EQ(onLayer->getDisplayedOpacity(), 255);
    EXPECT_FALSE(layer->isCascadeColorEnabled());
    EXPECT_TRUE(layer->isCascadeColorEnabled(true));

    // Once its parent is away from the root, the part has only that parent's 128 left, without any
    // new call to set it.
    child->removeFromParent();
    EXPECT_EQ(part->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, GreyReachesDescendantsOnlyWithCascade)
{
    Node* grandchild = addNamed(addNamed(root, "child"), "grandchild");
    root->setGrey(true, false);
    EXPECT_FALSE(grandchild->isGrey());
    root->setGrey(true, true);
    EXPECT_TRUE(grandchild->isGrey());
    root->setGrey(false, true);
    EXPECT_FALSE(grandchild->isGrey());
    // The cascade flag travels down with the call and stays set on the descendant even when the
    // grey itself is taken off.
    EXPECT_TRUE(grandchild->isGreyCascade());
}

TEST_F(NodeTest, BackgroundIsReplacedRemovedOrLeftAlone)
{
    root->setContentSize(20, 50);
    root->setBackgroundColor(Color4B::RED, -1);
    root->setBackgroundColor(Color4B(0xFFEC002A), -1);
    EXPECT_EQ(namesOf(root->getChildren()), "__bgcolor");

    // With no width the call does nothing at all, so even a transparent colour, which otherwise
    // removes the background, leaves the old one in place.
    root->setContentSize(0, 50);
    root->setBackgroundColor(Color4B::TRANSPARENT, -1);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->setContentSize(20, 50);
    root->setBackgroundColor(Color4B::TRANSPARENT, -1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RestoreAppliesOnlyTheGroupsOfTheMask)
{
    root->setPosition(3, 4);
    root->setOpacity(9);
    root->setName(std::string(40, 'n'));
    root->setUserValue(Value(5));
    root->setProperty("kept", Value("yes"));
    // A copy, so that the mask can be changed below and the same state applied a second time.
    NodeState state = *root->saveState();

    Node* other = Node::create();
    other->restoreState(state);
    EXPECT_EQ(other->getPosition(), Vec2(3, 4));
    EXPECT_EQ(other->getOpacity(), 9);
    // Name and user data are not in the mask that a saved state starts with; they have to be asked
    // for.
    EXPECT_EQ(other->getName(), "");
    EXPECT_TRUE(other->getUserValue().isNull());

    other->setPosition(0, 0);
    // Now only these two groups apply: the position stays at zero although the state holds (3, 4).
    // The name comes back cut to 31 characters, and the user data group brings the named
    // properties along.
    state.mask = NodeState::Name | NodeState::UserData;
    other->restoreState(state);
    EXPECT_EQ(other->getPosition(), Vec2::ZERO);
    EXPECT_EQ(other->getName(), std::string(31, 'n'));
    EXPECT_EQ(other->getUserValue().asInt(), 5);
    EXPECT_EQ(other->getProperty("kept").asString(), "yes");
}

TEST_F(NodeTest, ExitCallbackIsEmptiedBeforeANormalRemoval)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Gets the scene running, so that adding a node below calls its enter callback straight away.
    Director::getInstance()->update(0);

    std::vector<std::string> calls;
    Node* node = Node::create();
    node->setOnEnterCallback([&](Node* self) {
        calls.push_back("enter");
        addNamed(self, "late");
    });
    // Asks for the removal again from within the removal. It must neither recurse nor report
    // "leaving" twice.
    node->setOnExitTransitionDidStartCallback([&](Node* self) {
        calls.push_back("leaving");
        self->removeFromParent();
    });
    node->setOnExitCallback([&](Node*) { calls.push_back("exit"); });
    scene->addChild(node);
    EXPECT_TRUE(node->getChildByName("late")->isRunning());
    node->removeFromParent();
    // Adding the node again brings no second "enter", and "exit" was never heard: a removed node
    // has lost its callbacks.
    scene->addChild(node);
    EXPECT_THAT(calls, ElementsAre("enter", "leaving"));
}

TEST_F(NodeTest, RefusesToGoInsideItselfAndSaysWhich)
{
    LogCapture log;
    root->setName("root");
    Node* child = addNamed(root, "child");
    Node* grandchild = addNamed(child, "grandchild");
    grandchild->setTag(7);
    EXPECT_EQ(grandchild->getDescription(), "<Node Tag=7 Name='grandchild'>");

    // Tries the node itself, its direct child and a deeper descendant, since a loop in the tree
    // can be closed at any depth.
    for (const auto& [inside, added] : {std::pair(child, child), {grandchild, child}, {grandchild, root}}) {
        inside->addChild(added);
        EXPECT_THAT(log.take(LogLevel::Warning),
                    ElementsAre(added->getDescription() + " cannot be added to " + inside->getDescription() +
                                ", which is itself or lies within it"));
    }
    child->addProtectedChild(root);
    EXPECT_THAT(log.take(LogLevel::Warning), testing::SizeIs(1));

    // The refused calls must leave the tree as it was, with no parent set and no child moved out
    // of its old place.
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(namesOf(root->getChildren()), "child");
    EXPECT_EQ(namesOf(child->getChildren()), "grandchild");
    EXPECT_THAT(grandchild->getChildren(), testing::IsEmpty());
}

TEST(ColorTest, PackedColoursHaveAlphaOnTop)
{
    // From the top byte down: FF is alpha, EC is 236 red, 00 green and 2A is 42 blue. A colour
    // without alpha becomes opaque when converted.
    EXPECT_EQ(Color4B(0xFFEC002A), Color4B(236, 0, 42, 255));
    EXPECT_EQ(Color4F(0x80FF0000), Color4F(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(Color3B(0x102030).toColor4B(), Color4B(16, 32, 48, 255));
}
