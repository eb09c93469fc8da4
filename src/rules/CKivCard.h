#pragma once

#include "rules/GameTerms.h"
#include "rules/StyleTable.h"
#include "rules/TileRow.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct TableState;

/// A set that lies on the table.
struct Meld
{
    MeldKind kind = MeldKind::None;
    /// Without the mark of a concealed kong; for a chow its lowest tile.
    Tile tile = 0;
    int slot = 0;
};

/// One way to read concealed tiles: chows by their lowest tile, pongs, and the tiles left over; each list ascending.
struct Arrangement
{
    TileRow chows;
    TileRow pongs;
    TileRow spare;
};

enum class ClaimQuery { Chow, Pong, Kong, AddedKong };

/// What a hand can make: three ascending tiles for each chow, one tile for each pong or kong.
struct ClaimChoices
{
    TileRow tiles;
    KongType kongType = KongType::None;
};

struct FlowerWin
{
    ActionKind kind = ActionKind::EightFlowers;
    uint16_t fromUser = 0;
    Tile flower = 0;
};

enum class TurnPhase { Idle, AboutToDraw, JustDrew, Discarding };

/// One player's seat at the offline server: who they are, their tiles, and what the rules remember about them. It
/// also answers what the hand may claim, what it waits for, whether it wins and for how many tai.
class CKivCard
{
public:
    /// For `checkWin` and `getClaimOptions`: no tile comes from outside.
    static constexpr int kAsHeld = -1;

    static constexpr bool isValidCard(int tile) { return isValidTile(tile); }
    static constexpr bool isFlower(int tile) { return ::isFlower(tile); }

    /// Prepares for a new deal. The player, the seat and the dealer's streak stay.
    void reset();
    /// Appends without sorting; ignores what is no tile, and a tile too many.
    void addCard(int tile);
    /// Takes a concealed tile out, which ends the first turn and the bonus after a kong; 0 for any other slot.
    Tile removeCard(int slot);
    Tile getCard(int slot) const;
    void addFlower(Tile flower);
    /// Gives up a flower that another player robs; the others close up behind it.
    void removeFlower(Tile flower);
    /// The slot of the first flower among the tiles, or 0.
    int findFlower() const;
    /// The first concealed slot that holds the tile, or 0.
    int findConcealed(Tile tile) const;
    void sortHand();

    std::span<const Tile> allTiles() const { return {tiles.data() + 1, tiles.data() + lastIndex + 1}; }
    std::span<const Tile> meldedTiles() const { return allTiles().first(concealedStart - 1); }
    TileRow concealedTiles() const { return TileRow(allTiles().subspan(concealedStart - 1)); }
    TileRow sortedConcealedTiles() const;
    std::vector<Meld> melds() const;
    int meldCount() const;
    bool hasPongOf(Tile tile) const;

    // The melds change nothing when the tiles that they need are not held.

    /// Melds `tile` with the other two of `shape`, or with the first partners held when `shape` does not name it.
    /// `shape` becomes the meld as it lies: partner, claimed tile, partner.
    bool doChow(Tile tile, ActionTiles& shape);
    bool doPong(Tile tile);
    /// All the tiles must be in the hand already. Returns the tile as it lies in the meld, or 0.
    Tile doKong(KongType type, bool concealed, Tile tile);
    /// A robbed kong gives up one tile and becomes a pong.
    void yieldKongTile(Tile tile);
    /// A hand that declines is not offered ready again until it has changed.
    void setReady(bool declared);

