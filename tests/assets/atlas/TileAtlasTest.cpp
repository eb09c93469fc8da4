/*
 * Checks that the card atlas holds the frames the tiles are built from, and puts the faces on two
 * of the bodies for a picture to be looked at. Names are built from ranges of numbers by named,
 * and tile sets a face onto a body. The first test asserts little beyond the load; its result is
 * the screenshot.
 */
#include "assets/Texture.h"
#include "platform/engine/render/LayerColor.h"
#include "platform/engine/render/Sprite.h"
#include "support/journey/Journey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

constexpr ax::Color4B kFelt(15, 90, 69, 255);

/// The frames "<prefix><number><suffix>" for each range of numbers.
std::vector<std::string> named(std::string_view prefix, std::initializer_list<std::pair<int, int>> ranges,
                               std::string_view suffix = "")
{
    // Both ends of a range belong to it and the numbers are not padded: "s0" with {0, 9} gives
    // "s00" to "s09".
    std::vector<std::string> names;
    for (const auto& [first, last] : ranges) {
        for (int number = first; number <= last; ++number)
            names.push_back(fmt::format("{}{}{}", prefix, number, suffix));
    }
    return names;
}

ax::Sprite* tile(const Texture& atlas, std::string_view bodyName, const std::string& faceName, ax::Vec2 facePosition,
                 ax::Vec2 faceScale)
{
    ax::Sprite* body = atlas.createSprite(bodyName);
    ax::Sprite* face = atlas.createSprite(faceName);
    face->setPosition(facePosition);
    face->setScale(faceScale.x, faceScale.y);
    // As a child, the face moves and shrinks with its body: a face at 1.3 on a body at 0.9 shows
    // at 1.17. Its position is therefore in the body's own coordinates.
    body->addChild(face);
    return body;
}

} // namespace

TEST(TileAtlas, ShowsEveryFaceAtHandSizeAndAtDiscardSize)
{
    Journey game;
    Texture atlas;
    ASSERT_TRUE(atlas.load("game/card"));
    game.add(ax::LayerColor::create(kFelt));

    const std::vector<std::string> rows[] = {
        named("f", {{11, 19}, {41, 44}, {51, 53}}),
        named("f", {{21, 29}, {61, 64}}),
        named("f", {{31, 39}, {65, 68}}),
        named("f", {{11, 19}, {41, 44}, {51, 53}}, "e"),
    };
    float row = 0;
    for (const auto& faces : rows) {
        // Centres the row on x 640. Sixteen faces start at column -7.5, which is x 70 for the
        // standing tiles; thirteen start at -6, which is 184.
        float column = -static_cast<float>(faces.size() - 1) / 2;
        for (const std::string& face : faces) {
            ax::Sprite* standing = game.add(tile(atlas, "c0", face, {40, 48}, {1.3f, 1.3f}));
            standing->setScale(0.9f);
            standing->setPosition(640 + 76 * column, 648 - 120 * row);
            ax::Sprite* lying = game.add(tile(atlas, "s00", face, {41, 62}, {1.1f, 0.83f}));
            lying->setScale(0.5f);
            // The column moves on only here, after both tiles of a face have used it. The lying
            // rows go from y 190 down to 40, below the last standing row at 288.
            lying->setPosition(640 + 42 * column++, 190 - 50 * row);
        }
        ++row;
    }
    game.screenshot("tiles");
}

TEST(TileAtlas, HoldsEveryBodyAndTheWall)
{
    Journey game;
    Texture atlas;
    ASSERT_TRUE(atlas.load("game/card"));

    // The ranges leave out the numbers between the groups, such as 8 and 9 of "c", which are not
    // asked for.
    for (const auto& names :
         {named("c", {{0, 7}, {10, 12}, {20, 27}, {30, 32}}), named("s0", {{0, 9}}), named("b", {{0, 7}}),
          named("w", {{0, 4}}), named("00", {{1, 9}}), named("", {{101, 118}})}) {
        for (const std::string& name : names)
            EXPECT_TRUE(atlas.hasFrame(name)) << name;
    }
    // The tile factory's scale for the side seats is not independent of this size.
    EXPECT_EQ(atlas.createSprite("c11")->getContentSize(), ax::Size(162, 98));
}
