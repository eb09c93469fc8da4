#pragma once

#include "assets/Texture.h"
#include "platform/engine/render/Sprite.h"
#include "rules/Tile.h"

#include <string>

/// The atlas "game/card" and the one place where sprites of tiles are made. Seats are view seats: 0 own, 1 right,
/// 2 opposite, 3 left. No maker gives null: a seat or slot out of range gives an empty sprite. Main thread only.
class CardImage : public Texture
{
public:
    /// The places in a seat's row of the perspective view.
    static constexpr int kRowSlots = 17;

    /// Without `create`, null until someone has asked with it.
    static CardImage* getInstance(bool create = true);
    static void destroyInstance();

    static constexpr bool isValidCard(int code) { return isValidTile(code); }
    /// In English, the characters and honours have faces with Latin lettering. An invalid code has the blank "f00".
    static std::string getFaceName(Tile code);

    // The flat style, anchored at the bottom left; the caller places these.

    /// Lying; code 0 shows the back.
    ax::Sprite* createSeatCard(int seat, Tile code) const;
    /// Lying face up, whatever the code.
    ax::Sprite* createOceanCard(int seat, Tile code) const;
    /// An opponent's standing tile.
    ax::Sprite* createHiddenCard(int seat) const;

    // The perspective style: each comes with the place, the size and the z order of its slot on the table.

    ax::Sprite* createLyingCard(int seat, int slot, bool faceUp, Tile code) const;
    /// Only the own seat shows a face.
    ax::Sprite* createStandCard(int seat, int slot, Tile code) const;
    ax::Sprite* createFlowerCard(int seat, int slot, Tile code) const;

    /// A standing tile seen from the front, 74 x 113 and anchored at the bottom left: the picture of a tile.
    ax::Sprite* createFrontCard(Tile code) const;
    ax::Sprite* createLyingFrontCard(Tile code) const;

private:
    CardImage();
};
