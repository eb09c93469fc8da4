#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/scene/Node.h"
#include "rules/GameTerms.h"
#include "table/WallSeats.h"

/// The 144 face-down tiles around the middle of the table, in both views at once. It breaks at the dice, deals the
/// hands, gives up tiles at both ends, greys the dead wall and reports the tiles left to draw as a table event.
class CardWall
{
public:
    /// The tiles are the children of the table's nodes "wall" and "flatwall". Without seats no hand is dealt to.
    CardWall(ax::Node* table, WallSeats* seats);
    CardWall(const CardWall&) = delete;
    CardWall& operator=(const CardWall&) = delete;
    ~CardWall();

    /// A whole wall, not yet broken.
    void resetWall(bool animate);
    /// Does nothing when the dice do not add up to 3 to 18.
    void breakWall(const Dice& dice);
    /// Sixteen tiles for each seat and one more for the dealer. Ignored while a deal runs.
    void startDealCard(bool animate);
    bool isDealing() const { return dealing_; }

    /// Nothing is taken when fewer are left.
    void takeFront(int tiles);
    void takeBack();
    /// Takes tiles until that many have left the front and the back end is at that index (143 in a whole wall).
    void syncWall(int frontCount, int backIndex);

    void hideWall();
    void setViewMode(bool perspective);

private:
    /// One tile's sprites.
    struct WallTile
    {
        ax::RefPtr<ax::Node> perspective;
        ax::RefPtr<ax::Node> flat;
        /// Where the perspective sprite lies when it is not flying to a hand.
        ax::Vec2 home;

        void setVisible(bool visible) const;
        void setGrey(bool grey) const;
        /// Ends a flight or a fade.
        void settle() const;
        void flyTo(ax::Vec2 target) const;
    };

    int tilesLeft() const { return backIndex_ - frontCount_ + 1; }
    int takenFromBack() const { return kWallSize - 1 - backIndex_; }
    int findDealerSeat() const;
    const WallTile& frontTile(int taken) const;
    const WallTile& backTile(int taken) const;
    void onDealCard();
    void dealTo(int seat, int tiles);
    void markDeadWall();
    void postRemain() const;

    WallSeats* seats_;
    ax::RefPtr<ax::Node> perspectiveLayer_;
    ax::RefPtr<ax::Node> flatLayer_;
    /// Round the table in the direction of the front end, from the right end of the own side; each stack's upper first.
    std::array<WallTile, kWallSize> tiles_;
    /// The first stack of the front end, counted like the tiles.
    int breakStack_ = 0;
    int frontCount_ = 0;
    /// Below `frontCount_` until the wall is broken, so that nothing can be taken.
    int backIndex_ = -1;
    int dealSeat_ = 0;
    int dealStep_ = 0;
    bool dealing_ = false;
    bool animated_ = false;
};
