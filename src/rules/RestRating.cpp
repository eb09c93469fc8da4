// The computer player's feel for single tiles. Its quirks are part of how it plays.

#include "rules/DiscardSearch.h"

namespace {

// Every place starts at this value, and the last pass reads it as the mark of a tile that gained
// nothing or whose bonuses cancelled out.
constexpr int kUnconnected = -1;
constexpr int kLoneHonour = -7;
constexpr int kLoneTerminal = -6;
constexpr int kBarredBonus = 200;
constexpr int kKongBonus = 30;
constexpr int kLiveTripletBonus = 28;
constexpr int kDeadTripletBonus = 24;
/// By the pair's live copies; every pair in the hand lowers it.
constexpr int kPairBonus[] = {-2, 5, 10};
constexpr int kPenaltyPerPair = 2;
constexpr int kTwoSidedBonus = 21;
constexpr int kDeadSidePenalty = 7;
constexpr int kDoubledPartnerPenalty = 3;
constexpr int kDeadGapPenalty = 6;
constexpr int kWeakPairRating = 3;

/// For the 1 and the 2 of a suit, by whether the 3 can still come.
struct EdgeBonus
{
    int one;
    int two;
};
constexpr EdgeBonus kLiveEdge{5, 7};
constexpr EdgeBonus kDeadEdge{-14, -10};

// Rates each place of one row by summing bonuses and penalties in several passes over the same
// ratings. The row must be in ascending order: equal tiles are looked for side by side, and
// partners only at higher places. Both arguments are kept by reference, so they must outlive the
// rater.
class RestRater
{
public:
    RestRater(const TileRow& rest, const DiscardOutlook& outlook) : rest_(rest), outlook_(outlook), size_(rest.size())
    {
        ratings_.fill(kUnconnected);
    }

    // The passes up to the pieces only add to the sums. The lift looks for sums of exactly 0, so
    // it needs them complete. The outer tiles come last, because that pass replaces the -1 that
    // marks a tile as unconnected.
    TileRatings rate()
    {
        rateBarredAndFourthTiles();
        rateEqualTiles();
        // Suit tiles have the lowest codes, so in a sorted row the first honour ends the search.
        for (int low = 0; low < size_ && isSuitTile(rest_[low]); ++low) {
            for (int high = low + 1; high < size_; ++high)
                ratePiece(low, high);
        }
        liftNeighboursOfZero();
        markDownOuterTiles();
        return ratings_;
    }

private:
    /// The tiles put aside as sets are not counted as seen, and a code that is no tile counts as four.
    int live(int tile) const { return kCopiesPerTile - outlook_.visible[tile] - rest_.count(tile); }

    void raiseBoth(int low, int high, int amount)
    {
        ratings_[low] += amount;
        ratings_[high] += amount;
    }

    void rateBarredAndFourthTiles()
    {
        for (int place = 0; place < size_; ++place) {
            const Tile tile = rest_[place];
            ratings_[place] += kBarredBonus * static_cast<int>(std::ranges::count(outlook_.avoid, tile));
            // With four held and one of them in the rest, 4 - 1 = 3 lie outside it, and the fourth
            // earns the bonus.
            if (place + 1 < size_ && outlook_.held[tile] - rest_.count(tile) >= 3)
                ratings_[place] += kKongBonus;
        }
    }

    // In 11 11 11 25 31 only the second place counts, so a triplet with other tiles after it is
    // one pair here.
    int countPairs() const
    {
        int pairs = 0;
        for (int place = 0; place + 1 < size_; ++place)
            pairs += rest_[place] == rest_[place + 1] && (place + 3 >= size_ || rest_[place + 2] != rest_[place]);
        return pairs;
    }

