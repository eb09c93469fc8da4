/*
 * Checks that text too long for a QR code gives no texture, and that a short one can be scanned
 * from the rendered screen.
 */
#include "widgets/pictures/QrTexture.h"

#include "platform/engine/render/Sprite.h"
#include "support/journey/Journey.h"
#include "widgets/pictures/PictureFiles.h"

#include <gtest/gtest.h>

TEST(QrTexture, ScansAsItsTextFromTheScreen)
{
    Journey game;
    EXPECT_EQ(createQrTexture(std::string(5000, 'x'), QrLevel::H, 8, true), nullptr);
    ax::Texture2D* texture = createQrTexture("abc", QrLevel::H, 8, true);
    ASSERT_NE(texture, nullptr);
    // 21 modules plus a margin of one on each side, at 8 pixels each: 23 x 8 = 184.
    EXPECT_EQ(texture->getContentSize(), ax::Size(184, 184));

    game.add(ax::Sprite::createWithTexture(texture))->setPosition(192, 192);
    // The sprite spans 100 to 284 both ways, so its margin ends at x 108 and y 276. These two
    // points straddle that corner.
    EXPECT_EQ(game.pixel({107, 276}), ax::Color4B::WHITE);
    EXPECT_EQ(game.pixel({109, 274}), ax::Color4B::BLACK);
    EXPECT_EQ(outputOf("zbarimg --quiet --raw --nodbus input", game.capture()->encodePng().text()), "abc\n");
}
