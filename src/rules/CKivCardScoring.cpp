// Counts the tai of a winning hand. The values and the way they stack are this game's house rules.

#include "rules/CKivCard.h"
#include "rules/TableState.h"

#include <algorithm>

namespace {

using enum Pattern;

/// Five sets and the pair.
constexpr int kGroupCount = kMaxMelds + 1;

/// The winds, the flowers and the dragons each have a run of patterns.
Pattern patternAfter(Pattern first, int steps)
{
    // Steps by position in the enum, so the order of the patterns in each run must not change.
    return static_cast<Pattern>(static_cast<int>(first) + steps);
}

int countIf(const TileRow& tiles, auto test)
{
    return static_cast<int>(std::ranges::count_if(tiles, test));
}

// Scores one reading of a winning hand. The constructor merges the melds with the concealed sets,
// and count then runs each group of patterns once, adding entries to the list and their tai to the
// total. The hand's state, such as winTile, winWaitCount, selfDrawn and twoSidedWait, must be set
// beforehand, since it is read but not worked out here. Chows are represented by their lowest
// tile.
class TaiCounter
{
public:
    TaiCounter(const CKivCard& hand, const Arrangement& concealed, ScoreList& list)
        : hand_(hand), table_(*hand.owner), concealedChows_(concealed.chows), list_(list), chows_(concealed.chows),
          pongs_(concealed.pongs), pair_(concealed.spare.empty() ? Tiles::None : concealed.spare[0])
    {
        // A triplet of the tile that was won on a discard counts as exposed.
        concealedPongs_ = pongs_.size() - (!hand.selfDrawn && pongs_.contains(hand.winTile) ? 1 : 0);
        for (const Meld& meld : hand.melds()) {
            (meld.kind == MeldKind::Chow ? chows_ : pongs_).add(meld.tile);
            kongs_ += meldSize(meld.kind) == kCopiesPerTile;
            // A concealed kong adds to the concealed pongs and leaves the hand concealed; any
            // other meld makes it exposed.
            ++(meld.kind == MeldKind::ConcealedKong ? concealedPongs_ : exposedMelds_);
        }
        // Melds were appended after the concealed sets, and countTwinChows compares neighbours, so
        // the rows are sorted again.
        chows_.sort();
        pongs_.sort();
    }

    int count(const TileRow& concealedTiles)
    {
        countWayOfWinning();
        countWait();
        countTwinChows();
        countSimples(concealedTiles);
        countOwnWinds();
        countFlowers();
        countLastTile();
        countAllChows();
        countTerminals();
        countChowRuns();
        countPongs();
        countSuitsAndHonours();
        countDealer();
        // This has to come last, as it depends on the final total. A hand that has listed only
        // patterns worth nothing gets this entry too.
        addIf(total_ == 0, NoPattern);
        return total_;
    }

private:
    void add(Pattern pattern) { total_ += CKivCard::addStyle(pattern, list_); }

    void addIf(bool shown, Pattern pattern)
    {
        if (shown)
            add(pattern);
    }

    bool isConcealed() const { return exposedMelds_ == 0; }
    bool hasFlower(int flower) const { return std::ranges::find(hand_.flowers, flower) != hand_.flowers.end(); }

    /// The pongs, kongs and pair whose tile passes the test.
    int countAlike(auto test) const { return countIf(pongs_, test) + (test(pair_) ? 1 : 0); }

    void countWayOfWinning()
    {
        addIf(hand_.thirteenOrphansFound, ThirteenOrphans);
        addIf(hand_.eightPairsFound, EightPairs);
        // A positive `dealerStreak` marks the dealer, who can get Heavenly here but neither of the
        // other two.
        if (hand_.firstTurn && hand_.meldCount() == 0) {
            if (hand_.dealerStreak > 0)
                addIf(table_.discards.empty(), Heavenly);
            else if (hand_.selfDrawn)
                add(Earthly);
            else
                addIf(table_.firstDiscard, Human);
        }
        // The special hands do not score as concealed, but through the second branch they still
        // score a self-draw.
        if (isConcealed() && !hand_.thirteenOrphansFound && !hand_.eightPairsFound)
            add(hand_.selfDrawn ? ConcealedSelfDraw : Concealed);
        else
            addIf(hand_.selfDrawn, SelfDraw);
        addIf(hand_.readyDeclared, Ready);
        addIf(hand_.robbingKong, RobbedKong);
    }

