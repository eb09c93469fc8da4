/*
 * Plays a hand by looking at the table's pending action and answering it with clicks and key
 * presses. Once a decision is open, the discard, the claim or the result panel is handled, and
 * discards and claims are counted in `deeds`. Those counts sway later choices: they alternate
 * mouse and keys and hold back chows. The player's hand is read from the bottom view, while the
 * rules' own state serves the AI that proposes a discard. Whatever goes through `table` throws
 * when no table scene is running.
 */
#include "support/play/TableDriver.h"

#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Random.h"
#include "scenes/SceneGameOffline.h"
#include "support/rules/Hands.h"
#include "table/TableValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// Until the claim bar's last button has rolled in.
constexpr float kBarSeconds = 0.9f;
// Waited out both after opening the menu and after pressing its button.
constexpr float kMenuSeconds = 0.6f;
constexpr float kResultPanelSeconds = 1.5f;
/// No player waits longer for their next decision.
constexpr float kPatience = 240;

} // namespace

// The profile, the debug switch and the preset hand are set before the scene is created. The seed
// can only follow `enter`, because `fixSeed` reaches the rules through the running table.
void TableDriver::startOffline(const OfflineTableOptions& options)
{
    MemberState::account = "Tester";
    MemberState::roleId = 1;
    MemberState::level = 1;
    Game::profile().setFloat("GameSpeed", options.speed);
    TableValues::debugMode = !options.hand.empty();
    const TileRow hand = tilesOf(options.hand);
    // The preset is the dealt hand: a kong's fourth tile is one that the player draws.
    if (static_cast<size_t>(hand.size()) > TableValues::debugPresetHand.size())
        throw std::invalid_argument(fmt::format("The hand \"{}\" has more tiles than are dealt", options.hand));
    std::ranges::copy(hand, TableValues::debugPresetHand.begin());

    game_.enter(SceneGameOffline::create());
    fixSeed(options.seed);
    TableValues::change3SkipOffer = !options.swapOffer;
}

void TableDriver::fixSeed(uint32_t seed)
{
    seedRandom(seed);
    table().core.setLuck(0, 0, 0, 0, 0, 0);
}

bool TableDriver::atTable() const
{
    return dynamic_cast<SceneGame*>(game_.scene()) != nullptr;
}

Kivhall& TableDriver::table() const
{
    if (!atTable())
        throw std::runtime_error("The player is not at a table");
    // The dynamic cast in `atTable` has just proved the type, so a static one will do.
    return static_cast<SceneGame*>(game_.scene())->table();
}

void TableDriver::waitUntil(const Journey::Condition& condition)
{
    // The same number means real seconds here and game seconds below.
    if (realTime)
        game_.awaitUntil(condition, kPatience);
    else
        game_.waitUntil(condition, kPatience);
}

WACTION TableDriver::waitForDecision()
{
    waitUntil([this] { return table().getPendingAction() != WACTION::None; });
    return table().getPendingAction();
}

void TableDriver::pick(Tile tile)
{
    // The view takes input only while the hand is playable, which can come later than the decision
    // itself.
    CardBottom& hand = table().seats.getCardBottom();
    waitUntil([&] { return hand.isPlayable(); });
    // A meld may show the same tile, and the concealed tiles are to the right of the melds.
    const ax::Node* rightmost = nullptr;
    for (const ax::Node* sprite : game_.find("hand0")->getChildren()) {
        if (sprite->getTag() == tile && (!rightmost || sprite->getX() > rightmost->getX()))
            rightmost = sprite;
    }
    // The point is worked out once, so the second click lands where the first did, wherever the
    // first has moved the sprite.
    const ax::Vec2 point = Journey::centerOf(rightmost);
    game_.click(point);
    game_.click(point);
    game_.step(2);
}

// Moves the selection from the left, one press for each tile that may be discarded, since refused
// tiles are skipped. For held tiles A, B, C with B refused, reaching C takes two presses. The walk
// stops at the first copy of the tile in the view's own order.
void TableDriver::pickWithKeys(Tile tile)
{
    const CardBottom& hand = table().seats.getCardBottom();
    for (const Tile held : hand.getConcealedTiles()) {
        if (!hand.isRefused(held))
            game_.press(Journey::Key::KEY_RIGHT_ARROW);
        if (held == tile)
            break;
    }
    game_.press(Journey::Key::KEY_ENTER);
    game_.step(2);
}

