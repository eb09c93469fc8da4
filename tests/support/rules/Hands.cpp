/*
 * Turns hands written as text into tiles and loads them into a CKivCard. tilesOf reads the
 * notation, and setHand cuts off each bracketed meld for addMeld before it adds the tiles that
 * remain.
 */
#include "support/rules/Hands.h"

#include <cctype>
#include <stdexcept>

namespace {

void addMeld(CKivCard& hand, const TileRow& meld, bool concealed)
{
    // The first tile of a chow or pong stays out of the hand and is handed to doPong or doChow
    // instead; a kong needs all its copies in the hand first.
    for (int place = meld.size() == kCopiesPerTile ? 0 : 1; place < meld.size(); ++place)
        hand.addCard(meld[place]);
    ActionTiles shape{meld[0], meld[1], meld[2]};
    const bool made = meld.size() == kCopiesPerTile ? hand.doKong(KongType::Completed, concealed, meld[0]) != 0
                      : meld[0] == meld[1]          ? hand.doPong(meld[0])
                                                    : hand.doChow(meld[0], shape);
    if (!made)
        throw std::invalid_argument("not a meld");
    hand.lastKongKind = KongType::None;
}

} // namespace

TileRow tilesOf(std::string_view text)
{
    // A letter's index is its suit number, m 1, p 2, s 3 and f 6, so "13m" gives suitTile(1, 1)
    // and suitTile(1, 3).
    constexpr std::string_view kSuits = " mps  f";
    TileRow tiles;
    TileRow ranks;
    for (char letter : text) {
        if (std::isdigit(letter)) {
            ranks.add(letter - '0');
        } else if (std::islower(letter)) {
            for (Tile rank : ranks)
                tiles.add(suitTile(static_cast<int>(kSuits.find(letter)), rank));
            ranks = {};
        } else if (std::isupper(letter)) {
            tiles.add(Tiles::East + std::string_view("ESWN......GRB").find(letter));
        }
    }
    return tiles;
}

Tile tileOf(std::string_view text)
{
    return tilesOf(text)[0];
}

void setHand(CKivCard& hand, std::string_view text)
{
    hand.reset();
    // The opening bracket needs no step of its own, as tilesOf skips whatever is neither digit nor
    // letter.
    for (size_t end; (end = text.find_first_of("])")) != text.npos; text.remove_prefix(end + 1))
        addMeld(hand, tilesOf(text.substr(0, end)), text[end] == ')');
    for (Tile tile : tilesOf(text)) {
        if (isFlower(tile))
            hand.addFlower(tile);
        else
            hand.addCard(tile);
    }
    hand.sortHand();
}
