/*
 * Builds particle files from text settings, runs the systems and checks where and how their
 * particles appear. plistOf() fills in defaults that yield a single red square, so a test names
 * only what it changes, and add() puts the finished system into the scene. Time passes only
 * through step() and advance(), which makes a particle's place and colour predictable from speed,
 * gravity and age.
 */
#include "platform/engine/base/Base64.h"
#include "platform/engine/render/ParticleSystemQuad.h"
#include "support/journey/Journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

using namespace ax;

namespace {

using Settings = std::map<std::string, std::string>;

/// A particle file: a steady red square that lives a second, but for what the settings change.
std::string plistOf(Settings settings)
{
    const auto square = makeRef<Image>();
    square->initWithSize(1, 1);
    setImagePixel(square, 0, 0, Color4B::WHITE.packed());
    // merge() skips keys that are present already, so the caller's settings win over these
    // defaults.
    settings.merge(Settings{{"maxParticles", "1"},
                            {"particleLifespan", "1"},
                            {"duration", "0.01"},
                            {"emissionRate", "10000"},
                            {"startParticleSize", "20"},
                            {"finishParticleSize", "-1"},
                            {"startColorRed", "1"},
                            {"finishColorRed", "1"},
                            {"startColorAlpha", "1"},
                            {"finishColorAlpha", "1"},
                            {"textureImageData", base64Encode(square->encodePng().bytes())}});
    std::string text = R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>)";
    for (const auto& [key, value] : settings)
        text += fmt::format("<key>{}</key><string>{}</string>\n", key, value);
    return text + "</dict></plist>";
}

class ParticleTest : public testing::Test
{
protected:
    ParticleSystemQuad* add(Settings settings, Vec2 position)
    {
        ParticleSystemQuad* system = game.add(ParticleSystemQuad::createFromPlist(plistOf(std::move(settings))));
        system->setPosition(position);
        return system;
    }

    Journey game;
};

TEST_F(ParticleTest, AParticleFliesFadesAndTakesItsSystemWithIt)
{
    add({{"angle", "90"}, {"speed", "400"}, {"gravityx", "800"}, {"finishColorAlpha", "0"}, {"blendFuncSource", "770"}},
        {100, 100})
        ->setAutoRemoveOnFinish(true);
    // The picture shows the particle half a second old. It has risen 400 * 0.5 = 200, and gravity
    // has moved it 800 * 0.5 * 0.5 / 2 = 100 to the right. Its opacity has fallen by half, so red
    // is 128.
    game.step(31);
    EXPECT_PRED2(looksLike, game.pixel({200, 300}), Color4B(128, 0, 0, 255));
    // The particle would be here if the sideways pull had no effect.
    EXPECT_EQ(game.pixel({100, 300}), Color4B::BLACK);

    // 63 frames pass the particle's one second of life. Emission ended long before, so the system
    // has nothing left to show and leaves the scene.
    game.step(32);
    EXPECT_EQ(game.scene()->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, ParticlesMoveWithTheEmitterUnlessTheyAreATrail)
{
    Node* carried = add({}, {100, 100});
    Node* trail = add({{"positionType", "0"}}, {100, 200});
    // The particles have to be born before the emitters move, as only then do the two kinds
    // differ: one comes along to x = 400, the other stays at 100.
    game.step();
    carried->moveBy(300, 0);
    trail->moveBy(300, 0);
    EXPECT_EQ(game.pixel({400, 100}), Color4B::RED);
    EXPECT_EQ(game.pixel({100, 200}), Color4B::RED);
}

TEST_F(ParticleTest, AnEndlessFountainStaysWithinItsCount)
{
    ParticleSystemQuad* fountain = add({{"maxParticles", "300"},
                                        {"duration", "-1"},
                                        {"emissionRate", "200"},
                                        {"particleLifespan", "2"},
                                        {"particleLifespanVariance", "0.5"},
                                        {"angle", "90"},
                                        {"angleVariance", "20"},
                                        {"speed", "650"},
                                        {"gravityy", "-450"},
                                        {"startParticleSize", "48"},
                                        {"finishParticleSize", "16"},
                                        {"startColorGreen", "0.7"},
                                        {"startColorBlue", "0.3"},
                                        {"blendFuncDestination", "1"},
                                        {"textureImageData", ""}},
                                       {640, 100});
    // Must have no effect while emission goes on, and with a duration of -1 it does not end.
    fountain->setAutoRemoveOnFinish(true);
    game.advance(1);
    // The shortest life is 2 - 0.5 = 1.5 seconds, so after one second none of the 200 has died.
    EXPECT_NEAR(fountain->getParticleCount(), 200, 1);
    game.advance(4);
    // 200 a second living 2 seconds each would come to about 400, so the limit of 300 has to hold
    // new ones back.
    EXPECT_LE(fountain->getParticleCount(), 300u);
    EXPECT_GT(fountain->getParticleCount(), 200u);
    game.screenshot("particles");
}

TEST_F(ParticleTest, DamagedFilesAreRefusedAndWildNumbersDoNoHarm)
{
    const std::string good = plistOf({});
    // The list runs from text that is no XML or breaks off, through a key without a name, to
    // well-formed files with a negative count, a lifespan that is no number, or image data that
    // holds no image.
    for (const std::string& text :
         {std::string(), std::string("\x89PNG"), good.substr(0, good.size() / 2),
          std::string("<plist><dict><key/></dict></plist>"), plistOf({{"maxParticles", "-5"}}),
          plistOf({{"particleLifespan", "nan"}}), plistOf({{"textureImageData", "AAAA"}})})
        EXPECT_EQ(ParticleSystemQuad::createFromPlist(text), nullptr) << text;

    // These numbers are read without refusal, so the system has to tame them itself: 1e30
    // particles must neither be reserved nor counted, and the infinite rate must not keep a frame
    // from ending.
    const ParticleSystemQuad* wild = add({{"maxParticles", "1e30"},
                                          {"emissionRate", "inf"},
                                          {"speed", "-1e38"},
                                          {"duration", "-1"},
                                          {"blendFuncSource", "12345"}},
                                         {0, 0});
    game.step(3);
    EXPECT_LE(wild->getParticleCount(), 10000u);
    // Positions thrown far off by the huge speed must not smear a square across the middle of the
    // screen.
    EXPECT_EQ(game.pixel({640, 360}), Color4B::BLACK);
}

} // namespace
