#pragma once

#include "platform/engine/ui/ScrollView.h"

#include <functional>
#include <map>
#include <vector>

namespace ax::extension {

class TableView;

/// One row of a table view, placed by its bottom left corner.
class TableViewCell : public Node
{
public:
    static TableViewCell* create();

    /// The row that it shows; -1 while it waits to be reused.
    int getIdx() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// Fills a cell from `TableView::dequeueCell`, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate
{
public:
    /// The cell's `lastTouchLocation` tells where.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
};

/// A scrolling list that builds only the rows in view and reuses their cells. It is vertical at first.
class TableView : public ScrollView
{
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    enum TouchPhase { BEGAN = 1, MOVED, ENDED, CANCELLED };

    static constexpr int kNoCell = -1;

    /// The data source is not owned. It is first asked by `reloadData`, or else when the table enters the scene.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    TableView(TableViewDataSource* dataSource, Size viewSize);

    void setDelegate(TableViewDelegate* delegate);
    /// BOTTOM_UP at first. A change loads the rows and shows the top of the list.
    void setVerticalFillOrder(VerticalFillOrder order);

    /// Builds the rows anew and stays as far from the top as it was; `scrollToTop` starts a different list afresh.
    void reloadData();
    void scrollToTop();
    /// Builds one row anew, when it is in view.
    void updateCellAtIndex(int index);
    /// A cell that has left the view, with its old children; null when there is none.
    TableViewCell* dequeueCell();
    /// Null for a row that is out of view.
    TableViewCell* cellAtIndex(int index) const;

    void onEnter() override;

    /// At the end of every scroll update.
    std::function<void(TableView*)> scrollCallback;
    /// In every scroll update in which the view reaches the end of the last cell.
    std::function<void(TableView*)> endReachedCallback;
    std::function<void(TableView*, int phase, Touch*, Event*)> touchCallback;
    /// A touch has rested for `longTouchDelay` seconds; it is then no tap. A negative delay turns this off.
    std::function<void(TableView*, int cellIndex, Vec2 location)> longTouchCallback;
    float longTouchDelay = 0;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void didScroll() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    int cellCount() const { return static_cast<int>(cellStarts_.size()) - 1; }
    /// How far along the list, from the outer edge of cell 0, a point of the container lies.
    float distanceAlong(Vec2 point) const;
    std::pair<float, float> visibleSpan() const;
    Vec2 cellPosition(int index) const;
    int indexUnder(const Touch& touch) const;

    void measureCells();
    void showVisibleCells();
    void loadCell(int index);
    void recycleCellsOutside(int first, int last);
    void recycleCell(int index);

    void reportTouch(TouchPhase phase, Touch* touch, Event* event);
    void startLongTouch(int index, Vec2 location);
    void cancelLongTouch();
    void unhighlightTouchedCell();

    TableViewDataSource* dataSource_;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    bool loaded_ = false;
    /// The distance along the list at which each cell starts, and at which the last one ends.
    std::vector<float> cellStarts_{0};
    std::map<int, RefPtr<TableViewCell>> shownCells_;
    std::vector<RefPtr<TableViewCell>> freeCells_;
    RefPtr<TableViewCell> touchedCell_;
    bool longTouchFired_ = false;
    bool reportingEnd_ = false;
};

} // namespace ax::extension
