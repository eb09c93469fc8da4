#pragma once

#include "rules/Tile.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

/// A list of at most 24 tiles that needs no heap, so that the searches can copy it freely.
class TileRow
{
public:
    static constexpr int kCapacity = 24;

    TileRow() = default;
    TileRow(std::initializer_list<Tile> tiles) : TileRow(std::span(tiles.begin(), tiles.size())) {}
    explicit TileRow(std::span<const Tile> tiles)
    {
        for (Tile tile : tiles)
            add(tile);
    }

    using value_type = Tile;
    using const_iterator = const Tile*;
    const Tile* begin() const { return tiles_.data(); }
    const Tile* end() const { return tiles_.data() + size_; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Tile operator[](int index) const { return tiles_[index]; }
    Tile back() const { return tiles_[size_ - 1]; }
    int count(int tile) const { return static_cast<int>(std::count(begin(), end(), tile)); }
    bool contains(int tile) const { return std::find(begin(), end(), tile) != end(); }

    /// A full row drops the tile.
    void add(int tile)
    {
        if (size_ < kCapacity)
            tiles_[size_++] = static_cast<Tile>(tile);
    }

    void addOnce(int tile)
    {
        if (!contains(tile))
            add(tile);
    }

    /// Takes one copy for each tile listed and keeps the order of the rest; false, with no change, when one is missing.
    bool take(std::initializer_list<int> wanted);
    void truncate(int size) { size_ = static_cast<uint8_t>(std::min<int>(size_, size)); }
    void sort();

    bool operator==(const TileRow& other) const { return std::ranges::equal(*this, other); }
    auto operator<=>(const TileRow& other) const
    {
        return std::lexicographical_compare_three_way(begin(), end(), other.begin(), other.end());
    }

private:
    std::array<Tile, kCapacity> tiles_{};
    uint8_t size_ = 0;
};

/// How many there are of each tile code.
class TileCounts
{
public:
    TileCounts() = default;
    explicit TileCounts(std::span<const Tile> tiles) { add(tiles); }

    void add(std::span<const Tile> tiles)
    {
        for (Tile tile : tiles)
            ++counts_[tile];
    }

    uint8_t& operator[](int tile) { return counts_[static_cast<Tile>(tile)]; }
    int operator[](int tile) const { return counts_[static_cast<Tile>(tile)]; }

private:
    std::array<uint8_t, 256> counts_{};
};