    // Looks at the concealed chows alone, as a melded chow was complete before the winning tile
    // came. Winning on 15 with chow 14 is a middle wait; winning on 13 with chow 11, or on 17 with
    // chow 17, is an edge wait. At most one of the three patterns is given.
    void countWait()
    {
        const Tile tile = hand_.winTile;
        const bool onlyWait = hand_.winWaitCount == 1;
        const bool endsLowChow = rankOf(tile) == 3 && concealedChows_.contains(tile - 2);
        const bool beginsHighChow = rankOf(tile) == 7 && concealedChows_.contains(tile);
        if (onlyWait && concealedChows_.contains(tile - 1))
            add(MiddleWait);
        else if (onlyWait && (endsLowChow || beginsHighChow))
            add(EdgeWait);
        else
            addIf(pair_ != Tiles::None && pair_ == tile && hand_.winWaitCount <= 1, SingleWait);
    }

    void countTwinChows()
    {
        int twins = 0;
        for (int place = 0; place + 1 < chows_.size(); ++place) {
            if (chows_[place] == chows_[place + 1]) {
                ++twins;
                // Skips the partner, so that no chow is used in two twins: three equal chows give
                // one twin and four give two.
                ++place;
            }
        }
        addIf(isConcealed() && twins > 0, twins == 1 ? TwinChows : DoubleTwinChows);
    }

    void countSimples(const TileRow& concealedTiles)
    {
        // Tests the tiles rather than the sets, so it also works for special hands, whose
        // arrangement does not cover all their tiles. Any mark on a tile is removed before the
        // test.
        const auto isSimple = [](Tile tile) { return isSuitTile(plainTile(tile)) && !isTerminal(plainTile(tile)); };
        addIf(std::ranges::all_of(hand_.meldedTiles(), isSimple) && std::ranges::all_of(concealedTiles, isSimple),
              AllSimples);
    }

    void countOwnWinds()
    {
        for (int wind = 0; wind < kSeatCount; ++wind) {
            // The round wind counts from 1, while seats and this loop count from 0.
            const bool ofRound = roundWindOf(table_.roundCode) == wind + 1;
            const bool ofSeat = hand_.windIndex == wind;
            // Each wind takes two places in the enum, one for the single and one for the double
            // pattern, so wind 1 lies two steps after East.
            if (pongs_.contains(Tiles::East + wind) && (ofRound || ofSeat))
                add(patternAfter(ofRound && ofSeat ? DoubleEast : East, 2 * wind));
        }
    }

    void countFlowers()
    {
        const auto hasFourFrom = [this](int first) {
            return hasFlower(first) && hasFlower(first + 1) && hasFlower(first + 2) && hasFlower(first + 3);
        };
        addIf(hasFourFrom(Tiles::Spring), FourSeasons);
        addIf(hasFourFrom(Tiles::Plum), FourPlants);

        const bool season = hasFlower(Tiles::Spring + hand_.flowerIndex);
        const bool plant = hasFlower(Tiles::Plum + hand_.flowerIndex);
        // Each seat has three patterns in a row, and only one of them is given: the one for both
        // flowers replaces the two for a single flower.
        if (season || plant)
            add(patternAfter(season && plant ? SpringAndPlum : season ? Spring : Plum, 3 * hand_.flowerIndex));
    }

    void countLastTile()
    {
        addIf(hand_.lastKongKind != KongType::None, AfterKong);
        addIf(exposedMelds_ == kMaxMelds && !hand_.selfDrawn, AllClaimed);
        addIf(table_.wall.isExhausted(), hand_.selfDrawn ? LastDraw : LastDiscard);
    }

    void countAllChows()
    {
        // A wind pair is judged by the dealer's seat, not by the round wind.
        const bool plainPair =
            isSuitTile(pair_) || (isWind(pair_) && dealerSeatOf(table_.roundCode) != hand_.windIndex);
        addIf(chows_.size() == kMaxMelds && std::ranges::none_of(hand_.flowers, isFlower) && hand_.twoSidedWait &&
                  plainPair,
              AllChows);
    }

    // Every one of the six groups must contain a terminal or an honour. Four terminal pongs, a
    // dragon pong and a wind pair give 4 + 2 = 6 without an outside chow, so TerminalsAndHonours.
    // A hand of honours alone is left to countSuitsAndHonours.
    void countTerminals()
    {
        const int honours = countAlike(isHonour);
        const int terminals = countAlike(isTerminal);
        const int outsideChows =
            countIf(chows_, [](Tile lowest) { return isTerminal(lowest) || isTerminal(lowest + 2); });
        if (honours == kGroupCount || honours + terminals + outsideChows != kGroupCount)
            return;
        if (outsideChows == 0)
            add(honours == 0 ? AllTerminals : TerminalsAndHonours);
        else
            add(honours == 0 ? PureOutside : MixedOutside);
    }

    static bool spansAllSuits(const TileRow& sets)
    {
        // A match needs one set from each suit, so starting from suit 1 is enough: 14 asks for 24
        // and 34.
        return std::ranges::any_of(sets, [&](Tile tile) {
            return suitOf(tile) == 1 && sets.contains(suitTile(2, rankOf(tile))) &&
                   sets.contains(suitTile(3, rankOf(tile)));
        });
    }

