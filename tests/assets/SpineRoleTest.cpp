/*
 * Checks the built-in characters: that their animations run to the end, that looks and icons
 * differ, that skins follow moods, and which files a character needs. Characters are made by
 * number through SpineRole::create and then driven with playAnimation, whose null result means the
 * animation does not exist. Two of the tests also lay the whole cast out on sheets for
 * screenshots.
 */
#include "assets/SpineRole.h"

#include "app/App.h"
#include "assets/RoleSheet.h"
#include "assets/Texture.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string wornSkin(const SpineRole* role)
{
    return std::string(role->getSkeleton().getSkinName());
}

} // namespace

TEST(SpineRole, EveryRolePlaysEveryMoodToItsEnd)
{
    constexpr int kRolesToASheet = 7;
    Journey game({1920, 1080});
    // A sheet holds seven roles with nine moods each, 63 characters. The 21 roles fill three
    // sheets exactly; a number that seven does not divide would make the last sheet ask for roles
    // that do not exist.
    for (int first = 0; first <= App::kLastBuiltInRoleId; first += kRolesToASheet) {
        game.show(ax::Scene::create());
        addFelt(game);
        size_t completed = 0;
        for (int row = 0; row < kRolesToASheet; ++row) {
            for (size_t column = 0; column < kMoods.size(); ++column) {
                SpineRole* role = SpineRole::create(first + row);
                ASSERT_NE(role, nullptr) << first + row;
                game.add(role)->setPosition(120 + 130.0f * column, 616 - 101.0f * row);
                role->setScale(0.215f);
                ASSERT_NE(role->playAnimation(kMoods[column], false), nullptr);
                // The animations do not loop, so each one completes once and the total can be
                // compared exactly.
                role->setCompleteListener([&](spine::TrackEntry*) { ++completed; });
            }
        }
        game.advance(0.6f);
        game.screenshot("moods-from-role" + std::to_string(first));
        // Together with the 0.6 seconds before the picture, this gives every animation 3.1 seconds
        // to finish.
        game.advance(2.5f);
        EXPECT_EQ(completed, kRolesToASheet * kMoods.size());
    }
}

TEST(SpineRole, EveryRoleHasALookAndAnIconOfItsOwn)
{
    Texture icons;
    Journey game({1920, 1080});
    addFelt(game);
    ASSERT_TRUE(icons.loadFromData(App::getFileData("role", "role.xml"), App::getFileData("role", "role.png"), "role"));
    std::set<std::string> pictures;
    for (int id = 0; id <= App::kLastBuiltInRoleId; ++id) {
        SpineRole* role = game.add(SpineRole::create(id));
        // Rows of seven: role 15 lands in row 2, column 1, at (290, 20).
        const int row = id / 7;
        const int column = id % 7;
        role->setPosition(115 + 175.0f * column, 490 - 235.0f * row);
        role->setScale(0.5f);
        // The set holds whole file contents, so two roles with the same picture would leave it
        // smaller than 21.
        pictures.emplace(App::getFileData("role", "role" + std::to_string(id) + ".png").text());
        EXPECT_EQ(icons.createSprite("icon" + std::to_string(id))->getWidth(), 192);
    }
    EXPECT_EQ(pictures.size(), 21u);
    for (const char* name : {"icon", "icon65281"})
        EXPECT_EQ(icons.createSprite(name)->getWidth(), 192);
    game.screenshot("cast");
}

TEST(SpineRole, FourRolesWearASkinForEachMood)
{
    Journey game;
    for (const auto& [id, skinned] :
         {std::pair{14, false}, {15, true}, {16, true}, {17, false}, {18, true}, {19, false}, {20, true}}) {
        SpineRole* role = SpineRole::create(id);
        // A new role wears no skin until its first animation is played.
        EXPECT_EQ(wornSkin(role), "");
        for (const std::string& mood : kMoods) {
            role->playAnimation(mood, false);
            EXPECT_EQ(wornSkin(role), skinned ? mood : "") << id;
        }
        // An unknown animation gives null and changes nothing: the role keeps "Tap", the last of
        // the moods, and the skin that goes with it.
        EXPECT_EQ(role->playAnimation("Dance", false), nullptr);
        EXPECT_EQ(role->getCurrent()->getAnimation().name, "Tap");
        EXPECT_EQ(wornSkin(role), skinned ? "Tap" : "");
    }
    // One miss for each role's "Dance". Roles without skins therefore report nothing when they
    // play a mood.
    EXPECT_EQ(game.takeMisses().size(), 7u);
}

TEST(SpineRole, NeedsItsDescriptionsButNotItsPicture)
{
    Journey game;
    const auto copy = [&](const std::string& ending) {
        game.folder().write("role/role77" + ending, App::getFileData("role", "role3" + ending).text());
    };
    ax::FileUtils::getInstance()->setSearchPaths({game.folder().path()});
    EXPECT_EQ(SpineRole::create(77), nullptr);
    copy(".json");
    // An empty atlas is as bad as none, even though the skeleton is there.
    game.folder().write("role/role77.atlas", "");
    EXPECT_EQ(SpineRole::create(77), nullptr);
    copy(".atlas");
    // The picture role77.png was never written, and the character is created all the same.
    EXPECT_NE(SpineRole::create(77), nullptr);
    // Broken JSON is noticed although a good file was read just before, so the description is read
    // again for each new character.
    game.folder().write("role/role77.json", "{");
    EXPECT_EQ(SpineRole::create(77), nullptr);
    EXPECT_FALSE(game.takeMisses().empty());
    ax::FileUtils::getInstance()->setSearchPaths({});
}
