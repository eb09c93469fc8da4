/*
 * Steps the director through frames and checks the order in which things happen. A `NotingScene`
 * writes each step of its life into the diary of the fixture, and callbacks made by `noting` write
 * there too, so one list shows how they interleave. `takeDiary` empties the list, so each check
 * sees what came since the one before. Time passes when a test steps, advances or waits, which
 * makes counts of ticks and colours in mid-fade predictable.
 */
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scheduler.h"
#include "platform/engine/scene/StatsOverlay.h"
#include "platform/engine/scene/TransitionFade.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

using namespace ax;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// A scene of one colour that notes the steps of its life.
class NotingScene : public Scene
{
public:
    NotingScene(std::string_view name, Color4B color, Diary& diary) : diary_(diary)
    {
        setName(name);
        setBackgroundColor(color, 0);
    }

    void onEnter() override
    {
        // The base class acts first in this and the next three methods, so a note means that the
        // step is done.
        Scene::onEnter();
        note("enters");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExitTransitionDidStart() override
    {
        Scene::onExitTransitionDidStart();
        note("leaves");
    }
    void onExit() override
    {
        Scene::onExit();
        note("left");
    }
    void onCleanup() override { note("cleaned"); }
    void update(float) override { note("updates"); }

private:
    void note(const std::string& step) { diary_.push_back(getName() + " " + step); }

    Diary& diary_;
};

class DirectorTest : public testing::Test
{
protected:
    Scene* scene(std::string_view name, Color4B color = Color4B::RED)
    {
        return autoreleased(new NotingScene(name, color, diary));
    }
    auto noting(const std::string& text)
    {
        // Taking any arguments lets the same function serve as a timer callback, which gets a
        // float, and as a plain function. The text is captured by value, since the parameter is
        // gone when the callback runs.
        return [this, text](auto...) { diary.push_back(text); };
    }
    Diary takeDiary() { return std::exchange(diary, {}); }

    // Declared before `game` so that it is destroyed after it: scenes that are taken down with the
    // game can still write here.
    Diary diary;
    Journey game;
};

} // namespace

TEST_F(DirectorTest, FrameRunsUpdatesThenTimersThenHandedOverFunctions)
{
    game.show(scene("a"));
    takeDiary();
    Scheduler* scheduler = game.director().getScheduler();
    scheduler->runOnAxmolThread([&] {
        diary.push_back("function");
        // Handed over from within a handed-over function, so it has to wait for the next frame.
        // Run in the same one, a function that kept handing itself over would hold the frame up
        // for good.
        scheduler->runOnAxmolThread(noting("next function"));
    });
    game.scene()->scheduleOnce(noting("timer"), 0, "timer");
    // Asked for last and yet run first: the kind of callback decides the order, not the time of
    // asking.
    game.scene()->scheduleUpdate();
    EXPECT_THAT(diary, IsEmpty());

    game.step();
    EXPECT_THAT(takeDiary(), ElementsAre("a updates", "timer", "function"));
    game.step();
    EXPECT_THAT(takeDiary(), ElementsAre("a updates", "next function"));
}

TEST_F(DirectorTest, TimersKeepTheirPaceAndAOneShotMayRescheduleItself)
{
    int ticks = 0;
    int steps = 0;
    game.scene()->schedule([&](float) { ++ticks; }, 0.04f, "tick");
    Node::TimerCallback step = [&](float) {
        // The callback schedules itself under the key it is running for, so the finished entry
        // must not block or remove the new one.
        if (++steps < 3)
            game.scene()->scheduleOnce(step, 0.5f, "step");
    };
    game.scene()->scheduleOnce(step, 0.5f, "step");

    game.advance(1);
    // One second holds 25 intervals of 0.04. The time by which a tick comes late has to be carried
    // over: at 60 frames a second, ticks rounded up to three frames would come to 20.
    EXPECT_EQ(ticks, 25);
    // Due after 0.5 and 1 second. The third comes at 1.5, within the next advance.
    EXPECT_EQ(steps, 2);
    game.scene()->unschedule("tick");
    game.advance(2);
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(game.scene()->isScheduled("step"));
}

TEST_F(DirectorTest, TimerSurvivesReparentingAndMayRemoveItsOwnNode)
{
    const RefPtr<Node> holder = Node::create();
    Node* node = game.add(Node::create());
    node->schedule(
        [&, node](float) {
            // Takes away the node's last owner and its timer in the middle of the callback. The
            // name is still read afterwards, so node and callback have to live until it returns.
            node->removeFromParent();
            diary.push_back(node->getName());
        },
        0.1f, "once");
    node->setName("still here");

    // The holder is not in the scene yet, so the move pauses the timer without cancelling it.
    holder->addChild(node);
    game.advance(1);
    EXPECT_THAT(diary, IsEmpty()) << "paused outside the scene";
    game.add(holder.get());
    game.advance(1);
    // One entry, although an interval of 0.1 would fit ten times into the second: the removal has
    // ended the timer.
    EXPECT_THAT(diary, ElementsAre("still here"));
}

