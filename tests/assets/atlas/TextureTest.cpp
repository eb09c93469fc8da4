/*
 * Checks how an atlas description is read and how its frames are drawn, with a small sheet painted
 * here whose colours give away a wrong turn or offset. The fixture writes the description and the
 * sheet into a temporary folder and points the search paths there, so the names given to load are
 * relative to that folder. The same frames are then loaded from loose files, from a pack and from
 * memory, and the pictures drawn from them are compared. The remaining tests cover names that are
 * not found and loads that fail.
 */
#include "assets/Texture.h"

#include "foundation/FilePack.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

using ax::Color4B;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// "trimmed" uses the same pixels as "Plain" but places them in an area of 60 by 50, so the two
// differ only in the blank border around the picture.
constexpr std::string_view kDescription = R"(
    <TextureAtlas imagePath="sheet.png" width="80" height="40">
      <sprite n="Plain" x="0" y="0" w="40" h="20"/>
      <sprite n="turned" x="60" y="0" w="20" h="40" r="y"/>
      <sprite n="trimmed" x="0" y="0" w="40" h="20" oX="10" oY="4" oW="60" oH="50"/>
    </TextureAtlas>)";

/// Holds one picture, red on the left and green on the right: upright, and turned clockwise.
ax::Data sheetFile()
{
    const auto image = ax::makeRef<ax::Image>();
    image->initWithSize(80, 40);
    for (int along = 0; along < 40; ++along) {
        const uint32_t color = along < 20 ? 0xFFFF0000 : 0xFF00FF00;
        for (int across = 0; across < 20; ++across) {
            // Rows count from the bottom here and from the top in the description, so 39 - across
            // fills the rows that the frame at y 0 covers.
            ax::setImagePixel(image, along, 39 - across, color);
            // Turning the picture clockwise brings its left side to the top: red fills the upper
            // half of the turned frame and green the lower.
            ax::setImagePixel(image, 60 + across, 39 - along, color);
        }
    }
    return image->encodePng();
}

class Atlas : public testing::Test
{
protected:
    Atlas()
    {
        // The folder is a member and exists by now. The destructor clears the paths again before
        // the folder goes, so later tests do not search in it.
        ax::FileUtils::getInstance()->setSearchPaths({files.path()});
        files.write("loose/kit.xml", kDescription);
        files.write("loose/sheet.png", sheetFile().text());
    }
    ~Atlas() override { ax::FileUtils::getInstance()->setSearchPaths({}); }

    /// Packs files of the folder "loose" with the build's own tool.
    void pack(const std::string& name, const std::string& entries)
    {
        ASSERT_TRUE(loadScrambleTables());
        // The tool runs inside "loose", so the entries are named without a folder, and they stay
        // unquoted so that the shell splits them at the spaces. A failed ASSERT leaves only this
        // method, not the test that called it.
        const std::string command = "cd '" + files.path("loose") +
                                    "' && /usr/bin/python3 -B '" TOOLS_DIR "/filepack.py' '" + files.write(name, "") +
                                    "' " + entries;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// Shows the three frames at y 100, from x 100, 200 and 300.
    ax::RefPtr<ax::Image> draw(const Texture& atlas)
    {
        // Without this, the sprites of an earlier draw would stay in the next picture and hide a
        // frame that was not drawn.
        game.scene()->removeAllChildren();
        float x = 0;
        // "PLAIN" is written unlike the description's "Plain" because frames are found whatever
        // the case.
        for (const char* name : {"PLAIN", "turned", "trimmed"}) {
            ax::Sprite* sprite = game.add(atlas.createSprite(name));
            // With the anchor in the corner, the position is the lower left corner of the sprite,
            // from which the tests measure their pixels.
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(x += 100, 100);
        }
        return game.capture();
    }

    Journey game;
    TempFolder files;
};

} // namespace

