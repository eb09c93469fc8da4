#pragma once

#include "dialogs/BaseDialog.h"
#include "rules/GameTerms.h"

#include <vector>

/// A testing aid: a keyboard of tiles, "tile11" to "tile68", on which a hand to be dealt is put together. It confirms
/// with the tiles, followed by zeros, and cancels with zeros. Its check box "neverWin" takes effect at once.
class DialogMjKeyboard : public ResultDialog<DialogMjKeyboard, const std::array<Tile, kHandSize>&>
{
public:
    static DialogMjKeyboard* createDialog(BaseScene* scene);

protected:
    bool create() override;
    void onButtonOK() override;

private:
    explicit DialogMjKeyboard(BaseScene* scene);

    void addKey(Tile tile, ax::Vec2 position);
    void addNeverWinSwitch();
    /// Unless the hand is full, or the set has no more of that tile.
    void addTile(Tile tile);
    void removeLastTile();
    void showTiles();

    std::vector<Tile> tiles_;
    ax::Node* strip_ = nullptr;
};
