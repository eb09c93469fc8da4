// What a hand may claim, and which tiles would help it.

#include "rules/Arrangements.h"
#include "rules/CKivCard.h"

#include <map>

namespace {

// How much a piece of a set wants the tile that completes it.
constexpr int kOpenPieceScore = 1;
constexpr int kPairScore = 1;
constexpr int kNarrowPieceScore = 5;
constexpr int kLowGapScore = 10;

TileRow findChows(const TileRow& held, int tile)
{
    TileRow chows;
    for (int lowest = tile - 2; lowest <= tile; ++lowest) {
        TileRow withClaimed = held;
        withClaimed.add(tile);
        if (withoutSet(withClaimed, SetKind::Chow, static_cast<Tile>(lowest))) {
            for (int step = 0; step < 3; ++step)
                chows.add(lowest + step);
        }
    }
    return chows;
}

TileRow findHeldKongs(const TileRow& held)
{
    TileRow kongs;
    for (Tile tile : held) {
        if (held.count(tile) == kCopiesPerTile)
            kongs.addOnce(markedConcealed(tile));
    }
    return kongs;
}

/// The tiles of the hand's pongs that it holds once more.
TileRow findAddedKongs(const CKivCard& hand)
{
    TileRow kongs;
    for (const Meld& meld : hand.melds()) {
        if (meld.kind == MeldKind::Pong && hand.findConcealed(meld.tile) != 0)
            kongs.add(meld.tile);
    }
    return kongs;
}

/// Takes sets out of the tiles in every order, and scores the pieces of the remainders that have the most sets taken.
class UsefulTileSearch
{
public:
    /// `weight` is the number of ways in which the search arrives at these tiles.
    void walk(const TileRow& rest, int depth, int weight)
    {
        if (depth >= kMaxMelds - 1 || rest.size() < 3)
            return;
        for (SetKind kind : {SetKind::Chow, SetKind::Pong}) {
            std::optional<TileRow> after;
            for (int place = 0; place + 2 < rest.size(); ++place) {
                after = withoutSetAt(rest, kind, place);
                if (after)
                    walk(*after, depth + 1, weight / 2);
            }
            // Only the attempt on the highest three tiles is looked at.
            offer(after.value_or(rest), after ? depth + 1 : depth, weight);
        }
    }

    std::vector<Tile> bestFirst() const
    {
        std::vector<std::pair<Tile, int>> ranked(scores_.begin(), scores_.end());
        std::vector<Tile> tiles;
        for (size_t i = 0; i < ranked.size(); ++i) {
            for (size_t j = i + 1; j < ranked.size(); ++j) {
                if (ranked[j].second > ranked[i].second)
                    std::swap(ranked[i], ranked[j]);
            }
            tiles.push_back(ranked[i].first);
        }
        return tiles;
    }

private:
    void offer(const TileRow& rest, int level, int weight)
    {
        if (level < deepest_)
            return;
        if (level > deepest_)
            scores_.clear();
        deepest_ = level;
        for (int place = 0; place + 1 < rest.size(); ++place)
            scorePiece(rest[place], rest[place + 1], weight);
    }

    void scorePiece(Tile low, Tile high, int weight)
    {
        if (high == low) {
            scores_[low] += kPairScore * weight;
        } else if (high == low + 2 && startsChow(low)) {
            scores_[low + 1] += (rankOf(low) == 1 ? kLowGapScore : kNarrowPieceScore) * weight;
        } else if (high == low + 1 && isSuitTile(low)) {
            const int score = isTerminal(low) || isTerminal(high) ? kNarrowPieceScore : kOpenPieceScore;
            for (int end : {low - 1, high + 1}) {
                if (isSuitTile(end))
                    scores_[end] += score * weight;
            }
        }
    }

    std::map<Tile, int> scores_;
    int deepest_ = 0;
};

} // namespace

ClaimChoices CKivCard::getClaimOptions(ClaimQuery query, int tile, bool addedKongSearch)
{
    if (readyDeclared)
        return {};
    const TileRow held = concealedTiles();
    const bool mayClaimDiscard = isValidCard(tile) && !isValidCard(drawnTile);
    switch (query) {
    case ClaimQuery::Chow:
        return {mayClaimDiscard && isSuitTile(tile) ? findChows(held, tile) : TileRow()};
    case ClaimQuery::Pong:
        if (mayClaimDiscard && tile != passedPongTile && held.count(tile) >= 2)
            return {{static_cast<Tile>(tile)}};
        return {};
    case ClaimQuery::Kong:
        if (tile == kAsHeld)
            return {findHeldKongs(held), KongType::FromHand};
        return isValidCard(tile) ? findKongsWith(static_cast<Tile>(tile), addedKongSearch) : ClaimChoices{};
    case ClaimQuery::AddedKong:
        return {findAddedKongs(*this), KongType::Added};
    }
    return {};
}

ClaimChoices CKivCard::findKongsWith(Tile tile, bool addedKongSearch)
{
    const TileRow held = concealedTiles();
    if (held.count(tile) >= 3)
        return {{tile}, KongType::Completed};
    if (!addedKongSearch || std::ranges::find(meldKinds, MeldKind::Pong) == meldKinds.end())
        return {};
    if (hasPongOf(tile))
        return {{tile}, KongType::Added};

    // A suit tile that the player keeps back is offered again only once the hand has changed.
    const bool unchanged = std::equal(held.begin(), held.end(), kongSnapshot_.begin() + concealedStart);
    std::ranges::copy(held, kongSnapshot_.begin() + concealedStart);
    ClaimChoices choices{.kongType = KongType::Added};
    for (Tile kept : findAddedKongs(*this)) {
        if (isHonour(kept) || !unchanged)
            choices.tiles.add(kept);
    }
    return choices;
}

std::vector<Tile> CKivCard::getUsefulCards() const
{
    UsefulTileSearch search;
    search.walk(sortedConcealedTiles(), meldCount(), 1 << kMaxMelds);
    return search.bestFirst();
}
