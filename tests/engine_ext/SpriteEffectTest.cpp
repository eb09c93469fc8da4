/*
 * Puts effects on a drawn disc and checks them through rendered pictures, the values read back and
 * the state left on the sprite. SpriteLook sets and reads an effect by kind, while SpriteEffect
 * attaches, finds and removes whichever one a sprite holds. A sprite holds one effect at a time,
 * and much of what is checked follows from that: later ones are refused, and settings that share
 * an effect come and go together. The picture tests compare a capture taken before the effect with
 * one taken after it, so nothing else in the scene may move in between.
 */
#include "engine_ext/effects/SpriteEffect.h"

#include "engine_ext/effects/SpriteLook.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/NodeState.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

constexpr int kSide = 200;

/// A disc of four coloured quarters, lit from above, on a transparent ground.
Sprite* newDisc()
{
    constexpr Color3B kQuarters[] = {{200, 55, 45}, {226, 176, 74}, {15, 140, 100}, {240, 235, 220}};
    const auto image = makeRef<Image>();
    image->initWithSize(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Runs from 150 to 249 over the 200 rows, which still fits in a byte.
            const auto light = static_cast<uint8_t>(150 + y / 2);
            // Whole-number division picks the quarter: x 150 and y 50 give 1 + 0, the second
            // colour, and x 50 and y 150 give 0 + 2, the third.
            const Color3B color = kQuarters[2 * x / kSide + 2 * (2 * y / kSide)] * Color3B(light, light, light);
            if (Vec2(x, y).distance(Vec2(kSide, kSide) / 2) < 0.4f * kSide)
                setImagePixel(image, x, y, color.toColor4B().packed());
        }
    }
    return Sprite::createWithTexture(Texture2D::fromImage(*image));
}

class SpriteEffectTest : public testing::Test
{
protected:
    Sprite* addDisc(Vec2 position)
    {
        Sprite* disc = game.add(newDisc());
        disc->setPosition(position);
        return disc;
    }

    /// How many of the pixels about the sprite are plainly different in the two pictures.
    int changedPixels(const Image& before, const Image& after, const Sprite* around) const
    {
        int count = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Points start in the sprite's own space, so the same square of the disc is
                // compared wherever it stands.
                const Vec2 point = around->convertToWorldSpace(Vec2(x, y));
                count += !looksLike(game.pixel(before, point), game.pixel(after, point));
            }
        }
        return count;
    }

    // The order of these three matters: addDisc needs the game, and the look needs the sprite. The
    // RefPtr keeps the sprite alive after a test takes it out of the scene.
    Journey game;
    RefPtr<Sprite> sprite = addDisc({160, 600});
    SpriteLook look{sprite};
};

