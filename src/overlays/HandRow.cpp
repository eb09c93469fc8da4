/*
 * Works out where the tiles of a finished hand go and then makes a picture of each. The layout
 * touches no node; callers add its entries in order, so that a stacked tile is drawn over the ones
 * beneath it.
 */
#include "overlays/HandRow.h"

#include "table/CardImage.h"
#include "table/TableTerms.h"
#include "widgets/Sprites.h"

namespace {

constexpr int kKongSize = 4;
constexpr float kStackedRise = 28;

} // namespace

std::vector<LaidTile> layOutHand(const MeldKinds& meldKinds, const HandSlots& tiles, float gap)
{
    std::vector<LaidTile> laid;
    float x = 0;
    const auto lay = [&](Tile face, LaidTile::Kind kind) {
        laid.push_back({{x, 0}, plainTile(face), kind});
        x += kHandRowPitch;
    };

    size_t next = kFirstHandSlot;
    for (const MeldKind kind : meldKinds) {
        if (kind == MeldKind::None)
            break;
        // A kind without tiles takes neither slots nor width.
        const int size = meldSize(kind);
        if (size == 0)
            continue;
        // A meld of three gives slots 0, 1, 2; a kong gives 0, 1, 3 and keeps slot 2 for the top,
        // the one face a concealed kong shows.
        for (const int offset : {0, 1, size - 1})
            lay(kind == MeldKind::ConcealedKong ? Tiles::None : tiles[next + offset], LaidTile::Kind::Melded);
        // `x` is already three tiles on: for a kong at 0 it is 246, and 246 - 164 = 82 is the
        // middle tile.
        if (size == kKongSize)
            laid.push_back(
                {{x - 2 * kHandRowPitch, kStackedRise}, plainTile(tiles[next + 2]), LaidTile::Kind::Stacked});
        next += size;
    }
    // Added without melds too, so the concealed tiles then start at `gap`.
    x += gap;
    for (; next < tiles.size() && tiles[next] != Tiles::None; ++next)
        lay(tiles[next], LaidTile::Kind::Concealed);
    return laid;
}

ax::Node* addLaidTile(ax::Node* parent, const LaidTile& tile)
{
    const CardImage* images = CardImage::getInstance();
    auto* card = tile.face == Tiles::None ? images->createSeatCard(ViewSeat::Own, tile.face)
                                          : images->createOceanCard(ViewSeat::Own, tile.face);
    card->setTag(tile.face);
    return addPlaced(parent, card, {.position = tile.position, .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT, .name = "tile"});
}
