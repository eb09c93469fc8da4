/*
 * Plays touches, keys and custom events through a running game and checks which listeners hear
 * them and in what order. The touch listeners append a name and a phase mark to one shared string,
 * which `take` hands over and empties, so an expectation covers only what happened since the last
 * `take`. Order on the screen comes from the node tree: a higher z is in front, and among equals
 * the node added last is.
 */
#include "platform/engine/scene/EventDispatcher.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

class EventDispatcherTest : public testing::Test
{
protected:
    /// A new child whose listener claims every touch and notes its name with "+", "~", "-" or "!" for the phase.
    EventListenerTouchOneByOne* listen(Node* parent, const std::string& name, int zOrder = 0)
    {
        // The node is given no size, and its listener claims a touch without looking at the
        // position, so the point touched decides nothing in these tests.
        Node* node = Node::create();
        parent->addChild(node, zOrder, name);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            heard += name + "+";
            return true;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { heard += name + "~"; };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard += name + "-"; };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard += name + "!"; };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    EventDispatcher& dispatcher() { return *game.director().getEventDispatcher(); }
    std::string take() { return std::exchange(heard, {}); }

    // Declared before the game and therefore destroyed after it, so a callback that runs while the
    // game is torn down still has a string to append to.
    std::string heard;
    Journey game;
};

} // namespace

TEST_F(EventDispatcherTest, TouchesGoFromFrontToBackUntilSwallowed)
{
    auto* parent = listen(game.scene(), "p");
    // A child with a negative z lies behind its own parent, which is why "p" hears the touch
    // before "behind" does.
    listen(game.find("p"), "behind", -1);
    listen(game.find("p"), "child");
    listen(game.scene(), "top", 1);
    game.touchDown({5, 5});
    EXPECT_EQ(take(), "top+child+p+behind+");
    game.touchUp();
    take();

    // The touch now ends at "p", so "behind" hears nothing, and the paused "top" is passed over
    // although it is in front.
    parent->setSwallowTouches(true);
    game.find("top")->pause();
    game.drag({5, 5}, {50, 5}, Journey::kFrame);
    EXPECT_EQ(take(), "child+p+child~p~child-p-");

    // A listener that does not claim the touch does not swallow it either: "behind" is reached
    // again although swallowing is still switched on for "p".
    parent->onTouchBegan = [](Touch*, Event*) { return false; };
    game.click(Vec2(5, 5));
    EXPECT_EQ(take(), "child+behind+child-behind-");
}

TEST_F(EventDispatcherTest, CallbackMayRemoveItselfAndOthersAndAddListeners)
{
    listen(game.scene(), "last");
    listen(game.scene(), "doomed");
    auto* first = listen(game.scene(), "first");
    // Changes the listeners while they are being called. The node taken out here is still read for
    // its name two steps later, so listener and target have to outlive their removal until the
    // callback returns.
    first->onTouchBegan = [this, first](Touch*, Event* event) {
        dispatcher().removeEventListener(first);
        event->getCurrentTarget()->removeFromParent();
        game.find("doomed")->removeFromParent();
        listen(game.scene(), "new");
        heard += event->getCurrentTarget()->getName() + " ";
        return true;
    };
    game.step();
    game.click(Vec2(5, 5));
    // "doomed" is gone before its turn, "new" came too late for this touch, and "first" hears no
    // end although it claimed the touch.
    EXPECT_EQ(take(), "first last+last-");
    game.click(Vec2(5, 5));
    EXPECT_EQ(take(), "new+last+new-last-");
}

TEST_F(EventDispatcherTest, SwitchingOffCancelsTheTouchAndDropsEvents)
{
    listen(game.scene(), "a");
    game.touchDown({5, 5});
    // The held touch is cancelled at once; the release and the click that follow are dropped, not
    // kept for later.
    dispatcher().setEnabled(false);
    game.touchUp();
    game.click(Vec2(5, 5));
    EXPECT_EQ(take(), "a+a!");
}

TEST_F(EventDispatcherTest, CancellingWithinANodeLeavesTheTouchToTheOthers)
{
    listen(game.scene(), "outside");
    listen(game.scene(), "panel");
    listen(game.find("panel"), "button", 1);
    game.touchDown({5, 5});
    EXPECT_EQ(take(), "button+panel+outside+");
    // Covers the panel itself and what lies below it. "outside" keeps its claim on the same touch
    // and still hears the end.
    dispatcher().cancelTouchWithin(*game.find("panel"));
    EXPECT_EQ(take(), "button!panel!");
    game.touchUp();
    EXPECT_EQ(take(), "outside-");
    dispatcher().cancelTouchWithin(*game.find("panel"));
    EXPECT_EQ(take(), "");
}

TEST_F(EventDispatcherTest, EarlyFixedListenerKeepsKeysFromTheScene)
{
    auto* scene = EventListenerKeyboard::create();
    scene->onKeyPressed = [this](Journey::Key key, Event*) { heard += std::to_string(int(key)) + " "; };
    dispatcher().addEventListenerWithSceneGraphPriority(scene, game.scene());
    game.type("w a");
    EXPECT_EQ(take(), "146 59 124 ");

    auto* editor = EventListenerKeyboard::create();
    // Stopping the key press does not stop the text that comes with it: the editor still gets "w",
    // while the scene's listener adds no number.
    editor->onKeyPressed = [](Journey::Key, Event* event) { event->stopPropagation(); };
    editor->onText = [this](EventText* event) { heard += event->getText() + "|"; };
    dispatcher().addEventListenerWithFixedPriority(editor, -1);
    game.type("w麻");
    EXPECT_EQ(take(), "w|麻|");
}

TEST_F(EventDispatcherTest, CustomEventsReachOnlyTheirNameAndMayNest)
{
    const auto on = [this](std::string_view name, EventListenerCustom::Callback callback) {
        dispatcher().addEventListenerWithSceneGraphPriority(EventListenerCustom::create(name, std::move(callback)),
                                                            game.scene());
    };
    // Dispatches while "outer" is still being dispatched. The pointer is passed on as it is, and
    // the string it points to lives on the test's stack, which suffices because both callbacks
    // have run before the outer call returns.
    on("outer", [this](EventCustom* event) { dispatcher().dispatchCustomEvent("inner", event->getUserData()); });
    on("inner", [this](EventCustom* event) { heard += *static_cast<std::string*>(event->getUserData()); });
    std::string record = "record";
    dispatcher().dispatchCustomEvent("outer", &record);
    EXPECT_EQ(take(), "record");
}
