/*
 * Checks that the packs give the game the same pictures, texts, settings and characters as the
 * loose files. Each test reads its reference values from the loose files first, then calls
 * usePacks to move the resource root, and reads the same things again. The order matters, because
 * after the switch the loose files are out of reach. Both tests end by asking the journey for
 * misses, so a lookup that failed quietly along the way still counts.
 */
#include "app/App.h"
#include "assets/SpineRole.h"
#include "assets/Texture.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Sprite.h"
#include "support/foundation/FreshInstall.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

namespace {

/// Reads the shipped assets once from the loose files and once from the packs that the build made of them, which lie
/// in a folder of their own.
class PackedAssetsTest : public testing::Test
{
protected:
    static void usePacks() { ax::FileUtils::getInstance()->setDefaultResourceRootPath(ZELOMAR_PACK_DIR); }

    /// Draws a frame from each atlas, side by side, and compares them pixel by pixel.
    void expectAlike(const Texture& loose, const Texture& packed, const char* frame)
    {
        // Removes the pair of the previous call, which would otherwise lie under the new sprites.
        game.scene()->removeAllChildren();
        for (const auto& [atlas, x] : {std::pair{&loose, 0.0f}, {&packed, 640.0f}}) {
            ax::Sprite* sprite = game.add(atlas->createSprite(frame));
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(x, 0);
        }
        const ax::Size size = loose.createSprite(frame)->getContentSize();
        // A tiny frame would make the comparison say nothing, and one wider than 640 would run
        // into the packed copy drawn beside it.
        ASSERT_GT(size.width, 8) << frame;
        ASSERT_LE(size.width, 640) << frame;
        const auto picture = game.capture();
        int differences = 0;
        // Samples every third pixel at its centre: a frame 100 wide gives 34 columns, from 0.5 to
        // 99.5. The height is capped at the 720 of the window. Differences are counted, so a bad
        // frame gives one failure with its extent.
        for (float x = 0.5f; x < size.width; x += 3) {
            for (float y = 0.5f; y < std::min(size.height, 720.0f); y += 3)
                differences += !looksLike(game.pixel(*picture, {x + 640, y}), game.pixel(*picture, {x, y}));
        }
        EXPECT_EQ(differences, 0) << frame;
    }

    FreshInstall install;
    Journey game;
};

} // namespace

TEST_F(PackedAssetsTest, AtlasesDrawTheSameFromTheirPacks)
{
    const struct
    {
        const char* atlas;
        const char* frame;
    } cases[] = {{"misc", "dialog"}, {"locale1", "linestore"}, {"game/card", "f19"}, {"upload", "head1"}};
    // The textures are held by pointer, so they stay where they are while the vector grows.
    std::vector<std::unique_ptr<Texture>> loose;
    for (const auto& [atlas, frame] : cases) {
        ASSERT_TRUE(loose.emplace_back(std::make_unique<Texture>())->load(atlas)) << atlas;
    }

    usePacks();
    // Proves that the new root holds no loose description that could stand in for the pack.
    ASSERT_FALSE(ax::FileUtils::getInstance()->isFileExist("misc.xml"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        Texture packed;
        ASSERT_TRUE(packed.load(cases[i].atlas)) << cases[i].atlas;
        expectAlike(*loose[i], packed, cases[i].frame);
    }
    EXPECT_THAT(game.takeMisses(), testing::IsEmpty());
}

TEST_F(PackedAssetsTest, TextsSettingsAndCharactersComeFromTheirPacks)
{
    const std::string loading = Language::getInstance(Language::kSimplifiedChinese)->getString("txt_loading");
    const std::string envelopeKey = Configuration::get(Configuration::kEnvelopeKey);
    const ax::Data skeleton = App::getFileData("role", "role3.json");
    // Two empty strings would compare equal later, so the references must hold something.
    ASSERT_FALSE(loading.empty());
    ASSERT_FALSE(envelopeKey.empty());
    // Drops the language already loaded, so that the next getInstance has to read it from the
    // pack.
    Language::release();

    usePacks();
    ASSERT_FALSE(ax::FileUtils::getInstance()->isDirectoryExist("language"));
    EXPECT_EQ(Language::getInstance(Language::kSimplifiedChinese)->getString("txt_loading"), loading);
    EXPECT_EQ(Language::languageIndex, Language::kSimplifiedChinese);
    // Loads the settings anew; without this the key below would still be the one read from the
    // loose files.
    ASSERT_TRUE(Configuration::load());
    EXPECT_EQ(Configuration::get(Configuration::kEnvelopeKey), envelopeKey);

    EXPECT_EQ(App::getFileData("role", "role3.json").text(), skeleton.text());
    EXPECT_NE(SpineRole::create(3), nullptr);
    EXPECT_EQ(App::createSprite("bg", "bg2.jpg")->getContentSize(), ax::Size(1280, 720));
    EXPECT_NE(App::createSkeleton("other", "gameopening"), nullptr);
    EXPECT_THAT(game.takeMisses(), testing::IsEmpty());
}
