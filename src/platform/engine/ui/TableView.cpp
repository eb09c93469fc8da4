#include "platform/engine/ui/TableView.h"

#include "platform/engine/scene/Event.h"

#include <algorithm>

namespace ax::extension {
namespace {

constexpr auto kLongTouchKey = "LongTouchEvent";
constexpr float kEdgeTolerance = 0.01f;

} // namespace

TableViewCell* TableViewCell::create()
{
    return autoreleased(new TableViewCell);
}

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize)
{
    return autoreleased(new TableView(dataSource, viewSize));
}

TableView::TableView(TableViewDataSource* dataSource, Size viewSize) : ScrollView(viewSize), dataSource_(dataSource)
{
    setDirection(Direction::VERTICAL);
    // An empty container at the top, which the first rows then hang from.
    getContainer()->setContentSize({viewSize.width, 0});
    getContainer()->setPosition(minContainerOffset());
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    ScrollView::setDelegate(delegate);
    tableDelegate_ = delegate;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (std::exchange(fillOrder_, order) == order)
        return;
    reloadData();
    scrollToTop();
}

void TableView::onEnter()
{
    if (!loaded_)
        reloadData();
    ScrollView::onEnter();
}

void TableView::reloadData()
{
    loaded_ = true;
    cancelLongTouch();
    recycleCellsOutside(0, kNoCell);

    Vec2 offset = getContentOffset();
    const float oldHeight = getContainer()->getHeight();
    measureCells();
    offset.y += oldHeight - getContainer()->getHeight();
    setContentOffset(clampOffset(offset));
}

void TableView::scrollToTop()
{
    setContentOffset({0, minContainerOffset().y});
}

void TableView::updateCellAtIndex(int index)
{
    if (!shownCells_.contains(index))
        return;
    const bool wasTouched = touchedCell_ && touchedCell_->index_ == index;
    recycleCell(index);
    loadCell(index);
    if (wasTouched)
        touchedCell_ = cellAtIndex(index);
}

TableViewCell* TableView::dequeueCell()
{
    if (freeCells_.empty())
        return nullptr;
    TableViewCell* cell = freeCells_.back();
    cell->retain();
    freeCells_.pop_back();
    return autoreleased(cell);
}

TableViewCell* TableView::cellAtIndex(int index) const
{
    const auto found = shownCells_.find(index);
    return found == shownCells_.end() ? nullptr : found->second.get();
}

void TableView::measureCells()
{
    cellStarts_.assign(1, 0);
    const int count = dataSource_->numberOfCellsInTableView(this);
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        cellStarts_.push_back(cellStarts_.back() + (isHorizontal() ? size.width : size.height));
    }
    Size size = getViewSize();
    (isHorizontal() ? size.width : size.height) = cellStarts_.back();
    getContainer()->setContentSize(size);
}

float TableView::distanceAlong(Vec2 point) const
{
    if (isHorizontal())
        return point.x;
    return fillOrder_ == VerticalFillOrder::TOP_DOWN ? cellStarts_.back() - point.y : point.y;
}

std::pair<float, float> TableView::visibleSpan() const
{
    const Vec2 corner = -getContentOffset();
    return std::minmax({distanceAlong(corner), distanceAlong(corner + getViewSize().toVec2())});
}

Vec2 TableView::cellPosition(int index) const
{
    if (isHorizontal())
        return {cellStarts_[index], 0};
    const bool topDown = fillOrder_ == VerticalFillOrder::TOP_DOWN;
    return {0, topDown ? cellStarts_.back() - cellStarts_[index + 1] : cellStarts_[index]};
}

int TableView::indexUnder(const Touch& touch) const
{
    const float distance = distanceAlong(getContainer()->convertToNodeSpace(touch.getLocation()));
    const auto next = std::ranges::upper_bound(cellStarts_, distance);
    return next == cellStarts_.end() ? kNoCell : static_cast<int>(next - cellStarts_.begin()) - 1;
}

