#pragma once

#include "platform/engine/ui/TableView.h"

namespace ax {
class Label;
}

/// A drop-down list: a field that shows the present choice and, when tapped, slides a wheel of all choices up from the
/// bottom of the screen. Without a label it is a picker for one use: add it to a parent and call `show`; it removes
/// itself after closing. The open list is the scene's child "spinnerList", with "ok", "cancel" and rows "item0"...
class CSpinnerEx : public ax::Node, private ax::extension::TableViewDataSource, private ax::extension::TableViewDelegate
{
public:
    std::string getDescription() const override { return describeAs("CSpinnerEx"); }

    static constexpr int kNoItem = -1;

    /// An empty font file is the system font.
    static CSpinnerEx* create(std::string_view fontFile, bool noLabel = false);
    ~CSpinnerEx() override;

    /// The selection stays, as far as the new list reaches. The label keeps its text until a selection is made.
    void setItems(const std::vector<std::string>& texts);
    /// Nothing changes unless there are as many values as texts.
    void setItemsWithValues(const std::vector<std::string>& texts, const ax::ValueVector& values);

    /// Kept within the list. None of these three calls `onSelected`.
    void setSelectedIndex(int item);
    void selectNext() { setSelectedIndex(selected_ + 1); }
    void selectPrevious() { setSelectedIndex(selected_ - 1); }
    /// `kNoItem` for a list without items.
    int getSelectedIndex() const;
    /// Empty when the item has no value.
    ax::Value getSelectedValue() const;

    // The bar above the list shows those of its three parts that have a text.
    void setTitle(std::string_view text, float fontSize, ax::Color4B color);
    /// With it, touching a row only brings that row to the middle.
    void setOkButton(std::string_view text, float fontSize, ax::Color4B color);
    /// Without it, a touch beside the list cancels.
    void setCancelButton(std::string_view text, float fontSize, ax::Color4B color);

    void setRowFontSize(float size);
    /// The lower half of the screen at first.
    void setListSize(float width, float height) { listSize_ = {width, height}; }

    // The field's label.
    void setFontSize(float size);
    void setText(std::string_view text);
    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;

    void show();
    /// Closes the list without a report.
    void hide();
    bool isOpen() const { return table_ != nullptr; }

    /// The chosen item, or `kNoItem` when the list is cancelled; at most once for each opening.
    std::function<void(CSpinnerEx*, int item)> onSelected;

private:
    using TableView = ax::extension::TableView;
    using TableViewCell = ax::extension::TableViewCell;

    struct BarText
    {
        std::string text;
        float fontSize = 0;
        ax::Color4B color;
    };

    CSpinnerEx(std::string_view fontFile, bool noLabel);

    void listen();
    void updateText();
    void choose(int item);
    int itemCount() const { return static_cast<int>(items_.size()); }

    // The open list (CSpinnerExList.cpp)
    void addPanel();
    void addBar(float height);
    ax::Label* makeBarLabel(const BarText& part, ax::Size box) const;
    void addBarButton(const BarText& part, bool confirms, float barHeight);
    void addTable(ax::Size size);
    void layoutRows();
    void scrollTo(int item, bool animated);
    void markCentredRow();
    void removeOverlay();
    bool isItemRow(int row) const { return row >= 1 && row <= itemCount(); }
    float barHeight() const;
    float rowHeight() const;

    int numberOfCellsInTableView(TableView*) override;
    ax::Size tableCellSizeForIndex(TableView* table, int row) override;
    TableViewCell* tableCellAtIndex(TableView* table, int row) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;
    void scrollViewDidScroll(ax::extension::ScrollView*) override { markCentredRow(); }
    void scrollViewDidStop(ax::extension::ScrollView*) override { markCentredRow(); }

    std::string fontFile_;
    std::vector<std::string> items_;
    ax::ValueVector values_;
    int selected_ = 0;
    ax::Label* label_ = nullptr;

    BarText title_, ok_, cancel_;
    ax::Size listSize_;
    float rowFontSize_ = 42;
    /// The item on the band of the open list.
    int centred_ = 0;
    /// Also held while it slides out.
    ax::RefPtr<ax::Node> overlay_;
    // These two are null while the list is closed.
    ax::Node* panel_ = nullptr;
    TableView* table_ = nullptr;
};

/// Gives a drop-down list its title and its buttons OK and Cancel, in the ink, jade and vermilion that read on the
/// list's paper.
void setListBar(CSpinnerEx& list, std::string_view title, float fontSize);