TEST_F(SpriteEffectTest, EachEffectChangesTheSpriteAndItsRemovalRestoresIt)
{
    std::vector<Sprite*> discs;
    // Code 11 lands in column 3 of row 2, at (1120, 120). Code 0 is left out, and its place at
    // (160, 600) is where the fixture's own sprite stands.
    for (int code = 1; code <= 11; ++code) {
        const int column = code % 4;
        const int row = code / 4;
        discs.push_back(addDisc(Vec2(160 + 320 * column, 600 - 240 * row)));
    }
    const RefPtr<Image> plain = game.capture();

    for (int code = 1; code <= 11; ++code)
        SpriteEffect::attachEffect(discs[code - 1], static_cast<EffectType>(code));
    const RefPtr<Image> neutral = game.capture();
    // Codes 10 and 11 start out neutral and change no pixel, so they need the contrast and hue set
    // below before they can count as visible.
    EXPECT_EQ(changedPixels(*plain, *neutral, discs[9]), 0);
    EXPECT_EQ(changedPixels(*plain, *neutral, discs[10]), 0);

    EXPECT_TRUE(SpriteLook(discs[9]).setContrast(1.8f, false));
    EXPECT_TRUE(SpriteLook(discs[10]).setHue(120, false));
    const RefPtr<Image> changed = game.screenshot("effects");
    for (Sprite* disc : discs) {
        // 400 is one in a hundred of the 40,000 pixels compared.
        EXPECT_GT(changedPixels(*plain, *changed, disc), 400) << SpriteEffect::getEffect(disc)->getDescription();
        SpriteEffect::removeEffect(disc);
        EXPECT_EQ(disc->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
        EXPECT_EQ(disc->getNumberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(game.screenshot("effects-removed")->toRgba() == plain->toRgba());
}

TEST_F(SpriteEffectTest, AHueAloneTurnsTheColoursWithoutGreyingThem)
{
    const Vec2 inRedQuarter = sprite->getPosition() - Vec2(20, 20);
    const Color4B red = game.pixel(inRedQuarter);
    look.setHue(120, false);
    // A turn of 120 degrees moves each channel on by one: red's value goes to green, green's to
    // blue and blue's to red.
    EXPECT_PRED2(looksLike, game.pixel(inRedQuarter), Color4B(red.b, red.r, red.g, 255));

    float hue = 0, saturation = 0, lightness = 0;
    // Values out of range are clamped, and the units differ on reading: 200 degrees comes back as
    // 180 in radians, -5 as 0 and 150 as 1.
    look.setHueSaturationLightness(200, -5, 150, false);
    look.getHueSaturationLightness(hue, saturation, lightness);
    EXPECT_EQ(std::tuple(hue, saturation, lightness), std::tuple(kPi, 0, 1));
}

TEST_F(SpriteEffectTest, ASpriteKeepsItsEffectAgainstOthers)
{
    EXPECT_TRUE(look.setBlur(4, 8, false));
    EXPECT_FALSE(look.setOutline(Color3B::RED, 1, 1, false));
    // Even another blur does not replace the one in place, and removing a kind the sprite does not
    // have leaves it alone.
    SpriteEffect::setEffect(sprite, EffectBlur::create(1, 1));
    look.removeSepia(false);

    float radius = 0, samples = 0;
    look.getBlur(radius, samples);
    EXPECT_EQ(std::pair(radius, samples), std::pair(4.0f, 8.0f));
}

TEST_F(SpriteEffectTest, ContrastBrightnessAndSaturationAreOneEffect)
{
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    look.setBrightness(0.8f, 0.2f, 0.3f, 0.4f, false);
    look.setContrast(1.5f, false);
    float value = 0, red = 0, green = 0, blue = 0;
    look.getBrightness(value, red, green, blue);
    EXPECT_EQ(std::tuple(value, red, green, blue), std::tuple(0.8f, 0.2f, 0.3f, 0.4f));

    // Saturation was never set here, yet removing it takes the shared effect away, contrast and
    // brightness included. Contrast then reads as 0 with a white colour.
    look.removeSaturation(false);
    look.getContrast(value, red, green, blue);
    EXPECT_EQ(std::tuple(value, red, green, blue), std::tuple(0, 1, 1, 1));
    // Removal gives back the blend function the sprite had before the effect, not a fixed default.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ADDITIVE);
}

TEST_F(SpriteEffectTest, ReachesChildrenOnlyThroughSprites)
{
    Sprite* child = newDisc();
    Sprite* nested = newDisc();
    Node* group = Node::create();
    sprite->addChild(child);
    sprite->addChild(group);
    group->addChild(nested);

    // The flag passes the effect on to children, but a plain Node in between ends the descent, so
    // nested is not reached.
    look.setBloom(true);
    EXPECT_TRUE(SpriteLook(child).isBloom());
    EXPECT_FALSE(SpriteLook(nested).isBloom());

    // The first call clears the parent alone. The second then finds no bloom there and goes no
    // further, so the child keeps its own.
    look.removeBloom(false);
    look.removeBloom(true);
    EXPECT_TRUE(SpriteLook(child).isBloom());
}

TEST_F(SpriteEffectTest, NoiseChangesTenTimesASecondUntilTheSpriteLeavesTheScene)
{
    look.setNoise(false);
    game.step(604);
    EXPECT_EQ(sprite->getProgramState()->getUniforms().at("u_Time"), std::vector<float>({1, 10, 20, 40}));

    // Without cleanup a node normally keeps its actions, so the noise has to end its own when the
    // sprite leaves the scene.
    sprite->removeFromParentAndCleanup(false);
    EXPECT_FALSE(look.isNoise());
    EXPECT_EQ(sprite->getProgramState(), nullptr);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteEffectTest, RestoringASavedStateNeitherLosesNorRevivesAnEffect)
{
    NodeState without = *sprite->saveState();
    look.setSepia(false);
    NodeState with = *sprite->saveState();
    // Both states are narrowed to the user data, so restoring them puts nothing else back.
    with.mask = without.mask = NodeState::UserData;

    sprite->restoreState(without);
    EXPECT_TRUE(look.isSepia());
    look.removeSepia(false);
    sprite->restoreState(with);
    EXPECT_FALSE(look.isSepia());
}

TEST(SpriteEffectWithoutAWindow, ReportsThatTheProgramCouldNotBeBuilt)
{
    const LogCapture log;
    Sprite* sprite = Sprite::create();
    EXPECT_FALSE(SpriteLook(sprite).setBlur(4, 8, false));
    EXPECT_EQ(SpriteEffect::getEffect(sprite), nullptr);
    // The sprite is autoreleased and no frame runs here to free it, so the pool is drained by
    // hand.
    drainAutoreleasePool();
}

} // namespace
