#pragma once

namespace ax {
class Node;
}

/// What lies under the tiles: a background with the table in front of it or, in the flat view, a cloth that fills the
/// screen. Where the pictures start depends on the time of day; from there they come in order.
class Wallpaper
{
public:
    explicit Wallpaper(ax::Node* table);

    /// Changes to the next background.
    void showBackground(bool animate);
    /// Changes to the chosen cloth, or to the next one when none is chosen.
    void showTableCloth(bool animate);
    /// True is the perspective view.
    void setViewMode(bool mode);

private:
    ax::Node* table_;
    int backgroundCounter_;
    int clothCounter_;
    bool viewMode_ = true;
};
