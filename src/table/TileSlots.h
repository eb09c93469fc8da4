#pragma once

// The hand-tuned geometry of the perspective view: where each tile of each seat's rows goes on the table.

struct TileSlot
{
    float x = 0;
    float y = 0;
    /// The size that the body is scaled to.
    float width = 0;
    float height = 0;
    int zOrder = 0;

    // Of the own and the top seat only.

    /// Which body: 0 is seen from the front, 7 from farthest to the side.
    int variant = 0;
    float faceX = 0;
    float faceY = 0;
    float faceSkew = 0;
};

enum class SlotRow { Lying, Standing, Flowers };

/// Slot 0 is at the seat's own left hand. Null when the view seat or the slot does not exist.
const TileSlot* findTileSlot(SlotRow row, int seat, int slot);
