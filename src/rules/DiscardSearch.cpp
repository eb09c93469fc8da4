#include "rules/DiscardSearch.h"

#include "rules/Arrangements.h"

#include <climits>
#include <unordered_set>
#include <utility>

namespace {

/// What is counted depends on the order in which remainders are met, and on how often: the first meeting at a new
/// depth rates the whole remainder, later ones put a pair aside. So the order is fixed, and only visits that can
/// change nothing are skipped.
class DiscardSearch
{
public:
    DiscardSearch(const TileRow& sorted, const DiscardOutlook& outlook) : outlook_(outlook)
    {
        uint64_t weight = 1;
        for (Tile tile : sorted) {
            if (keyWeights_[tile] == 0)
                keyWeights_[tile] = std::exchange(weight, weight * (kCopiesPerTile + 1));
        }
    }

    Tile run(const TileRow& sorted, int meldCount)
    {
        rate(sorted);
        // A plan has one bit for each set to come, the next in the highest place: 0 a chow, 1 a pong.
        for (unsigned plan = 0; plan < 1u << (kMaxMelds - meldCount); ++plan) {
            searchMelds(sorted, meldCount, plan);
            searchMelds(sorted, meldCount, plan);
        }
        return mostCounted();
    }

private:
    /// Tells the parts of the hand apart.
    uint64_t keyOf(const TileRow& rest) const
    {
        uint64_t key = 0;
        for (Tile tile : rest)
            key += keyWeights_[tile];
        return key;
    }

    void searchMelds(const TileRow& rest, int depth, unsigned plan)
    {
        if (depth == kMaxMelds) {
            evaluatePairs(rest, depth);
            return;
        }
        const uint64_t visit = keyOf(rest) << kMaxMelds | plan;
        if (settledVisits_.contains(visit))
            return;

        const int depthOnEntry = bestDepth_;
        const unsigned pongBit = 1u << (kMaxMelds - 1 - depth);
        const SetKind kind = plan & pongBit ? SetKind::Pong : SetKind::Chow;
        bool evaluated = false;
        for (int place = 0; place + 2 < rest.size(); ++place) {
            if (const auto after = withoutSetAt(rest, kind, place))
                searchMelds(*after, depth + 1, plan & ~pongBit);
            else if (!std::exchange(evaluated, true))
                evaluatePairs(rest, depth);
        }
        if (bestDepth_ == depthOnEntry)
            settledVisits_.insert(visit);
    }

    void evaluatePairs(const TileRow& rest, int depth)
    {
        if (depth < bestDepth_)
            return;
        if (depth > bestDepth_) {
            if (rate(rest)) {
                bestDepth_ = depth;
                settledVisits_.clear();
            }
            return;
        }
        bool foundPair = false;
        // A pair of the two highest tiles is not put aside.
        for (int place = 0; place + 2 < rest.size(); ++place) {
            if (rest[place] == rest[place + 1]) {
                TileRow others = rest;
                others.take({rest[place], rest[place]});
                rate(others);
                foundPair = true;
            }
        }
        if (!foundPair)
            rate(rest);
    }

    /// False for a remainder that was rated before, or that is both longer and worse than another.
    bool rate(const TileRow& rest)
    {
        if (!evaluatedRests_.insert(keyOf(rest)).second)
            return false;

        const TileRatings ratings = evaluateRest(rest, outlook_);
        int sum = 0;
        for (int place = 0; place < rest.size(); ++place) {
            sum += ratings[place];
            if (ratings[place] < lowestScore_) {
                lowestScore_ = ratings[place];
                lowestTiles_ = {};
            }
            if (ratings[place] == lowestScore_)
                lowestTiles_.addOnce(rest[place]);
        }

        const int average = rest.size() < 2 ? 0 : sum / (rest.size() - 1);
        if (average < bestAverage_ && shortestRest_ < rest.size())
            return false;
        bestAverage_ = std::max(bestAverage_, average);
        shortestRest_ = std::min(shortestRest_, rest.size());
        for (Tile tile : lowestTiles_) {
            discardCandidates_.addOnce(tile);
            ++candidateCounts_[tile];
        }
        return true;
    }

    /// Among equals, the later candidate.
    Tile mostCounted() const
    {
        Tile best = Tiles::None;
        for (Tile tile : discardCandidates_) {
            if (candidateCounts_[tile] >= candidateCounts_[best])
                best = tile;
        }
        return best;
    }

    const DiscardOutlook& outlook_;
    std::array<uint64_t, Tiles::Bamboo + 1> keyWeights_{};
    std::unordered_set<uint64_t> evaluatedRests_;
    /// Visits that were made from beginning to end at the present `bestDepth_`.
    std::unordered_set<uint64_t> settledVisits_;
    int bestDepth_ = -1;
    int bestAverage_ = INT_MIN;
    int shortestRest_ = INT_MAX;
    int lowestScore_ = INT_MAX;
    TileRow lowestTiles_;
    TileRow discardCandidates_;
    std::array<int, Tiles::Bamboo + 1> candidateCounts_{};
};

} // namespace

Tile searchDiscard(const TileRow& sorted, int meldCount, const DiscardOutlook& outlook)
{
    if (sorted.size() == 2)
        return sorted.back();
    return DiscardSearch(sorted, outlook).run(sorted, meldCount);
}
