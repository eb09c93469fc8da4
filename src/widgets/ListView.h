#pragma once

#include "platform/engine/ui/TableView.h"

/// A table view that runs from the top down, does not bounce, and gets its rows from functions:
///     ListView::create({464, 602}, {.count = [this] { ... }, .height = 140, .fill = [this](auto& row, int i) { ... }})
class ListView : public ax::extension::TableView
{
public:
    struct Rows
    {
        std::function<size_t()> count;
        float height = 0;
        /// In place of `height`, for rows that differ.
        std::function<float(size_t index)> heightOf;
        /// The row comes empty, with its size, and named "row" and its index.
        std::function<void(ax::Node& row, size_t index)> fill;
        /// The row's `lastTouchLocation` tells where.
        std::function<void(ax::Node& row, size_t index)> onTouched;
    };

    static ListView* create(ax::Size viewSize, Rows rows);
    ~ListView() override;

    /// A notch of the mouse wheel moves the list by a third of its height.
    void scrollByNotches(float notches);

private:
    class Adapter;

    ListView(ax::Size viewSize, std::unique_ptr<Adapter> adapter);

    std::unique_ptr<Adapter> adapter_;
};
