#pragma once

#include "table/TableEvents.h"

namespace ax {
class Node;
}

/// The menu that slides up from the bottom of the table. It is built at each opening, so it shows the settings of that
/// moment; each of its buttons posts a table event and closes it.
class PanelMenu
{
public:
    explicit PanelMenu(ax::Node* parent) : parent_(parent) {}

    void show();
    void hide();
    /// Also while it slides away.
    bool isShown() const { return shown_; }

private:
    /// Until the bar starts to slide away.
    bool takesInput() const;
    void addMenuButton(ax::Node* bar, float x, const char* frames, const std::string& text, TableEvent event);

    ax::Node* parent_;
    bool shown_ = false;
};
