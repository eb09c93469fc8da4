/*
 * Supplies a table with numbered rows and counts what the table does with them, so that tests can
 * check taps, highlights, stops and the reuse of cells. One object is both data source and
 * delegate: the table asks it for the number, size and content of rows, and reports back through
 * the delegate methods. The table is given a plain pointer to it, so it has to outlive the table.
 */
#pragma once

#include "platform/engine/render/Sprite.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/TableView.h"

/// Numbered blue rows of 300 x 60, and a record of what their table has reported.
struct Rows : ax::extension::TableViewDataSource, ax::extension::TableViewDelegate
{
    using TableView = ax::extension::TableView;
    using TableViewCell = ax::extension::TableViewCell;

    /// Four rows high, from (100, 100) to (400, 340).
    TableView* makeTable()
    {
        TableView* table = TableView::create(this, {300, 240});
        table->setPosition(100, 100);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setDelegate(this);
        return table;
    }

    int numberOfCellsInTableView(TableView*) override { return count; }
    ax::Size tableCellSizeForIndex(TableView*, int) override { return {300, 60}; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++cellsMade;
        }
        ++cellsFilled;
        // A reused cell still holds the picture and number of the row it showed before, so it is
        // emptied before it is filled again.
        cell->removeAllChildren();

        ax::Sprite* back = ax::Sprite::create();
        // The picture is 2 shorter than the row, which leaves a thin gap between neighbours.
        back->setTextureRect({0, 0, 300, 58});
        back->setColor(ax::Color3B::BLUE);
        ax::Label* number = ax::Label::createWithSystemFont(std::to_string(index), "", 30);
        for (ax::Node* part : std::initializer_list<ax::Node*>{back, number}) {
            part->setPosition(150, 30);
            cell->addChild(part);
        }
        return cell;
    }

    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    // Highlights count up and unhighlights down, so 0 means that each highlight has been taken
    // back.
    void tableCellHighlight(TableView*, TableViewCell*) override { ++highlighted; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { --highlighted; }
    void scrollViewDidStop(ax::extension::ScrollView*) override { ++stops; }

    // A hundred rows of 60 make 6000 of content in a view 240 high, which leaves 5760 to scroll.
    int count = 100;
    int cellsMade = 0;
    int cellsFilled = 0;
    int highlighted = 0;
    int stops = 0;
    std::vector<int> touched;
};