TEST_F(DirectorTest, FadeGoesThroughItsColourWithInputOffAndTheNotificationNodeRunning)
{
    game.show(scene("old"));
    EXPECT_THAT(takeDiary(), ElementsAre("old enters", "old entered"));
    int overlayTicks = 0;
    Node* overlay = Node::create();
    // An interval of 0 ticks once in each frame.
    overlay->schedule([&](float) { ++overlayTicks; }, 0, "tick");
    game.director().setNotificationNode(overlay);
    EventDispatcher* dispatcher = game.director().getEventDispatcher();

    game.show(TransitionFade::create(1, scene("new", Color4B::GREEN), Color3B::BLUE));
    EXPECT_THAT(takeDiary(), ElementsAre("old leaves", "new enters"));
    EXPECT_FALSE(dispatcher->isEnabled());
    game.advance(0.25f);
    // The first half second fades from red to blue, so a quarter of a second in, the two are mixed
    // evenly. At 0.75 the same holds for blue and green.
    EXPECT_PRED2(looksLike, game.pixel({9, 9}), Color4B(128, 0, 127, 255));
    game.advance(0.5f);
    EXPECT_PRED2(looksLike, game.pixel({9, 9}), Color4B(0, 128, 127, 255));

    game.advance(0.5f);
    // The old scene is cleaned up only after the new one has fully entered.
    EXPECT_THAT(takeDiary(), ElementsAre("old left", "new entered", "old cleaned"));
    EXPECT_EQ(game.scene()->getName(), "new");
    EXPECT_TRUE(dispatcher->isEnabled());
    EXPECT_EQ(game.pixel({9, 9}), Color4B::GREEN);

    const int ticksWhenReplaced = overlayTicks;
    // The three advances make 1.25 seconds, 75 frames at 60 a second, so the node kept ticking
    // during the fade.
    EXPECT_GE(ticksWhenReplaced, 75);
    game.director().setNotificationNode(Node::create());
    game.step(3);
    EXPECT_EQ(overlayTicks, ticksWhenReplaced);
}

TEST_F(DirectorTest, SwitchAskedForDuringAFadeWaitsForIt)
{
    game.show(TransitionFade::create(1, scene("first")));
    // Asked for before the fade has moved on. The diary shows that "first" still enters fully
    // before it leaves for "second".
    game.director().replaceScene(scene("second"));
    game.waitFor("second");
    EXPECT_THAT(takeDiary(), ElementsAre("first enters", "first entered", "first leaves", "first left", "first cleaned",
                                         "second enters", "second entered"));
}

TEST_F(DirectorTest, TasksRunInOrderOffTheMainThreadAndCompleteOnIt)
{
    const auto mainThread = std::this_thread::get_id();
    // Written by the tasks without a lock, which relies on their running one after another. It is
    // read once all three completions have come.
    std::string done;
    for (const char name : {'a', 'b', 'c'}) {
        AsyncTaskPool::getInstance()->enqueue(
            [&, name] {
                EXPECT_NE(std::this_thread::get_id(), mainThread);
                done += name;
            },
            [&, name] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                diary.push_back({name});
            });
    }
    // Also keeps the locals alive that the tasks capture by reference.
    game.awaitUntil([&] { return diary.size() == 3; });
    EXPECT_EQ(done, "abc");
    EXPECT_THAT(diary, ElementsAre("a", "b", "c"));
}

TEST_F(DirectorTest, StatisticsShowTheFrameRateInTheCornerUntilSwitchedOff)
{
    game.show(scene("a"));
    game.setFrameRate(30);
    game.director().setDisplayStats(true);
    game.advance(1);
    ASSERT_THAT(game.director().getStats(), testing::NotNull());
    // One frame at 30 a second takes 1000 / 30 = 33.3 ms.
    EXPECT_THAT(game.director().getStats()->text(), testing::StartsWith("30.0 fps  33.3 ms"));
    // A journey draws only for its pictures; the calls of a drawn frame show in the figures that follow.
    game.capture();
    game.advance(0.5f);
    EXPECT_THAT(game.director().getStats()->text(), testing::Not(testing::HasSubstr(" 0 draws")));
    const auto isRed = [](Color4B color) { return color == Color4B::RED; };
    const RefPtr<Image> shown = game.screenshot("statistics");
    int covered = 0;
    // Samples 96 points along one line through the text. Those that are not the red of the scene
    // belong to the overlay.
    for (float x = 8; x < 200; x += 2)
        covered += isRed(game.pixel(*shown, {x, 14})) ? 0 : 1;
    EXPECT_GT(covered, 10);

    game.director().setDisplayStats(false);
    EXPECT_THAT(game.director().getStats(), testing::IsNull());
    // Needs a new picture, as the earlier one still shows the figures.
    const RefPtr<Image> plain = game.capture();
    for (float x = 8; x < 200; x += 2)
        ASSERT_TRUE(isRed(game.pixel(*plain, {x, 14}))) << x;
}
