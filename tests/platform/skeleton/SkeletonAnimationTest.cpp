/*
 * Plays a skeleton of two bones, written as JSON text, and checks its pixels, its pose and the
 * events it reports. The fixture puts one node at (600, 400), and its listeners append words to
 * one shared list, so tests compare the order of reports as well as their number. Tests of the
 * pose mostly call update on the node for exact times, while others let the game advance it. The
 * expected numbers follow from the atlas and JSON constants, so a change to either moves them.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/render/Texture2D.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using ax::Color4B;
using spine::SkeletonAnimation;
using spine::TrackEntry;
using testing::ElementsAre;

namespace {

// The page is red above and blue below.
constexpr std::string_view kAtlas = "page 8 8\nred 1 1 6 2\nblue 1 5 6 2\n";

// A red arm of 100 points along x, with a blue hand at its end.
constexpr std::string_view kJson = R"({
  "attachments": {"red": [0, -10, 100, 20], "blue": [-15, -15, 30, 30]},
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "red"},
            {"name": "hand", "bone": "hand", "attachment": "blue", "additive": false}],
  "skins": {"glove": {"blue": "red"}},
  "animations": {
    "swing": {"duration": 1, "events": [[0, "start"], [0.5, "half"], [1, "End"]], "timelines": [
      {"target": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}]},
    "reach": {"duration": 2, "events": [], "timelines": [
      {"target": "hand", "property": "x", "keys": [[0.5, 10], [1.5, 90, 0, 0]]},
      {"target": "arm", "property": "scaleY", "keys": [[0, 3]]},
      {"target": "hand", "property": "alpha", "keys": [[0, 1], [1, 1], [1, 0.25]]},
      {"target": "arm", "property": "attachment", "keys": [[1, "blue"], [1.5, ""]]}]}}})";

// Exchanges the first occurrence only. The searched text must occur, for otherwise find gives npos
// and replace throws std::out_of_range.
std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    return std::string(text).replace(text.find(from), from.size(), to);
}

class SkeletonAnimationTest : public testing::Test
{
protected:
    SkeletonAnimationTest()
    {
        // The first 32 pixels are the upper four rows of the page; resizing fills only the added
        // 32 with blue.
        std::vector<Color4B> pixels(32, Color4B::RED);
        pixels.resize(64, Color4B::BLUE);
        texture->updateRegion(0, 0, 8, 8, {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * 4});
        node = game.add(create(kJson));
        node->setPosition(600, 400);
        // This listener belongs to the node and serves whichever animation completes, while event
        // listeners are set for a single entry.
        node->setCompleteListener([this](TrackEntry*) { heard.push_back("complete"); });
    }

    SkeletonAnimation* create(std::string_view json, std::string_view atlas = kAtlas)
    {
        return SkeletonAnimation::createWithData(json, atlas, texture);
    }

    // The listener is attached after the animation is set, so the event at time 0 is heard only
    // because it is reported by a later update.
    TrackEntry* swing(bool loop)
    {
        TrackEntry* entry = node->setAnimation(0, "swing", loop);
        node->setTrackEventListener(entry,
                                    [this](TrackEntry*, const spine::Event& event) { heard.push_back(event.name); });
        return entry;
    }

    // The indices follow the order of "slots" in the JSON.
    const spine::Skeleton::Slot& arm() const { return node->getSkeleton().getSlots()[0]; }
    const spine::Skeleton::Slot& hand() const { return node->getSkeleton().getSlots()[1]; }
    // Gives the address inside the skeleton's own data, so comparisons ask which attachment a slot
    // points to, not whether two look alike. An unknown name throws.
    const spine::RegionAttachment* attachment(const char* name) const
    {
        return &node->getSkeleton().getData().attachments.at(name);
    }

    // Declared first, so it exists before the texture is made and is destroyed after it.
    Journey game;
    ax::RefPtr<ax::Texture2D> texture = ax::Texture2D::blank(8, 8);
    SkeletonAnimation* node = nullptr;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(SkeletonAnimationTest, DrawsItsSlotsInOrderAndTurnsClockwise)
{
    EXPECT_PRED2(looksLike, game.pixel({650, 400}), Color4B::RED);
    // The hand is 30 points wide around x = 700 and so starts at 685: at 692 both parts lie, and
    // blue shows that the later slot is drawn on top.
    EXPECT_PRED2(looksLike, game.pixel({692, 400}), Color4B::BLUE);

    swing(false);
    // Half a second past the end, the animation holds its last key of 90 degrees, which points the
    // arm straight down.
    game.advance(1.5f);
    EXPECT_PRED2(looksLike, game.pixel({650, 400}), Color4B::BLACK);
    EXPECT_PRED2(looksLike, game.pixel({600, 350}), Color4B::RED);
    EXPECT_PRED2(looksLike, game.pixel({600, 300}), Color4B::BLUE);
}

TEST_F(SkeletonAnimationTest, SwingsItsArmDownThroughAQuarterTurn)
{
    // One picture of the swing: each skeleton a quarter of a second further on than the one on its left.
    node->removeFromParent();
    std::vector<ax::Vec2> hands;
    for (int step = 0; step <= 4; ++step) {
        const ax::Vec2 shoulder(100 + 250 * step, 450);
        SkeletonAnimation* swinging = game.add(create(kJson));
        swinging->setPosition(shoulder);
        swinging->setAnimation(0, "swing", false);
        swinging->update(0.25f * step);

        // Each step is a quarter of the 90 degrees: step 2 turns by 45 and puts the hand about 71
        // points right of the shoulder and 71 below it.
        const float turn = std::numbers::pi_v<float> / 8 * step;
        hands.push_back(shoulder + ax::Vec2(std::cos(turn), -std::sin(turn)) * 100);
    }
    const auto picture = game.screenshot("skeleton-swing");
    for (const ax::Vec2 point : hands)
        EXPECT_PRED2(looksLike, game.pixel(*picture, point), Color4B::BLUE) << point.x << ", " << point.y;
}

TEST_F(SkeletonAnimationTest, TakesItsParentsOpacityAndAddsLight)
{
    // The only "false" in the JSON is the hand's additive flag. At x = 292 the hand overlaps the
    // arm, so blue added to red gives magenta.
    game.add(create(replaced(kJson, "false", "true")))->setPosition(200, 200);
    EXPECT_PRED2(looksLike, game.pixel({292, 200}), Color4B(255, 0, 255, 255));

    ax::Node* parent = game.add(ax::Node::create());
    parent->addChild(node);
    // Half opacity over the black background leaves about half of the red.
    parent->setOpacity(128);
    EXPECT_PRED2(looksLike, game.pixel({650, 400}), Color4B(128, 0, 0, 255));
}

TEST_F(SkeletonAnimationTest, FollowsKeysAndCurvesAndReturnsToTheSetupPose)
{
    node->setAnimation(0, "reach", false);
    // Setting the animation poses the skeleton at once. Before its first key at 0.5 the track
    // already gives that key's value, added to the setup: 100 + 10. The hand inherits the arm's
    // scale of 3.
    EXPECT_FLOAT_EQ(hand().transform.tx, 110);
    EXPECT_FLOAT_EQ(hand().transform.d, 3);
    EXPECT_EQ(arm().attachment, attachment("red"));

    // Time 1 is halfway between the keys at 0.5 and 1.5, where the curve has covered 0.5 cubed of
    // the way: 10 + 80 / 8 = 20, on top of 100. Of the two alpha keys at time 1 the later one
    // counts, and an attachment key takes effect at exactly its own time.
    node->update(1);
    EXPECT_FLOAT_EQ(hand().transform.tx, 120) << "an eighth of the way, on a cubic curve";
    EXPECT_FLOAT_EQ(hand().alpha, 0.25f);
    EXPECT_EQ(arm().attachment, attachment("blue"));

    // Past the end the last keys hold, and the empty name at 1.5 has taken the attachment away.
    node->update(5);
    EXPECT_FLOAT_EQ(hand().transform.tx, 190);
    EXPECT_EQ(arm().attachment, nullptr);

    // The swing has no keys for the hand or for attachments, so what "reach" changed must come
    // back from the setup pose.
    swing(false);
    EXPECT_EQ(hand().transform, (ax::AffineTransform{.tx = 100}));
    EXPECT_FLOAT_EQ(hand().alpha, 1);
    EXPECT_EQ(arm().attachment, attachment("red"));
}

TEST_F(SkeletonAnimationTest, ReportsEachEventOnceAndAgainAfterRewinding)
{
    TrackEntry* entry = swing(false);
    entry->setTimeScale(0.5f);
    node->setTimeScale(0.5f);
    // Both scales multiply: 1.9 * 0.5 * 0.5 is 0.475, just short of the event at 0.5.
    node->update(1.9f);
    EXPECT_THAT(heard, ElementsAre("start"));
    // One long update still reports each event it passes, with "complete" last; the second finds
    // nothing left to report.
    node->update(100);
    node->update(100);
    EXPECT_THAT(heard, ElementsAre("start", "half", "End", "complete"));

    heard.clear();
    // From 0.25 the update adds 3 * 0.25 and lands exactly on the end at 1, so that moment counts
    // as reached. "start" lies behind the new time and stays silent.
    entry->setTrackTime(0.25f);
    node->update(3);
    EXPECT_THAT(heard, ElementsAre("half", "End", "complete"));
}

TEST_F(SkeletonAnimationTest, ALoopCompletesEachRoundAndKeepsTheTimeLeftOver)
{
    TrackEntry* entry = swing(true);
    // The round ends at 1 and the next takes over the remaining 0.25, so its "start" falls in the
    // same update.
    node->update(1.25f);
    EXPECT_THAT(heard, ElementsAre("start", "half", "End", "complete", "start"));
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, AListenerMayReplaceTheAnimationOrRemoveTheNode)
{
    // Held here because the listener replaces this entry, and the test still uses it afterwards.
    const ax::RefPtr<TrackEntry> first = swing(false);
    node->setTrackEventListener(first, [this](TrackEntry*, const spine::Event& event) {
        node->setAnimation(0, "reach", false);
        heard.push_back(event.name);
    });
    // Five seconds would pass every event of the swing, but the replacement at the first one
    // silences the rest. The new animation does not complete in this update either.
    node->update(5);
    EXPECT_THAT(heard, ElementsAre("start"));
    EXPECT_EQ(node->getCurrent()->getAnimation().name, "reach");

    // The listener clears itself and removes its node while it runs, then reads its captured word.
    // The text is long enough to lie on the heap, so a closure destroyed too early would show in
    // memory checks.
    node->setCompleteListener([this, word = std::string("a text too long to be stored in place")](TrackEntry*) {
        node->setCompleteListener({});
        node->removeFromParent();
        heard.push_back(word);
    });
    game.advance(3);
    EXPECT_EQ(heard.size(), 2u);
    first->setTrackTime(0);
    EXPECT_EQ(first->getAnimation().name, "swing") << "a held entry outlives its skeleton";
}

TEST_F(SkeletonAnimationTest, PlaysOnAfterMovingToAnotherParent)
{
    swing(false);
    // Keeps the node alive while it has no parent; the plain pointer in the fixture owns nothing.
    const ax::RefPtr<SkeletonAnimation> held = node;
    node->removeFromParent();
    // Outside the scene no time passes for the node, so not even "start" is heard, and the whole
    // swing is still ahead when it returns.
    game.advance(2);
    EXPECT_TRUE(heard.empty());
    game.add(node);
    game.advance(1.1f);
    EXPECT_THAT(heard, testing::Contains("complete"));
}

TEST_F(SkeletonAnimationTest, SkinsReplaceAttachmentsAndUnknownNamesChangeNothing)
{
    TrackEntry* entry = swing(true);
    EXPECT_TRUE(node->setSkin("glove"));
    EXPECT_EQ(hand().attachment, attachment("red"));

    // An unknown animation leaves the current entry playing and is recorded as one miss.
    EXPECT_EQ(node->setAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(node->getCurrent(), entry);
    EXPECT_EQ(game.takeMisses().size(), 1u);

    // Taking the skin off clears its name but leaves the attachment already shown, even after a
    // step.
    node->setSkin({});
    EXPECT_FALSE(node->setSkin("mitten"));
    game.step();
    EXPECT_EQ(node->getSkeleton().getSkinName(), "");
    EXPECT_EQ(hand().attachment, attachment("red"));
}

TEST_F(SkeletonAnimationTest, RefusesDamagedFiles)
{
    // Each pair spoils one detail of the good JSON, such as a bone that is its own parent, keys
    // that run backwards in time, or an event at 2 in an animation that lasts 1.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"("attachment": "red")", R"("attachment": "green")"},
        {R"("slots": [)", R"("slots": [7, )"},
        {R"("x": 100)", R"("x": 1e300)"},
        {R"("duration": 1)", R"("duration": 0)"},
        {R"("rotation")", R"("shear")"},
        {"[0, -10, 100, 20]", "[0, -10]"},
        {"[[0, 0], [1, 90]]", "[]"},
        {"[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]"},
        {"[1.5, 90, 0, 0]", "[1.5, 90, 0]"},
        {R"([1, "End"])", R"([2, "End"])"},
    };
    for (const auto& [good, bad] : faults)
        EXPECT_EQ(create(replaced(kJson, good, bad)), nullptr) << bad;
    // The length stays below the full size, so every prefix is cut off somewhere.
    for (size_t length = 0; length < kJson.size(); length += 7)
        EXPECT_EQ(create(kJson.substr(0, length)), nullptr) << length;
    // A parser that calls itself for each bracket without a limit would run out of stack here.
    EXPECT_EQ(create(std::string(200000, '[')), nullptr);

    // The last atlas has both regions, but blue starts at row 5 and is 4 high, which ends at 9 on
    // a page of 8.
    for (const char* atlas : {"", "page 0 0", "page 8 8 red 1 1 6 2", "page 8 8 red 1 1 6 2 blue 1 5 6",
                              "page 8 8 red 1 1 6 2 blue 1 5 6 4"})
        EXPECT_EQ(create(kJson, atlas), nullptr) << atlas;
    EXPECT_EQ(SkeletonAnimation::createWithData(kJson, kAtlas, nullptr), nullptr);
}
