// The parts of the foundation that need the engine's window.

#include "foundation/Clipping.h"
#include "foundation/FilePack.h"
#include "foundation/HandMadePack.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/window/MessageBox.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

// The height is always 4, so the width alone tells which picture a texture came from.
std::string pictureOfWidth(int width)
{
    const auto image = makeRef<Image>();
    image->initWithSize(width, 4);
    return std::string(image->encodePng().text());
}

} // namespace

TEST(FilePackPictures, EqualNamesInTwoPacksKeepTheirOwnTextures)
{
    Journey game;
    FilePack first;
    FilePack second;
    // The two names differ only in letter case, and lookups also work without the extension. A
    // texture cache that went by name alone would hand the first pack's picture to the second.
    ASSERT_TRUE(first.open(game.folder().write("first", packOfOne("Role.png", pictureOfWidth(8)))));
    ASSERT_TRUE(second.open(game.folder().write("second", packOfOne("role.png", pictureOfWidth(16)))));

    Size size;
    EXPECT_EQ(first.getTextureWithSize("role", &size), first.getTexture("ROLE.png"));
    EXPECT_EQ(size, Size(8, 4));
    EXPECT_NE(second.getTextureWithSize("role", &size), first.getTexture("role"));
    EXPECT_EQ(size, Size(16, 4));

    // Opening another pack in the same object must also forget the texture it gave for "role"
    // before.
    ASSERT_TRUE(second.open(game.folder().write("broken", packOfOne("role.jpg", "no picture"))));
    for (const char* name : {"role", "absent"}) {
        EXPECT_EQ(second.getImage(name).get(), nullptr);
        EXPECT_EQ(second.getTextureWithSize(name, &size), nullptr);
        // On failure the size is reset, here from 16 by 4, and not left as it was.
        EXPECT_EQ(size, Size());
    }
}

TEST(ClippingRect, ShowsOnlyWhatLiesInside)
{
    Journey game;
    auto* white = Sprite::createWithTexture(getWhiteTexture());
    // Makes the sprite far larger than the clip, so anything that is not cut off shows up outside.
    white->setScale(1000);
    auto* clip = game.add(createClippingRect({200, 100}));
    clip->setPosition({100, 100});
    clip->addChild(white);

    // The clip reaches from (100, 100) to (300, 200). This point lies 5 inside its upper right
    // corner; the others lie 5 beyond the right, upper and left edges.
    EXPECT_PRED2(looksLike, game.pixel({295, 195}), Color4B::WHITE);
    for (const Vec2 outside : {Vec2(305, 195), Vec2(295, 205), Vec2(95, 150)})
        EXPECT_PRED2(looksLike, game.pixel(outside), Color4B::BLACK);
}

TEST(MessageBox, ReportsInALaterFrame)
{
    Journey game;
    game.desktop().boxAnswer = MBRESULT::No;
    std::optional<MBRESULT> result;
    axMessageBox("Leave?", "Title", MBTYPE::YesNo, [&](MBRESULT answer) { result = answer; });
    axMessageBox("Without a callback", "Title");
    // The answer is already set, but the callback must not run within the call itself. One step of
    // the game delivers it, and the box without a callback must do no harm.
    EXPECT_EQ(result, std::nullopt);
    game.step();
    EXPECT_EQ(result, MBRESULT::No);
}
