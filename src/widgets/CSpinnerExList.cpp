// The list that a drop-down opens. Its rows are the items between two spacers, which let the first and the last item
// reach the band across the middle.

#include "widgets/CSpinnerEx.h"

#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kTopmost = std::numeric_limits<int>::max();
// One before the items and one after, so that item n is row n + 1.
constexpr int kSpacers = 2;
constexpr float kSlideSeconds = 0.5f;
// Must outlast `kSlideSeconds`: the end of the slide calls back into the picker, which therefore
// may not remove itself earlier.
constexpr float kPickerLingerSeconds = 1;
/// The share of a row's or the bar's height that its text takes.
constexpr float kTextShare = 0.9f;
constexpr float kBarButtonWidth = 200;
constexpr float kBarMargin = 5;
constexpr float kRimHeight = 5;

constexpr ax::Color4B kDim{0, 0, 0, 187};
constexpr ax::Color4B kPaper{246, 240, 223, 255};
constexpr ax::Color4B kGold{226, 176, 74, 255};
constexpr ax::Color4B kBand{226, 176, 74, 150};
constexpr ax::Color4B kBorder{127, 127, 127, 255};
constexpr ax::Color4B kRowText{88, 88, 88, 255};

constexpr std::string_view kBandName = "highLight";
constexpr std::string_view kRowLabelName = "title";
constexpr std::string_view kKeyBlockName = "listKeys";

} // namespace

void CSpinnerEx::show()
{
    ax::Director* director = ax::Director::getInstance();
    if (isOpen() || !director->getRunningScene())
        return;
    const ax::Size screen = director->getWinSize();
    if (listSize_.isEmpty())
        listSize_ = {screen.width, screen.height / 2};

    // A list closed less than a slide ago may still be moving out; it goes at once, as `overlay_`
    // holds one list.
    removeOverlay();
    overlay_ = makePlate(screen, kDim);
    director->getRunningScene()->addChild(overlay_, kTopmost, "spinnerList");
    CBlockNode* outside = CBlockNode::create();
    outside->onTouched = [this](CBlockNode*) {
        if (cancel_.text.empty())
            choose(kNoItem);
    };
    overlay_->addChild(outside);
    // The keys are the open list's, down to the release of the one that closes it.
    overlay_->addChild(KeyBlock::closedBy([this] { hide(); }), 0, kKeyBlockName);

    // `layoutRows` scrolls to `centred_`, so it must be set before the panel is built.
    centred_ = selected_;
    addPanel();
    openOver(*overlay_, kSlideSeconds);
}

void CSpinnerEx::hide()
{
    if (!isOpen())
        return;
    // Cleared first: `isOpen` is false from here on, so a second `hide` returns and scroll
    // callbacks during the slide change nothing.
    table_ = nullptr;
    // Nothing can be pressed while the list slides out, but the keys go on to what it was opened over.
    overlay_->addChild(CBlockNode::create(), kTopmost);
    overlay_->removeChildByName(kKeyBlockName);
    // Closing can interrupt the opening slide, whose `MoveBy` would otherwise go on pulling
    // against this one. `MoveTo` starts from wherever the panel has got to.
    panel_->stopAllActions();
    auto* slide = ax::MoveTo::create(kSlideSeconds, panel_->getX(), -listSize_.height);
    panel_->runAction(ax::Sequence::create(ax::EaseCircleActionOut::create(slide), [this] { removeOverlay(); }));
    panel_ = nullptr;
    if (!label_)
        runAction(ax::Sequence::create(ax::DelayTime::create(kPickerLingerSeconds), ax::RemoveSelf::create()));
}

void CSpinnerEx::removeOverlay()
{
    if (overlay_)
        overlay_->removeFromParent();
    overlay_ = nullptr;
}

void CSpinnerEx::addPanel()
{
    // The panel starts one list height below the screen and rises by that height: for a list of
    // 360, from y = -360 to 0.
    panel_ = addPlaced(overlay_, makePlate(listSize_, kPaper),
                       {.position = {overlay_->getWidth() / 2, -listSize_.height},
                        .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM,
                        .name = "panel"});
    panel_->runAction(ax::EaseCircleActionIn::create(ax::MoveBy::create(kSlideSeconds, 0, listSize_.height)));

    const float bar = barHeight();
    addBar(bar);
    addTable({listSize_.width, listSize_.height - bar});
    addPlate(panel_, {0, listSize_.height - bar - 1, listSize_.width, 1}, kBorder);
    addPlate(panel_, {0, listSize_.height, listSize_.width, kRimHeight}, kGold);
}

// The largest of the shown texts decides: sizes 36 and 27 give 36 / 0.9 = 40. Without any text it
// is 0, and the table gets the whole list.
float CSpinnerEx::barHeight() const
{
    float height = 0;
    for (const BarText* part : {&title_, &ok_, &cancel_}) {
        if (!part->text.empty())
            height = std::max(height, part->fontSize / kTextShare);
    }
    return height;
}

float CSpinnerEx::rowHeight() const
{
    return rowFontSize_ / kTextShare;
}

void CSpinnerEx::addBar(float height)
{
    if (!ok_.text.empty())
        addBarButton(ok_, true, height);
    if (!cancel_.text.empty())
        addBarButton(cancel_, false, height);
    if (!title_.text.empty()) {
        const ax::Size box(overlay_->getWidth() - 2 * kBarButtonWidth, height);
        addPlaced(panel_, makeBarLabel(title_, box),
                  {.position = {listSize_.width / 2, listSize_.height - height / 2}});
    }
}

