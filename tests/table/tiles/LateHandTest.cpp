/*
 * Lays out a whole late hand, with melds, flowers, discards and a broken wall, and checks that
 * both views show the same tiles cheaply. Faces are read back from the tags of the tile nodes,
 * where a hidden tile counts as 0. The other tests stand, hide and reveal full rows at every seat
 * and ask the card images for codes and slots out of range.
 */
#include "overlays/Wallpaper.h"
#include "platform/engine/render/Renderer.h"
#include "table/CardImage.h"
#include "table/tiles/TileTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum MeldKind;

void playLateHand(TileTable& table)
{
    table.wall.resetWall(false);
    table.wall.breakWall({2, 3, 4});
    table.wall.syncWall(84, 138);

    // The kinds claim tiles from the front of the list: three for the chow, then four for each
    // kong, which leaves eight concealed. That makes 19: a hand of 16, one more for each of the
    // two kongs, and a drawn tile. The 139s stand for tile 39.
    table.own.setCards(TileList{22, 24, 23, 52, 52, 52, 52, 139, 139, 139, 139, 11, 12, 13, 27, 28, 31, 44, 51},
                       std::vector{Chow, ExposedKong, ConcealedKong});
    table.right.setCards(TileList{41, 41, 41, 15, 15, 15, 15, 36, 35, 37}, std::vector{Pong, ExposedKong, Chow});
    // Ten melded tiles and seven unknown ones make 17, which is 16 plus one for the single kong.
    table.right.addCount(7);
    table.top.setCards(TileList{21, 21, 21, 21, 17, 19, 18, 53, 53, 53, 32, 32, 32, 32},
                       std::vector{ConcealedKong, Chow, Pong, ExposedKong});
    table.top.addCount(4);
    table.left.setCards(TileList{26, 26, 26, 26, 33, 34, 35, 42, 42, 42, 42},
                        std::vector{ExposedKong, Chow, ConcealedKong});
    table.left.addCount(7);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each seat starts two flowers further on than the one before and wraps round, so the rows
        // hold the same flowers in different orders.
        for (int flower = 0; flower < kFlowerCount; ++flower)
            table.hands[seat]->addFlower(Tiles::Spring + (flower + 2 * seat) % kFlowerCount, false);
        table.hands[seat]->refresh(HandMode::Standing);
    }
    for (int round = 0; round < 2; ++round) {
        // The second round stops 20 codes earlier, so the highest tiles are discarded once and the
        // others twice.
        for (int code = Tiles::FirstSuit; code <= Tiles::White - 20 * round; ++code) {
            if (isValidTile(static_cast<Tile>(code)))
                table.ocean.addCard(static_cast<Tile>(code), false);
        }
    }
}

std::vector<std::multiset<Tile>> everyFace(const TileTable& table)
{
    // Multisets ignore order but keep duplicates. The lists come sorted by position, and positions
    // differ between the views.
    std::vector<std::multiset<Tile>> layers;
    for (const char* layer :
         {"hand0", "hand1", "hand2", "hand3", "flowers0", "flowers1", "flowers2", "flowers3", "ocean"}) {
        const TileList faces = table.facesOn(layer);
        layers.emplace_back(faces.begin(), faces.end());
    }
    return layers;
}

TEST(LateHand, BothViewsShowTheSameTilesInFewDrawCalls)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kEnglish}) {
        TileTable table(language);
        Wallpaper wallpaper(table.node());
        wallpaper.showBackground(false);
        wallpaper.showTableCloth(false);
        playLateHand(table);
        const auto faces = everyFace(table);

        for (const bool perspective : {true, false}) {
            table.setViewMode(perspective);
            wallpaper.setViewMode(perspective);
            // The draw call count belongs to a drawn frame, so the table has to run on in the new
            // view before it is read.
            table.advance(1);
            table.screenshot(fmt::format("tiles-{}-{}", perspective ? "perspective" : "flat", language));
            EXPECT_EQ(everyFace(table), faces);
            EXPECT_LE(table.director().getRenderer()->getDrawCallCount(), 16);
        }
    }
}

TEST(LateHand, FullRowsStandAndLieOpenAtEverySeat)
{
    TileTable table;
    const TileList tiles{11, 15, 19, 21, 23, 25, 28, 29, 31, 33, 36, 38, 41, 44, 51, 52, 53};
    table.wall.resetWall(false);
    for (const bool perspective : {true, false}) {
        table.setViewMode(perspective);
        for (const HandMode mode : {HandMode::FaceDown, HandMode::Standing, HandMode::Revealed}) {
            for (CardBase* hand : table.hands) {
                hand->setCards(tiles);
                hand->refresh(mode);
            }
            table.screenshot(fmt::format("rows-{}-{}", perspective ? "perspective" : "flat", static_cast<int>(mode)));
            // Face down, the player's own 17 tiles are all still there, but each is tagged 0.
            EXPECT_EQ(table.facesOn("hand0"), mode == HandMode::FaceDown ? TileList(tiles.size()) : tiles);
        }
        // The player opposite lays the row from right to left, so reading it from the left gives
        // the list backwards. This relies on Revealed being the last mode of the loop.
        EXPECT_EQ(table.facesOn("hand2"), TileList(tiles.rbegin(), tiles.rend()));
    }
}

TEST(CardImage, NamesFacesByLanguageAndGivesEmptySpritesOutOfRange)
{
    const TileTable table(Language::kEnglish);
    for (const auto& [code, name] : {std::pair<Tile, const char*>{41, "f41e"},
                                     {19, "f19e"},
                                     {21, "f21"},
                                     {61, "f61"},
                                     {45, "f00"},
                                     {60, "f00"},
                                     {69, "f00"}})
        EXPECT_EQ(CardImage::getFaceName(code), name);
    // The name follows the language at the time of the call, so the table need not be rebuilt.
    Language::languageIndex = Language::kSimplifiedChinese;
    EXPECT_EQ(CardImage::getFaceName(41), "f41");

    const CardImage& atlas = *CardImage::getInstance();
    // Bad arguments still yield a sprite, not null, but one without size or children.
    for (const ax::Sprite* sprite :
         {atlas.createSeatCard(4, 11), atlas.createOceanCard(-1, 11), atlas.createHiddenCard(0),
          atlas.createLyingCard(0, 17, true, 11), atlas.createStandCard(255, 0, 11), atlas.createFlowerCard(0, 8, 61),
          atlas.createFlowerCard(0, 0, 60)}) {
        EXPECT_EQ(sprite->getContentSize(), ax::Size());
        EXPECT_EQ(sprite->getChildrenCount(), 0u);
    }
}

} // namespace
