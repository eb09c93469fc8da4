#pragma once

#include <functional>
#include <string>

namespace ax {
class Node;
}

/// The panel "KOL", which lays a web page with a caption over the whole scene: the featured player's, or any other.
/// A panel's callback runs once, after the player has closed it; not when its scene ends. The scene then shows the
/// messages that waited for the panel.
class KOL
{
public:
    using ClosedCallback = std::function<void()>;

    KOL() = delete;

    /// The broadcast's featured player, whose back button is "Close". Nothing when the scene already has a panel.
    static void showKOL(ax::Node* scene, ClosedCallback onClosed = {});
    /// Nothing for an empty address.
    static void showPage(ax::Node* scene, const std::string& address, const std::string& caption,
                         ClosedCallback onClosed = {});
    /// For the cancel keys: closes the panel unless it still holds the player. True when there is none, so that the
    /// key is the caller's.
    static bool closeByKey(ax::Node* scene);
    /// Whether a panel lies over the scene, until it has faded out.
    static bool covers(const ax::Node* scene);

    /// The featured player has been shown in this run. Only the first showing holds the player for the close delay.
    static inline bool shownOnce = false;
};
