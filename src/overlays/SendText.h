#pragma once

#include "platform/engine/ui/TableView.h"

#include <functional>
#include <string>
#include <vector>

namespace ax::ui {
class EditBox;
}

/// The table's chat: the button "talk" opens the panel "chat", with ready-made phrases, the field "input" and the
/// button "send". The panel sends nothing itself.
class SendText : private ax::extension::TableViewDelegate, private ax::extension::TableViewDataSource
{
public:
    explicit SendText(ax::Node* table) : table_(table) {}

    /// Adds the button and the closed panel, once.
    void init();
    void show();
    /// The mouse wheel, which is never used up here.
    bool scrollList(float x, float steps);

    /// Gets a text of 1 to 60 characters.
    std::function<void(const std::string&)> onSendText;

private:
    using TableView = ax::extension::TableView;
    using TableViewCell = ax::extension::TableViewCell;

    void addPhraseList();
    void hide();
    void send();

    int numberOfCellsInTableView(TableView*) override;
    ax::Size tableCellSizeForIndex(TableView*, int index) override;
    TableViewCell* tableCellAtIndex(TableView* list, int index) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;

    ax::Node* table_;
    ax::Node* panel_ = nullptr;
    ax::ui::EditBox* input_ = nullptr;
    TableView* list_ = nullptr;
    std::vector<std::string> phrases_;
};
