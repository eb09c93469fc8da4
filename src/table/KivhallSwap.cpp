// Exchanging up to three tiles after an offline deal. The deal's hold on the pump lasts until that is over.

#include "app/App.h"
#include "app/RewardTimers.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/actions/Actions.h"
#include "table/Kivhall.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"

namespace {

// Any other mode ends the exchange.
constexpr int kGoOnSwapping = 1;
constexpr Placement kPanel{.position = {640, 400}, .name = "switch", .z = TableZ::SwapPanel};

ax::Node* addSwapPanel(ax::Node* table)
{
    ax::Sprite* panel = addSprite(table, atlasGameItem, "talk", kPanel);
    const auto [width, height] = panel->getContentSize();
    addSprite(panel, atlasMisc, "change3logo", {.position = {width / 2, height}, .scale = 0.5f});
    addButton(panel, {.atlas = &atlasLocale, .frames = "btndiscard", .position = {width / 2, -32}, .name = "finish"},
              [](CButton* button) {
                  // Disabled at the first press, so that the event is not posted twice.
                  button->setEnabled(false);
                  postTableEvent(TableEvent::SwapMode);
              });
    // Starts empty. showSwapPanel finds it by its name and writes the number of swaps left.
    addLabel(panel, "", {.size = 50, .fill = {10, 10, width - 20, height - 40}, .name = "remain"});
    panel->setOpacity(0);
    panel->runAction(ax::FadeIn::create(0.5f));
    return panel;
}

} // namespace

// The result tells the caller whether an exchange is now open. If so, the hold lasts until endSwap
// releases it.
bool Kivhall::offerSwap()
{
    swapOpen_ =
        OnlineState::offlineMode && !autoPlay_ && !TableValues::change3SkipOffer && App::isEnabled(Feature::TileSwap);
    if (swapOpen_)
        selection_.askSwitchCard(ProfileSqlite::getInstance()->getInt("Games_Change3"), change3Timer.remaining());
    return swapOpen_;
}

void Kivhall::switchCardSelection(int mode)
{
    // An exchange that was still in the air when the player finished reports its end too.
    if (!swapOpen_)
        return;
    // Going on needs a swap that is left. After the last one swapTile has brought the count to 0,
    // and even kGoOnSwapping then ends the exchange.
    if (mode == kGoOnSwapping && TableValues::change3SwapsLeft > 0)
        showSwapPanel();
    else
        endSwap();
}

void Kivhall::showSwapPanel()
{
    // The panel stays up between swaps, so only its text changes on later calls.
    ax::Node* panel = getChildByName(kPanel.name);
    if (!panel)
        panel = addSwapPanel(this);
    panel->getChildByName<ax::Label>("remain")->setString(localized("game_switch", TableValues::change3SwapsLeft));
    ownHand().setPlayable(true);
    showMenuCorner(false);
}

void Kivhall::swapTile(Tile tile)
{
    // From now on playClaimPrompt has its prompts revised by the core before it offers them.
    swapUsed_ = true;
    TableValues::change3SwapsLeft -= 1;
    // The core makes the exchange first, and the tile that it returns then takes the old one's
    // place in the shown hand.
    ownHand().switchCard(tile, core.switchCard(ownUserId(), tile));
}

void Kivhall::endSwap()
{
    // Closed first, so that a late call of switchCardSelection returns at once and cannot release
    // the hold again.
    swapOpen_ = false;
    TableValues::change3SwapsLeft = 0;
    removeChildByName(kPanel.name);
    ownHand().setPlayable(false);
    showMenuCorner(true);
    releaseHold();
}