void TableDriver::pressBarButton(int tag)
{
    waitUntil([this] { return table().getChildByName("selection") != nullptr; });
    game_.advance(kBarSeconds);
    // The bar is looked up anew, because frames have run since it was first seen.
    game_.click(table().getChildByName("selection")->getChildByTag(tag));
    game_.step(2);
}

void TableDriver::choose(ActionKind kind)
{
    // The bar's buttons carry their `ActionKind` as their tag.
    pressBarButton(static_cast<int>(kind));
}

void TableDriver::chooseTiles(int choice)
{
    // The groups are tagged from 1, so choice 0 presses the button with tag 1.
    pressBarButton(choice + 1);
}

void TableDriver::pressMenu(std::string_view button)
{
    game_.press(Journey::Key::KEY_MENU);
    game_.advance(kMenuSeconds);
    game_.click(button);
    game_.advance(kMenuSeconds);
}

void TableDriver::decide()
{
    switch (waitForDecision()) {
    case WACTION::Discard:
        // The count goes up before the test, so the first discard is made with the keys, the
        // second with the mouse, and so on.
        if (++deeds[Deed::Discard] % 2 == 0)
            pick(chooseDiscard());
        else
            pickWithKeys(chooseDiscard());
        // A discard that was refused or missed would leave the same decision open, and `playUntil`
        // would go round on it.
        if (table().getPendingAction() == WACTION::Discard)
            throw std::runtime_error("The table did not take the discard");
        break;
    case WACTION::Result:
        game_.advance(kResultPanelSeconds);
        game_.click("readybutton");
        // `atTable` is asked first because `table` throws once the scene has been left. Without
        // this wait the next round could meet the same result again.
        waitUntil([this] { return !atTable() || table().getPendingAction() != WACTION::Result; });
        break;
    default:
        answerClaim();
    }
}

// The condition is tested only while a decision is open and before it is answered. The wait inside
// `decide` then finds that decision at once.
void TableDriver::playUntil(const Journey::Condition& condition)
{
    for (waitForDecision(); !condition(); waitForDecision())
        decide();
}

void TableDriver::playToResult()
{
    playUntil([this] { return table().getPendingAction() == WACTION::Result; });
}

// The melds come first in the tiles, so the concealed part starts where the melds end. The result
// keeps a pointer to `owner`, which must outlive it.
CKivCard TableDriver::shownHand(const TableState& owner) const
{
    const CardBottom& view = table().seats.getCardBottom();
    CKivCard hand;
    hand.owner = &owner;
    view.getCards(hand.tiles, hand.flowers, hand.meldKinds);
    hand.concealedStart = view.getMeldEnd();
    hand.lastIndex = view.getCount();
    hand.sortHand();
    return hand;
}

Tile TableDriver::chooseDiscard() const
{
    const CardBottom& view = table().seats.getCardBottom();
    std::vector<Tile> allowed = concealedTiles();
    std::erase_if(allowed, [&](Tile tile) { return view.isRefused(tile); });

    const TableState& state = table().core.table();
    const CKivCard hand = shownHand(state);
    // The AI answers with a position in the hand, which `getCard` turns into a tile.
    const Tile best = hand.getCard(CKivAI(state).chooseDiscard(hand, Tiles::None, Tiles::None));
    // The AI does not know which tiles the view refuses. If it proposes 7 and the allowed ones are
    // 3, 5 and 9, the highest, 9, is discarded; with none allowed, 7 stands.
    return std::ranges::count(allowed, best) > 0 || allowed.empty() ? best : allowed.back();
}

