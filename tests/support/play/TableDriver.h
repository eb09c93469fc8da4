#pragma once

#include "support/game/Game.h"
#include "table/Kivhall.h"

#include <map>

struct OfflineTableOptions
{
    uint32_t seed = 1;
    /// The first sixteen tiles of the player, written as in "support/rules/Hands.h"; empty leaves them to the seed.
    std::string hand;
    /// The table's `stepTimeFactor`.
    float speed = 0.5f;
    bool swapOffer = false;
};

/// A player at whichever table scene is running, offline or online, who only clicks and presses keys:
///     TableDriver player(game);
///     player.startOffline({.seed = 7});
///     player.playToResult();
///     game.click("readybutton");
class TableDriver
{
public:
    /// What the player has done so far. A kong counts by the meld that it made.
    enum class Deed { Discard, Pass, Chow, Pong, ExposedKong, AddedKong, ConcealedKong, Ready, Win, SelfDraw };

    explicit TableDriver(Game& game) : game_(game) {}

    /// Goes straight to an offline table, as a player called "Tester" with the first character.
    void startOffline(const OfflineTableOptions& options = {});
    /// Makes an offline table play the same game every time. Call it once the scene takes input: the table seeds
    /// itself when it is created, and its rules start over a second later. This also turns the luck assist off.
    void fixSeed(uint32_t seed);

    /// Throws when no table scene is running.
    Kivhall& table() const;
    bool atTable() const;

    /// Has every wait keep to real time, as it must for a table whose messages come from a socket.
    bool realTime = false;

    // Single moves. Each waits for its chance first.

    WACTION waitForDecision();
    /// Taps the tile twice.
    void pick(Tile tile);
    /// A button of the claim bar.
    void choose(ActionKind kind);
    /// One of the groups that the claim bar offers next, from 0.
    void chooseTiles(int choice);
    /// Opens the menu and presses a button of it, such as "mn_view".
    void pressMenu(std::string_view button);

    // Playing

    /// Answers the decision that is waited for: takes wins, ready offers and kongs, the chows and pongs that help, and
    /// discards sensibly, by turns with the mouse and with the keys. At the result panel it presses Ready.
    void decide();
    /// Plays until the condition holds at a decision, which is left open.
    void playUntil(const Journey::Condition& condition);
    /// Drawn hands are played through.
    void playToResult();
    std::map<Deed, int> deeds;

    // What the player sees

    /// The own hand's concealed tiles, ascending.
    std::vector<Tile> concealedTiles() const;
    /// The tiles in a layer of the table, such as "hand1", "flowers0" or "ocean", ascending; 0 for a hidden face.
    std::vector<int> tilesIn(std::string_view layer) const;
    std::vector<ActionKind> offeredActions() const;
    /// The wall's visible tiles in the present view.
    std::vector<const ax::Node*> wallTiles() const;
    /// The player's discard late in a hand: more than 33 tiles discarded, and melds and flowers at every seat.
    bool isLateHand() const;

private:
    void waitUntil(const Journey::Condition& condition);
    void pressBarButton(int tag);
    void pickWithKeys(Tile tile);
    Tile chooseDiscard() const;
    void answerClaim();
    void noteKong(const MeldKinds& before);
    MeldKinds meldKinds() const;
    /// The own hand as the rules would hold it, from what is shown.
    CKivCard shownHand(const TableState& owner) const;

    Game& game_;
};