    /// The tai of the best reading of the hand with `tile`, or -1 when it does not win. Unless `scoreCandidates` is
    /// set, every win counts 0.
    int checkWin(bool drawnBySelf, int tile);
    /// Whether one more tile makes five sets and a pair; sets `waits` and `twoSidedWait`. Unless forced, a hand that
    /// declined ready with these tiles is not ready.
    bool checkListen(bool force);
    /// The ready test for a hand that is shown at the table; a missing eighth flower is a wait too. `flowers` and
    /// `tiles` end at their first 0, and `tiles` begins at slot 1.
    static bool getListenCards(std::span<const MeldKind> kinds, std::span<const Tile> flowers,
                               std::span<const Tile> tiles, TileRow& waits);
    /// All eight flowers, or seven while another player holds the eighth; sets `bestPatterns`.
    std::optional<FlowerWin> checkFlowerWin();
    /// Whether the dealt hand has nine or more unconnected terminals and honours. Answers once in a hand.
    bool checkIsolatedTerminals();

    /// Nothing for a hand that has declared ready. With `addedKongSearch`, a kong query also looks at the pongs.
    ClaimChoices getClaimOptions(ClaimQuery query, int tile = kAsHeld, bool addedKongSearch = false);
    /// The tiles that would bring the hand closer to ready, the most useful first.
    std::vector<Tile> getUsefulCards() const;

    /// Scores the melds with one reading of the concealed tiles, whose `spare` is the pair, and lists the patterns.
    int countTai(const Arrangement& arrangement, const TileRow& concealed, ScoreList& list) const;
    /// Lists the pattern with the tai given, or else with the table's if it is enabled. Returns the tai listed.
    static int addStyle(Pattern pattern, ScoreList& list, std::optional<int> tai = {});

    // The player.
    uint16_t userId = 0;
    uint32_t joinValue = 0;
    uint64_t points = 0;
    std::string nickname;
    bool firstFlag = false;
    bool autoPlay = false;

    // The seat.
    const TableState* owner = nullptr;
    uint8_t seatPosition = 0;
    /// 0 east to 3 north. Like `flowerIndex`, it comes from the dice of each hand.
    uint8_t windIndex = 0;
    uint8_t flowerIndex = 0;
    /// 0 unless this player deals.
    int dealerStreak = 0;

    // The tiles.
    HandSlots tiles{};
    int concealedStart = 1;
    int lastIndex = 0;
    MeldKinds meldKinds{};
    FlowerSlots flowers{};
    /// From the draw until the discard.
    Tile drawnTile = 0;

    // The course of the hand.
    TurnPhase turnPhase = TurnPhase::Idle;
    /// Option requests since the last draw.
    int requestCount = 0;
    bool firstTurn = true;
    bool readyDeclared = false;
    bool robbingKong = false;
    /// While above 0, a win that was passed bars the next; it counts down at each own discard.
    int passState = 0;
    Tile passedPongTile = 0;
    /// `Added`, or `Completed` for any other kong, until the discard that follows.
    KongType lastKongKind = KongType::None;

    // What the last ready test found.
    TileRow waits;
    bool twoSidedWait = false;

    // The win.
    bool scoreCandidates = false;
    Tile winTile = 0;
    /// How many tiles the hand waited for before `winTile` came.
    int winWaitCount = 0;
    /// The streak of a dealer who pays this player.
    int payingDealerStreak = 0;
    ResultRole resultRole = ResultRole::Uninvolved;
    bool selfDrawn = false;
    bool thirteenOrphansFound = false;
    bool eightPairsFound = false;
    ScoreList bestPatterns;

private:
    bool layMeld(MeldKind kind, const TileRow& meld, const TileRow& rest);
    void replaceMeld(Tile tile, MeldKind from, MeldKind to, const TileRow& rest);
    void setTiles(const TileRow& melded, TileRow concealed);
    std::vector<Arrangement> findWins(const TileRow& concealed);
    bool declinedTheseTiles();
    ClaimChoices findKongsWith(Tile tile, bool addedKongSearch);

    bool isolatedChecked_ = false;
    /// The tiles with which ready was declined.
    std::optional<HandSlots> readySnapshot_;
    /// The concealed tiles when added kongs were last looked for.
    HandSlots kongSnapshot_{};
};
