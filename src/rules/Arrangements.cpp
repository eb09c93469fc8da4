/*
 * Finds the readings of a sorted row by backtracking over how many copies of each kind are left.
 * `walk` settles one kind at a time, lets its chows use up copies of the next two kinds, and puts
 * the counts back before it tries the next choice. Only readings with the exact number of spare
 * tiles are kept.
 */
#include "rules/Arrangements.h"

namespace {

/// Walks the tiles from the lowest and decides for each kind how many copies go into a pong, begin chows or stay
/// over, so that no arrangement is reached twice.
class ArrangementSearch
{
public:
    ArrangementSearch(const TileRow& sorted, int spareCount) : tiles_(sorted), left_(sorted), spareCount_(spareCount) {}

    std::vector<Arrangement> run() &&
    {
        walk(0, {});
        return std::move(found_);
    }

private:
    void walk(int place, const Arrangement& sofar)
    {
        // Passes over further copies of a kind already settled, and tiles that lower chows have
        // used up.
        while (place < tiles_.size() && left_[tiles_[place]] == 0)
            ++place;
        if (place == tiles_.size()) {
            if (sofar.spare.size() == spareCount_)
                found_.push_back(sofar);
            return;
        }

        const Tile tile = tiles_[place];
        const int held = left_[tile];
        const int possibleChows = startsChow(tile) ? std::min(left_[tile + 1], left_[tile + 2]) : 0;
        left_[tile] = 0;
        // Four copies that can begin no chow give two choices: no pong and four spare, or one pong
        // and one spare.
        for (int pongs = 0; pongs * 3 <= held; ++pongs) {
            for (int chows = 0; chows <= std::min(held - pongs * 3, possibleChows); ++chows) {
                const int spare = held - pongs * 3 - chows;
                // Spare tiles are never taken back further down, so too many here rule out the
                // whole branch; more chows may still fit.
                if (sofar.spare.size() + spare > spareCount_)
                    continue;
                Arrangement next = sofar;
                addCopies(next.pongs, tile, pongs);
                addCopies(next.chows, tile, chows);
                addCopies(next.spare, tile, spare);
                changePartners(tile, -chows);
                // The partners must be lowered before this call, since it reads their counts from
                // `left_`.
                walk(place + 1, next);
                changePartners(tile, chows);
            }
        }
        left_[tile] = held;
    }

    static void addCopies(TileRow& row, Tile tile, int count)
    {
        for (int i = 0; i < count; ++i)
            row.add(tile);
    }

    void changePartners(Tile lowest, int change)
    {
        left_[lowest + 1] += change;
        left_[lowest + 2] += change;
    }

    // Only a reference, so the row must outlive the search.
    const TileRow& tiles_;
    TileCounts left_;
    int spareCount_;
    std::vector<Arrangement> found_;
};

} // namespace

std::vector<Arrangement> findArrangements(const TileRow& sorted, int spareCount)
{
    return ArrangementSearch(sorted, spareCount).run();
}