    void countChowRuns()
    {
        // The lowest tiles 21, 24 and 27 together cover ranks 1 to 9 of one suit.
        const bool straight = std::ranges::any_of(chows_, [this](Tile lowest) {
            return rankOf(lowest) == 1 && chows_.contains(lowest + 3) && chows_.contains(lowest + 6);
        });
        addIf(straight, isConcealed() ? ConcealedStraight : Straight);
        addIf(spansAllSuits(chows_), isConcealed() ? ConcealedTripleChow : TripleChow);
    }

    void countPongs()
    {
        if (concealedPongs_ >= 3)
            add(patternAfter(ThreeConcealedPongs, concealedPongs_ - 3));
        addIf(kongs_ >= 3, kongs_ == 3 ? ThreeKongs : FourKongs);
        addIf(pongs_.size() == kMaxMelds, AllPongs);
        addIf(spansAllSuits(pongs_), TriplePong);
    }

    // Counts groups, not tiles: four in one suit and two of honours make the six for HalfFlush.
    // Special hands are read as fewer than six groups, so they do not reach the flushes or
    // AllHonours.
    void countSuitsAndHonours()
    {
        int largestSuit = 0;
        for (int suit = 1; suit <= kSuitCount; ++suit) {
            const auto inSuit = [suit](Tile tile) { return suitOf(tile) == suit; };
            largestSuit = std::max(largestSuit, countAlike(inSuit) + countIf(chows_, inSuit));
        }
        const int honours = countAlike(isHonour);
        addIf(honours > 0 && largestSuit > 0 && honours + largestSuit == kGroupCount, HalfFlush);
        countDragons();
        const int winds = countIf(pongs_, isWind);
        addIf(winds == 3 && isWind(pair_), LittleWinds);
        addIf(winds == 4, BigWinds);
        addIf(largestSuit == kGroupCount, FullFlush);
        addIf(honours == kGroupCount, AllHonours);
    }

    void countDragons()
    {
        // LittleDragons and BigDragons replace the entries for the single dragons. Two dragon
        // pongs beside another pair are listed one by one.
        const int dragons = countIf(pongs_, isDragon);
        if (dragons == 3) {
            add(BigDragons);
        } else if (dragons == 2 && isDragon(pair_)) {
            add(LittleDragons);
        } else {
            for (Tile tile : pongs_) {
                if (isDragon(tile))
                    add(patternAfter(GreenDragon, tile - Tiles::Green));
            }
        }
    }

    void countDealer()
    {
        if (hand_.dealerStreak > 0)
            total_ += listStreak(hand_.dealerStreak, Dealer, DealerStreak);
        else if (hand_.payingDealerStreak > 0) // Only the dealer pays this, so it is shown but is not in the total.
            listStreak(hand_.payingDealerStreak, DealerPays, DealerStreakPays);
    }

    int listStreak(int streak, Pattern firstHand, Pattern laterHands)
    {
        if (streak == 1)
            return CKivCard::addStyle(firstHand, list_);
        // The tai grows with the streak, so it is worked out here instead of being taken from the
        // table.
        return CKivCard::addStyle(laterHands, list_, streakTai(laterHands, streak));
    }

    const CKivCard& hand_;
    const TableState& table_;
    // A reference into the arrangement, which must outlive the counter; `chows_` is a copy that
    // also takes in the melded chows.
    const TileRow& concealedChows_;
    ScoreList& list_;
    TileRow chows_;
    /// Kongs included.
    TileRow pongs_;
    Tile pair_;
    // Includes concealed kongs, but not a triplet completed by another player's discard.
    int concealedPongs_ = 0;
    int kongs_ = 0;
    int exposedMelds_ = 0;
    int total_ = 0;
};

} // namespace

int CKivCard::countTai(const Arrangement& arrangement, const TileRow& concealed, ScoreList& list) const
{
    // Each candidate reading starts with an empty list.
    list.clear();
    return TaiCounter(*this, arrangement, list).count(concealed);
}

// Returns the tai added, or 0 if nothing is listed. A value passed in `tai` overrides the one in
// the table and also skips the test of whether the pattern is enabled; a pattern beyond the table
// is refused in both cases.
int CKivCard::addStyle(Pattern pattern, ScoreList& list, std::optional<int> tai)
{
    if (static_cast<size_t>(pattern) >= styleTable.size() || (!tai && !styleOf(pattern).enabled))
        return 0;
    const int counted = tai.value_or(styleOf(pattern).tai);
    list.push_back({pattern, static_cast<uint8_t>(counted)});
    return counted;
}