    // A single pair with two live copies gains 10 - 2 * 1 = 8; once the row has a second pair, it
    // gains 10 - 2 * 2 = 6. The clamp keeps the index inside the table when the live count falls
    // below 0.
    int bonusForCopies(Tile tile, int copies) const
    {
        if (copies == 2)
            return kPairBonus[std::clamp(live(tile), 0, 2)] - kPenaltyPerPair * countPairs();
        if (copies == 3)
            return live(tile) > 0 ? kLiveTripletBonus : kDeadTripletBonus;
        return copies > 3 ? kKongBonus : 0;
    }

    void rateEqualTiles()
    {
        for (int place = 0; place < size_; ++place)
            ratings_[place] += bonusForCopies(rest_[place], rest_.count(rest_[place]));
    }

    // Works by place, not by code: in 24 24 25 the 25 is rated once with each 24, and loses 3 each
    // time for the doubled partner.
    void ratePiece(int low, int high)
    {
        const Tile tile = rest_[low];
        // With four 13s live, the 11 of 11 12 gains 4 + 5 = 9 and the 12 gains 4 + 7 = 11.
        if (rest_[high] == tile + 1 && rankOf(tile) == 1) {
            const int outs = live(tile + 2);
            ratings_[low] += outs > 0 ? outs + kLiveEdge.one : kDeadEdge.one;
            ratings_[high] += outs > 0 ? outs + kLiveEdge.two : kDeadEdge.two;
        } else if (rest_[high] == tile + 1) {
            raiseBoth(low, high, kTwoSidedBonus);
            // For 24 25 with two 23s live and no 26, each tile gains 21 + 2 - 7 = 16 in all.
            for (int outs : {live(tile - 1), live(tile + 2)})
                raiseBoth(low, high, outs > 0 ? outs : -kDeadSidePenalty);
            ratings_[high] -= rest_.count(tile) > 1 ? kDoubledPartnerPenalty : 0;
            ratings_[low] -= rest_.count(tile + 1) > 1 ? kDoubledPartnerPenalty : 0;
        } else if (rest_[high] == tile + 2 && startsChow(tile)) {
            // The chow test keeps out 19 and 21, which also differ by 2 but belong to different
            // suits.
            const int outs = live(tile + 1);
            raiseBoth(low, high, outs > 0 ? outs : -kDeadGapPenalty);
        }
    }

    // The first of two pairs with one live copy each, and no partners, comes to -1 + 5 - 2 * 2 = 0
    // and is set to 3. Changes count at once, so a tile lifted from 0 is no longer 0 for the
    // comparisons after it.
    void liftNeighboursOfZero()
    {
        for (int low = 0; low + 2 < size_; ++low) {
            for (int high = low + 1; high < size_; ++high) {
                if (ratings_[low] != 0 && ratings_[high] != 0)
                    continue;
                const int distance = rest_[high] - rest_[low];
                if (distance == 0)
                    ratings_[low] = ratings_[high] = kWeakPairRating;
                else if (distance <= 2 && isSuitTile(rest_[low]) && suitOf(rest_[low]) == suitOf(rest_[high]))
                    raiseBoth(low, high, distance == 1 ? 2 : 1);
            }
        }
    }

    void markDownOuterTiles()
    {
        for (int place = 0; place < size_; ++place) {
            const Tile tile = rest_[place];
            int& rating = ratings_[place];
            // A lone 19 ends at -6 and a lone 25 stays at -1, while a 19 with another sum just
            // loses 1.
            if (rating == kUnconnected)
                rating = isHonour(tile) ? kLoneHonour : isTerminal(tile) ? kLoneTerminal : kUnconnected;
            else if (rankOf(tile) == 1 || rankOf(tile) == 9) // This takes in the east wind and the green dragon.
                --rating;
        }
    }

    const TileRow& rest_;
    const DiscardOutlook& outlook_;
    int size_;
    TileRatings ratings_;
};

} // namespace

// Places beyond the row's size keep the starting -1.
TileRatings evaluateRest(const TileRow& rest, const DiscardOutlook& outlook)
{
    return RestRater(rest, outlook).rate();
}