TEST(AtlasDescription, ReadsFramesByItsRules)
{
    TextureHandler handler;
    ASSERT_TRUE(handler.parse(R"(
        <all>
          <TextureAtlas imagePath="old.png"><sprite n="forgotten"/></TextureAtlas>
          <TEXTUREATLAS imagePath="new.png" width="64" height="32">
            <Sprite n="First" x=" 12.7" y="-3px" w="4" h="5" r="yes"/>
            <sprite n="FIRST" x="99"/>
            <sprite n="" x="1"/>
            <sprite x="1"/>
            <sprite n="turned" w="4" h="5" r="Y"/>
            <sprite n="halftrimmed" oW="40" oX="7"/>
          </TEXTUREATLAS>
        </all>)"));

    // The later of two atlases wins and drops the frames of the earlier one.
    EXPECT_EQ(handler.imagePath, "new.png");
    // The second "FIRST" and the sprites with an empty or absent name add nothing; the names are
    // kept in lower case and in sorted order.
    EXPECT_THAT(handler.frames,
                ElementsAre(testing::Key("first"), testing::Key("halftrimmed"), testing::Key("turned")));
    // Numbers are read up to the first character that does not fit a whole number: " 12.7" gives
    // 12 and "-3px" gives -3. The x of 99 in the duplicate does not replace it.
    EXPECT_EQ(handler.frames["first"].rect, ax::Rect(12, -3, 4, 5));
    // Only a "y" of either case turns a frame; "yes" does not.
    EXPECT_FALSE(handler.frames["first"].rotated);
    // A turned frame's width and height are swapped, 4 by 5 to 5 by 4, so the rectangle has the
    // size of the upright picture.
    EXPECT_EQ(handler.frames["turned"].rect, ax::Rect(0, 0, 5, 4));
    EXPECT_TRUE(handler.frames["turned"].rotated);
    // An untrimmed area needs its height too: with oW alone the frame counts as not trimmed.
    EXPECT_EQ(handler.frames["halftrimmed"].untrimmed, ax::Rect());
}

TEST_F(Atlas, DrawsPlainRotatedAndTrimmedFramesAlikeFromEverySource)
{
    pack("packed/kit", "kit.xml sheet.png");
    Texture loose, packed, fromData;
    ASSERT_TRUE(loose.load("loose/kit"));
    ASSERT_TRUE(packed.load("packed/kit"));
    ASSERT_TRUE(fromData.loadFromData(ax::Data(kDescription), sheetFile(), "kit"));

    const auto picture = draw(loose);
    // The third corner is the trimmed frame's: drawn at 300, 100, its pixels begin 10 further
    // right and 4 higher, so oY counts from the bottom.
    for (const ax::Vec2 corner : {ax::Vec2(100, 100), ax::Vec2(200, 100), ax::Vec2(310, 104)}) {
        EXPECT_PRED2(looksLike, game.pixel(*picture, corner + ax::Vec2(2, 2)), Color4B::RED);
        EXPECT_PRED2(looksLike, game.pixel(*picture, corner + ax::Vec2(38, 18)), Color4B::GREEN);
        // The picture is 20 high, so 23 above its corner must be empty. For the trimmed frame that
        // point still lies inside its area of 60 by 50.
        EXPECT_PRED2(looksLike, game.pixel(*picture, corner + ax::Vec2(2, 23)), Color4B::BLACK);
    }
    EXPECT_EQ(loose.createSprite("trimmed")->getContentSize(), ax::Size(60, 50));
    EXPECT_TRUE(std::ranges::equal(draw(packed)->getData(), picture->getData()));
    EXPECT_TRUE(std::ranges::equal(draw(fromData)->getData(), picture->getData()));
}

TEST_F(Atlas, AnUnknownFrameIsBlankOrWhiteAndIsLogged)
{
    Texture atlas;
    ax::Rect rect(1, 2, 3, 4);
    bool rotated = true;
    EXPECT_EQ(atlas.getTexture("plain", rect, rotated), getWhiteTexture());
    // Before a load the rectangle and the flag keep what the caller put in; once frames are
    // loaded, an unknown name overwrites both.
    EXPECT_EQ(rect, ax::Rect(1, 2, 3, 4));
    EXPECT_TRUE(rotated);

    ASSERT_TRUE(atlas.load("loose/kit"));
    EXPECT_EQ(atlas.getTexture("nothing", rect, rotated), getWhiteTexture());
    EXPECT_EQ(rect, ax::Rect(0, 0, 2, 2));
    EXPECT_FALSE(rotated);
    EXPECT_EQ(atlas.createSprite("nowhere")->getContentSize(), ax::Size());
    EXPECT_FALSE(atlas.hasFrame("optional"));
    // hasFrame is a mere question, so "optional" is not among the misses.
    EXPECT_THAT(game.takeMisses(), ElementsAre(HasSubstr("plain"), HasSubstr("nothing"), HasSubstr("nowhere")));

    EXPECT_NE(atlas.getTexture("Turned", rect, rotated), getWhiteTexture());
    EXPECT_EQ(rect, ax::Rect(60, 0, 40, 20));
    EXPECT_TRUE(rotated);
}

TEST_F(Atlas, AFailedLoadLeavesItWithoutFrames)
{
    // The first 90 characters end inside the first sprite's tag.
    files.write("loose/cut.xml", kDescription.substr(0, 90));
    files.write("noimage/kit.xml", kDescription);
    files.write("damaged/kit.xml", kDescription);
    files.write("damaged/sheet.png", "not a picture");
    // A pack that opens is all there is, though the loose files beside it are whole.
    files.write("both/kit.xml", kDescription);
    files.write("both/sheet.png", sheetFile().text());
    pack("both/kit", "kit.xml");

    for (const char* name : {"absent", "loose/cut", "noimage/kit", "damaged/kit", "both/kit"}) {
        Texture atlas;
        // Each failure follows a good load, so finding no "plain" afterwards shows that the old
        // frames were dropped and not merely never read.
        ASSERT_TRUE(atlas.load("loose/kit"));
        EXPECT_FALSE(atlas.load(name)) << name;
        EXPECT_FALSE(atlas.hasFrame("plain")) << name;
    }
    game.takeMisses();
}