void TableView::didScroll()
{
    const RefPtr<TableView> self(this);
    const bool atEnd = cellCount() > 0 && visibleSpan().second >= cellStarts_.back() - kEdgeTolerance;
    // The callback is likely to reload, which scrolls again.
    if (atEnd && endReachedCallback && !std::exchange(reportingEnd_, true)) {
        endReachedCallback(this);
        reportingEnd_ = false;
    }
    showVisibleCells();
    ScrollView::didScroll();
    if (scrollCallback)
        scrollCallback(this);
}

void TableView::showVisibleCells()
{
    const auto [from, to] = visibleSpan();
    const auto begin = cellStarts_.begin();
    const int first = std::max(0, static_cast<int>(std::ranges::upper_bound(cellStarts_, from) - begin) - 1);
    const int last = std::min(cellCount(), static_cast<int>(std::ranges::lower_bound(cellStarts_, to) - begin)) - 1;

    recycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!shownCells_.contains(index))
            loadCell(index);
    }
}

void TableView::loadCell(int index)
{
    // The data may have shrunk since the last reload.
    if (index >= dataSource_->numberOfCellsInTableView(this))
        return;
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    if (!cell)
        return;
    cell->index_ = index;
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(cellPosition(index));
    shownCells_[index] = cell;
    getContainer()->addChild(cell);
}

void TableView::recycleCellsOutside(int first, int last)
{
    while (!shownCells_.empty() && shownCells_.begin()->first < first)
        recycleCell(shownCells_.begin()->first);
    while (!shownCells_.empty() && shownCells_.rbegin()->first > last)
        recycleCell(shownCells_.rbegin()->first);
}

void TableView::recycleCell(int index)
{
    const RefPtr<TableViewCell> cell = shownCells_.extract(index).mapped();
    // It is about to show another row, which the player has not touched.
    if (cell == touchedCell_)
        unhighlightTouchedCell();
    cell->index_ = kNoCell;
    cell->removeFromParent();
    freeCells_.push_back(cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    longTouchFired_ = false;
    reportTouch(BEGAN, touch, event);

    const int index = indexUnder(*touch);
    touchedCell_ = cellAtIndex(index);
    if (touchedCell_ && tableDelegate_)
        tableDelegate_->tableCellHighlight(this, touchedCell_);
    startLongTouch(index, touch->getLocation());
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event)
{
    ScrollView::onTouchMoved(touch, event);
    reportTouch(MOVED, touch, event);

    if (isScheduled(kLongTouchKey)) {
        unschedule(kLongTouchKey);
        if (const int index = indexUnder(*touch); index != kNoCell)
            startLongTouch(index, touch->getLocation());
    }
    if (isTouchMoved())
        unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, Event* event)
{
    if (!isVisible())
        return;
    const bool isTap = !longTouchFired_;
    if (isTap)
        reportTouch(ENDED, touch, event);
    cancelLongTouch();

    if (const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr); cell && tableDelegate_) {
        cell->lastTouchLocation = touch->getLocation();
        if (isTap) {
            tableDelegate_->tableCellUnhighlight(this, cell);
            tableDelegate_->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event)
{
    ScrollView::onTouchCancelled(touch, event);
    reportTouch(CANCELLED, touch, event);
    cancelLongTouch();
    unhighlightTouchedCell();
}

void TableView::reportTouch(TouchPhase phase, Touch* touch, Event* event)
{
    if (touchCallback)
        touchCallback(this, phase, touch, event);
}

void TableView::startLongTouch(int index, Vec2 location)
{
    if (longTouchDelay < 0 || !longTouchCallback)
        return;
    const auto fire = [this, index, location](float) {
        longTouchFired_ = true;
        if (longTouchCallback)
            longTouchCallback(this, index, location);
    };
    scheduleOnce(fire, longTouchDelay, kLongTouchKey);
}

void TableView::cancelLongTouch()
{
    longTouchFired_ = false;
    unschedule(kLongTouchKey);
}

void TableView::unhighlightTouchedCell()
{
    if (const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr); cell && tableDelegate_)
        tableDelegate_->tableCellUnhighlight(this, cell);
}

} // namespace ax::extension
