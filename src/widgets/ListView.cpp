/*
 * Feeds a table view from the functions in Rows. The list owns one Adapter, which serves as both
 * data source and delegate and asks those functions anew on each call, so it keeps no copy of the
 * data.
 */
#include "widgets/ListView.h"

using namespace ax::extension;

class ListView::Adapter : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit Adapter(Rows rows) : rows_(std::move(rows)) {}

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(rows_.count()); }

    ax::Size tableCellSizeForIndex(TableView* table, int index) override
    {
        return {table->getViewSize().width, rows_.heightOf && holds(index) ? rows_.heightOf(index) : rows_.height};
    }

    TableViewCell* tableCellAtIndex(TableView* table, int index) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell)
            cell = TableViewCell::create();
        // A reused cell still carries the children of the row it showed before.
        cell->removeAllChildren();
        cell->setContentSize(tableCellSizeForIndex(table, index));
        cell->setName("row" + std::to_string(index));
        // The count is asked again here: an index that the data no longer reaches leaves an empty
        // row instead of a call to `fill`.
        if (holds(index))
            rows_.fill(*cell, index);
        return cell;
    }

    void tableCellTouched(TableView*, TableViewCell* cell) override
    {
        if (rows_.onTouched && holds(cell->getIdx()))
            rows_.onTouched(*cell, cell->getIdx());
    }

private:
    bool holds(int index) const { return index >= 0 && static_cast<size_t>(index) < rows_.count(); }

    Rows rows_;
};

ListView* ListView::create(ax::Size viewSize, Rows rows)
{
    return ax::autoreleased(new ListView(viewSize, std::make_unique<Adapter>(std::move(rows))));
}

// The base is built before the member, so it takes the raw pointer first; the move then leaves the
// adapter at the same address.
ListView::ListView(ax::Size viewSize, std::unique_ptr<Adapter> adapter)
    : TableView(adapter.get(), viewSize), adapter_(std::move(adapter))
{
    setDelegate(adapter_.get());
    setBounceable(false);
    setVerticalFillOrder(VerticalFillOrder::TOP_DOWN);
}

// Defaulted here, where Adapter is a complete type, as the unique_ptr needs in order to delete it.
ListView::~ListView() = default;

void ListView::scrollByNotches(float notches)
{
    const ax::Vec2 offset = getContentOffset();
    setContentOffset({offset.x, offset.y + getViewSize().height * notches / 3});
}
