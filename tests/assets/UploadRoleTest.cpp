/*
 * Drives the role that carries an uploaded face through its moods, and checks its children and
 * their rotations rather than its pixels, apart from one look at the faces. The fixture loads the
 * role's parts and puts one role without a picture into the scene; the tests then call playAction
 * and move the game's clock on. A role at rest has the single child "bodynormal", and a playing
 * mood adds a second body behind it in the child list, which is how isIdle and moodBody tell the
 * two states apart.
 */
#include "assets/UploadRole.h"

#include "assets/RoleSheet.h"
#include "assets/Texture.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Image.h"
#include "standin/WebServer.h"

#include <gtest/gtest.h>

#include <cmath>

using ax::Node;

namespace {

/// A player's picture: the icon of a built-in character, cut out of its atlas.
std::string sampleFace()
{
    TextureHandler icons;
    EXPECT_TRUE(icons.parse(ax::FileUtils::getInstance()->getStringFromFile("role/role.xml")));
    const ax::Rect frame = icons.frames["icon10"].rect;
    const auto atlas = ax::makeRef<ax::Image>();
    EXPECT_TRUE(atlas->initWithImageFile("role/role.png"));
    const auto [left, top] = std::pair{static_cast<size_t>(frame.origin.x), static_cast<size_t>(frame.origin.y)};
    const auto [width, height] = std::pair{static_cast<int>(frame.size.width), static_cast<int>(frame.size.height)};
    std::vector<uint8_t> pixels;
    for (size_t y = top; y < top + height; ++y) {
        // The atlas holds its rows one after another at four bytes a pixel, so the face must be
        // cut row by row: with an atlas 100 wide, left 10 and y 2, a row starts at byte (200 + 10)
        // * 4 = 840.
        const auto row = atlas->getData().subspan((y * atlas->getWidth() + left) * 4, width * 4);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    const auto face = ax::makeRef<ax::Image>();
    EXPECT_TRUE(face->initWithRawData(pixels, width, height));
    return std::string(face->encodePng().text());
}

/// The pictures in the faces that show.
void collectShownFaces(Node* node, std::vector<Node*>& faces)
{
    // A hidden node ends the walk for its whole subtree, so the picture in a resting body that is
    // hidden behind a mood is not counted.
    if (!node->isVisible())
        return;
    if (node->getName() == "picture")
        faces.push_back(node);
    for (Node* child : node->getChildren())
        collectShownFaces(child, faces);
}

class UploadRoleTest : public testing::Test
{
protected:
    UploadRoleTest()
    {
        EXPECT_TRUE(parts.load("upload"));
        role = game.add(UploadRole::create(&parts, ""));
    }

    bool isIdle() const { return role->getChildByName("bodynormal")->isVisible(); }
    // The mood's body is the last child while there is one. Before a mood has played, this gives
    // the resting body instead.
    Node* moodBody() const { return role->getChildren().back(); }

    // Declared before the game, so it is destroyed after it: the roles in the scene were made with
    // a pointer to this atlas.
    Texture parts;
    Journey game;
    UploadRole* role = nullptr;
};

} // namespace

TEST_F(UploadRoleTest, ShowsEveryMoodAndReturnsToIdling)
{
    EXPECT_EQ(UploadRole::create(nullptr, ""), nullptr);
    // Leaves the scene to the roles made below, so that collectShownFaces finds no face but
    // theirs.
    role->removeFromParent();
    addFelt(game);
    standin::WebServer server;
    const std::string face = server.serveFile("/face.png", sampleFace());
    std::vector<UploadRole*> roles;
    for (const std::string& mood : kMoods) {
        const size_t place = roles.size();
        roles.push_back(game.add(UploadRole::create(&parts, face)));
        roles.back()->setPosition(140 + 250.0f * (place % 5), place < 5 ? 365 : 10);
        roles.back()->setScale(0.66f);
        roles.back()->playAction(mood);
    }
    std::vector<Node*> faces;
    // A picture has arrived once its node has a child. With no faces at all this wait would end at
    // once, which is why their number is asserted afterwards.
    game.awaitUntil([&] {
        faces.clear();
        collectShownFaces(game.scene(), faces);
        return std::ranges::all_of(faces, [](const Node* each) { return each->getChildrenCount() == 1; });
    });
    game.advance(0.5f);
    const auto sheet = game.screenshot("uploaded-role-moods");
    ASSERT_EQ(faces.size(), kMoods.size());
    for (const Node* each : faces)
        EXPECT_NE(game.pixel(*sheet, Journey::centerOf(each)), ax::Color4B::BLACK);
    game.advance(2.5f);
    for (UploadRole* each : roles) {
        EXPECT_EQ(each->getChildrenCount(), 1u);
        EXPECT_TRUE(each->getChildByName("bodynormal")->isVisible());
    }
}

TEST_F(UploadRoleTest, ANewMoodReplacesTheOldAndPlaysItsFullTime)
{
    role->playAction("Happy");
    // Every moment up to the old mood's last frame.
    for (int frames = 177; frames <= 182; ++frames) {
        // Restarts the mood on six neighbouring frames around its end. Two steps later an ending
        // left over from the old run would already have made the role idle, and a body that was
        // not replaced would make three children.
        game.step(frames);
        role->playAction("Happy");
        game.step(2);
        EXPECT_FALSE(isIdle()) << frames;
        EXPECT_EQ(role->getChildrenCount(), 2u);
        role->playAction("Happy");
    }
    game.advance(2.9f);
    EXPECT_FALSE(isIdle());
    role->playAction("Normal");
    EXPECT_TRUE(isIdle());
    EXPECT_FALSE(moodBody()->isVisible());

    role->playAction("happy");
    role->playAction("");
    // The empty mood comes last, so the role must be idle here whatever "happy" did.
    EXPECT_TRUE(isIdle());

    role->playAction("Tap");
    game.advance(1.9f);
    EXPECT_FALSE(isIdle());
    game.advance(0.2f);
    EXPECT_TRUE(isIdle());
}

TEST_F(UploadRoleTest, DozesTowardsTheMiddleOfTheScreen)
{
    const float headLeft = role->getChildByName("head", true)->convertToWorldSpace({}).x;
    for (const auto& [x, rotation] : {std::pair{639.0f, 20.0f}, {640.0f, -20.0f}}) {
        // Puts the left edge of the head exactly at x. This works because headLeft was measured
        // with the role still at x 0. At 639 the head leans by 20, at 640 by -20, so the middle
        // itself counts as the right half.
        role->setPositionX(x - headLeft);
        role->playAction("Wait");
        game.advance(1.2f);
        EXPECT_NEAR(moodBody()->getChildByName("head")->getRotation(), rotation, 0.01f);
    }
}

TEST_F(UploadRoleTest, KeepsSwingingItsArmsInMirrorImage)
{
    Node* left = role->getChildByName("handleft", true);
    Node* right = role->getChildByName("handright", true);
    for (int swing = 0; swing < 5; ++swing) {
        // Checks the mirror image far out in the swing, since near zero two arms turning the same
        // way would pass as well. Waiting for zero afterwards makes the next round see a new
        // swing.
        game.waitUntil([&] { return std::abs(left->getRotation()) > 9; }, 5);
        EXPECT_NEAR(left->getRotation(), -right->getRotation(), 0.01f);
        game.waitUntil([&] { return std::abs(left->getRotation()) < 0.01f; }, 2);
    }
    EXPECT_GT(role->getChildByName("head", true)->getNumberOfRunningActions(), 0u);
}