ax::Label* CSpinnerEx::makeBarLabel(const BarText& part, ax::Size box) const
{
    return makeLabel(part.text,
                     {.size = part.fontSize, .color = part.color, .box = box, .wrap = false, .font = fontFile_});
}

void CSpinnerEx::addBarButton(const BarText& part, bool confirms, float barHeight)
{
    ax::Label* label = makeBarLabel(part, {kBarButtonWidth, barHeight});
    label->setHorizontalAlignment(confirms ? ax::TextHAlignment::RIGHT : ax::TextHAlignment::LEFT);
    const float inset = kBarButtonWidth / 2 + kBarMargin;
    const ButtonSpec spec{.position = {confirms ? listSize_.width - inset : inset, listSize_.height - barHeight / 2},
                          .name = confirms ? "ok" : "cancel",
                          .feedback = false};
    // In an empty list `centred_` names no item, so OK then passes `kNoItem`, as Cancel does.
    panel_->addChild(setUpButton(CButton::create(label), spec,
                                 [this, confirms] { choose(confirms && !items_.empty() ? centred_ : kNoItem); }));
}

void CSpinnerEx::addTable(ax::Size size)
{
    table_ = TableView::create(this, size);
    table_->setName("table");
    table_->setBounceable(false);
    table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    panel_->addChild(table_, 1);
    layoutRows();
    // The delegate comes after the first layout. Set earlier, scrolling during the reload could
    // call `markCentredRow`, which overwrites `centred_` and, without an OK button, the selection.
    // The call below then marks the first centred row.
    table_->setDelegate(this);
    markCentredRow();
}

void CSpinnerEx::layoutRows()
{
    // Copied because a reload that moves the table can make `markCentredRow` change `centred_`
    // before the scroll back to it.
    const int item = centred_;
    const float bandBottom = (table_->getHeight() - rowHeight()) / 2;
    panel_->removeChildByName(kBandName);
    addPlate(panel_, {0, bandBottom, table_->getWidth(), rowHeight()}, kBand)->setName(kBandName);
    table_->setSnapPosition(static_cast<int>(bandBottom));
    table_->reloadData();
    scrollTo(item, false);
}

// The smallest offset shows the top of the list, and each item adds one row height. With 10 rows
// of 50 in a table 300 high, the spacers take 125 each and the content 750, so the offset runs
// from -450 for item 0, over -300 for item 3, to 0 for item 9.
void CSpinnerEx::scrollTo(int item, bool animated)
{
    table_->setContentOffset({0, table_->minContainerOffset().y + static_cast<float>(item) * rowHeight()}, animated);
}

// The inverse of `scrollTo`, rounded to the nearest row: 130 scrolled with rows of 50 is 2.6, so
// item 3. It runs on each scroll callback; an empty list must return early, as `clamp` needs an
// upper bound of at least 0.
void CSpinnerEx::markCentredRow()
{
    if (!isOpen() || items_.empty())
        return;
    const float scrolled = table_->getContentOffset().y - table_->minContainerOffset().y;
    centred_ = std::clamp(static_cast<int>(std::lround(scrolled / rowHeight())), 0, itemCount() - 1);
    // With an OK button the choice changes only when that is pressed.
    if (ok_.text.empty())
        setSelectedIndex(centred_);

    const TableViewCell* centredCell = table_->cellAtIndex(centred_ + 1);
    for (const ax::Node* cell : table_->getContainer()->getChildren()) {
        if (auto* label = cell->getChildByName<ax::Label>(kRowLabelName)) {
            label->setTextColor(cell == centredCell ? ax::Color4B::BLACK : kRowText);
            label->enableBold(cell == centredCell);
        }
    }
}

int CSpinnerEx::numberOfCellsInTableView(TableView*)
{
    return itemCount() + kSpacers;
}

// Each spacer fills the space above or below the band: in a table 300 high with rows of 50 it
// takes 125, so item 0 rests on the band when the list is at its top.
ax::Size CSpinnerEx::tableCellSizeForIndex(TableView* table, int row)
{
    return {table->getWidth(), isItemRow(row) ? rowHeight() : (table->getHeight() - rowHeight()) / 2};
}

ax::extension::TableViewCell* CSpinnerEx::tableCellAtIndex(TableView* table, int row)
{
    TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A reused cell may have shown another item or been a spacer, so children, size and name are
    // all set anew. A spacer gets no label, which is why `markCentredRow` passes over it.
    cell->removeAllChildren();
    cell->setContentSize(tableCellSizeForIndex(table, row));
    cell->setName(isItemRow(row) ? "item" + std::to_string(row - 1) : "");
    if (isItemRow(row)) {
        addLabel(cell, items_[row - 1],
                 {.size = rowFontSize_,
                  .color = kRowText,
                  .fill = {ax::Vec2::ZERO, cell->getContentSize()},
                  .overflow = ax::TextOverflow::CLAMP,
                  .wrap = false,
                  .font = fontFile_,
                  .name = kRowLabelName});
    }
    return cell;
}

// Touches on a spacer or after closing are ignored. With an OK button the row only moves to the
// band; without one the touch is itself the choice.
void CSpinnerEx::tableCellTouched(TableView*, TableViewCell* cell)
{
    if (!isOpen() || !isItemRow(cell->getIdx()))
        return;
    centred_ = cell->getIdx() - 1;
    scrollTo(centred_, true);
    if (ok_.text.empty())
        choose(centred_);
}
