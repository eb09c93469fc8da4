/*
 * Checks the scenery behind the table and the characters at the seats. Wallpaper is tested by
 * comparing the textures of its named sprites and by sampling pixels, PlayerRole by following the
 * identity, position and animation of its node. Both attach their nodes to the table's node, so
 * counting its children shows whether replaced ones have been removed.
 */
#include "app/App.h"
#include "assets/SpineRole.h"
#include "overlays/PlayerRole.h"
#include "overlays/Wallpaper.h"
#include "platform/engine/render/Sprite.h"
#include "support/table/BareTable.h"
#include "table/TableValues.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Textures can be compared by address, as the tests do with the result of App::getTexture. The
// sprite must be on screen, because the lookup is not checked for null.
ax::Texture2D* pictureOf(const Journey& game, std::string_view name)
{
    return game.find<ax::Sprite>(name)->getTexture();
}

TEST(Wallpaper, WalksThroughNineBackgroundsAndFourClothsAndLeavesNoneBehind)
{
    BareTable table;
    TableValues::tableColor = 0;
    Wallpaper wallpaper(table.node());
    std::set<ax::Texture2D*> backgrounds, cloths;
    // Ten steps are one more than there are backgrounds, so the set reaches nine only if all of
    // them come up and the tenth repeats one.
    for (int i = 0; i < 10; ++i) {
        wallpaper.showBackground(true);
        wallpaper.showTableCloth(true);
        backgrounds.insert(pictureOf(table, "background"));
        cloths.insert(pictureOf(table, "cloth"));
        table.advance(0.1f);
    }
    table.advance(1);

    EXPECT_EQ(backgrounds.size(), 9u);
    EXPECT_EQ(cloths.size(), 4u);
    // Steps 0.1 seconds apart may overlap in their transitions. Once a second has passed, only the
    // current background and cloth may remain.
    EXPECT_EQ(table.node()->getChildrenCount(), 2u);
}

TEST(Wallpaper, TheFlatViewIsTheChosenClothAlone)
{
    BareTable table;
    TableValues::tableColor = 3;
    Wallpaper wallpaper(table.node());
    wallpaper.showBackground(false);
    wallpaper.showTableCloth(false);

    wallpaper.setViewMode(false);
    EXPECT_FALSE(table.find("background"));
    EXPECT_EQ(pictureOf(table, "cloth"), App::getTexture("bg", "t3a.jpg"));
    wallpaper.setViewMode(true);
    EXPECT_TRUE(table.find("background"));
    EXPECT_EQ(pictureOf(table, "cloth"), App::getTexture("bg", "t3.png"));
}

TEST(Wallpaper, AMissingClothIsDrawnPlain)
{
    BareTable table;
    // There is no picture for this number, so a plain colour is drawn in each view. The two views
    // ask for different files, which accounts for the two misses taken at the end.
    TableValues::tableColor = 9;
    Wallpaper wallpaper(table.node());
    wallpaper.showTableCloth(false);
    EXPECT_PRED2(looksLike, table.pixel({640, 268}), ax::Color4B(175, 134, 106, 255));
    wallpaper.setViewMode(false);
    EXPECT_PRED2(looksLike, table.pixel({100, 100}), ax::Color4B(15, 90, 69, 255));
    EXPECT_EQ(table.takeMisses().size(), 2u);
}

TEST(PlayerRole, ACharacterMovesWithItsSeatAndIsReplacedWithItsRole)
{
    BareTable table;
    PlayerRole role(table.node());
    role.setRole(12, 0, 0);
    // Seat 0 gets no character, and an action for a character that does not exist must simply do
    // nothing.
    role.setAction(ROLEACTION::Happy);
    EXPECT_EQ(table.node()->getChildrenCount(), 0u);

    role.setRole(12, 2, 0);
    role.setRole(12, 2, 0);
    // The reference keeps the node readable after it leaves the table, so that its missing parent
    // can be checked below.
    const ax::RefPtr<ax::Node> first = table.find("role2");
    EXPECT_EQ(first->getPosition(), ax::Vec2(640, 440));
    role.setRole(12, 3, 0);
    EXPECT_EQ(table.find("role3"), first);
    EXPECT_EQ(first->getPosition(), ax::Vec2(90, 270));

    role.setVisible(false);
    // A role changed while hidden drops the old character at once, but the new one must not be
    // found until setVisible(true).
    role.setRole(App::kUploadedRoleId, 3, 7);
    EXPECT_FALSE(first->getParent());
    EXPECT_FALSE(table.find("role3"));
    role.setVisible(true);
    const ax::RefPtr<ax::Node> uploaded = table.find("role3");
    role.setRole(App::kUploadedRoleId, 3, 7);
    EXPECT_EQ(table.find("role3"), uploaded);
    // The role number is unchanged; a new upload id is enough to build a new node.
    role.setRole(App::kUploadedRoleId, 3, 8);
    EXPECT_NE(table.find("role3"), uploaded);
}

TEST(PlayerRole, IdlesWithPausesAndReturnsToThatAfterAMood)
{
    BareTable table;
    PlayerRole role(table.node());
    role.setRole(2, 1, 0);
    auto* character = table.find<SpineRole>("role1");
    const auto playing = [&] { return character->getCurrent()->getAnimation().name; };
    // A pause between two idle animations is a running action on the node, so the number of
    // actions tells whether it is pausing.
    const auto pausing = [&] { return character->getNumberOfRunningActions() > 0; };

    table.waitUntil(pausing, 20);
    table.advance(1.2f);
    // The track time is back near zero, which shows that the pause is over and the animation has
    // started again.
    EXPECT_LT(character->getCurrent()->getTrackTime(), 0.2f);

    table.waitUntil(pausing, 20);
    // The mood is set during a pause and has to cancel it. Otherwise the pending action could
    // restart the idle animation over the mood. The following call with 10 leaves "Cry" playing.
    role.setAction(ROLEACTION::Cry);
    role.setAction(static_cast<ROLEACTION>(10));
    EXPECT_FALSE(pausing());
    EXPECT_EQ(playing(), "Cry");
    table.waitUntil([&] { return playing() == "Normal"; }, 5);
}

} // namespace