void TableDriver::answerClaim()
{
    // Ordered by preference: the first kind that is also offered wins, so passing is left for when
    // nothing better is on the bar.
    constexpr std::pair<ActionKind, Deed> kPreference[] = {
        {ActionKind::SelfDraw, Deed::SelfDraw}, {ActionKind::WinOnDiscard, Deed::Win}, {ActionKind::Ready, Deed::Ready},
        {ActionKind::Kong, Deed::ExposedKong},  {ActionKind::Pong, Deed::Pong},        {ActionKind::Chow, Deed::Chow},
        {ActionKind::Pass, Deed::Pass}};
    std::vector<ActionKind> offered = offeredActions();
    // A player who took every chow would seldom win.
    if (deeds[Deed::Chow] > deeds[Deed::Pass])
        std::erase(offered, ActionKind::Chow);
    const auto [kind, deed] =
        *std::ranges::find_if(kPreference, [&](auto choice) { return std::ranges::count(offered, choice.first) > 0; });

    // Must be read before the choice, as `noteKong` finds the new kong by comparing.
    const MeldKinds before = meldKinds();
    choose(kind);
    // Some choices lead to a second question, which tiles to use, and the first group is taken.
    if (table().getPendingAction() == WACTION::ClaimTiles)
        chooseTiles(0);
    if (kind == ActionKind::Kong)
        noteKong(before);
    else
        ++deeds[deed];
}

// The button is the same for the three sorts of kong, so the sort is told from the first meld that
// changed. A pong that became a kong was added to; otherwise the new meld's own kind decides
// between concealed and exposed.
void TableDriver::noteKong(const MeldKinds& before)
{
    // Another decision also ends the wait, for a kong that never reaches the melds.
    waitUntil([&] { return meldKinds() != before || table().getPendingAction() != WACTION::None; });
    const MeldKinds after = meldKinds();
    const auto [was, is] = std::ranges::mismatch(before, after);
    // None of the earlier melds differs, so no kong is counted.
    if (was == before.end())
        return;
    ++deeds[*was == MeldKind::Pong           ? Deed::AddedKong
            : *is == MeldKind::ConcealedKong ? Deed::ConcealedKong
                                             : Deed::ExposedKong];
}

MeldKinds TableDriver::meldKinds() const
{
    return shownHand(table().core.table()).meldKinds;
}

std::vector<Tile> TableDriver::concealedTiles() const
{
    const std::span<const Tile> held = table().seats.getCardBottom().getConcealedTiles();
    // Sorting a copy leaves the view's order alone, which `pickWithKeys` counts along.
    std::vector<Tile> tiles(held.begin(), held.end());
    std::ranges::sort(tiles);
    return tiles;
}

std::vector<int> TableDriver::tilesIn(std::string_view layer) const
{
    std::vector<int> tiles;
    for (const ax::Node* sprite : table().getChildByName(layer)->getChildren()) {
        if (sprite->getTag() != ax::Node::INVALID_TAG && sprite->isVisible())
            tiles.push_back(sprite->getTag());
    }
    std::ranges::sort(tiles);
    return tiles;
}

std::vector<ActionKind> TableDriver::offeredActions() const
{
    std::vector<ActionKind> kinds;
    // Without a bar the list stays empty.
    if (const ax::Node* bar = table().getChildByName("selection")) {
        for (const ax::Node* button : bar->getChildren()) {
            // The timer shares the bar with the buttons, and its tag must not be read as an
            // action.
            if (button->getTag() != ax::Node::INVALID_TAG && button->getName() != "timer")
                kinds.push_back(static_cast<ActionKind>(button->getTag()));
        }
    }
    std::ranges::sort(kinds);
    return kinds;
}

std::vector<const ax::Node*> TableDriver::wallTiles() const
{
    std::vector<const ax::Node*> tiles;
    // The wall has two layers, and visibility decides which tiles of either count.
    for (const char* layer : {"wall", "flatwall"}) {
        for (const ax::Node* tile : table().getChildByName(layer)->getChildren()) {
            if (tile->isVisible(true))
                tiles.push_back(tile);
        }
    }
    return tiles;
}

bool TableDriver::isLateHand() const
{
    if (table().getPendingAction() != WACTION::Discard || tilesIn("ocean").size() <= 33)
        return false;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        // A meld end of 1 means that the seat has no meld yet. One seat without melds or without
        // flowers is enough to say no.
        if (table().seats.getCardViewBySeat(seat)->getMeldEnd() == 1 ||
            tilesIn("flowers" + std::to_string(seat)).empty())
            return false;
    }
    return true;
}
