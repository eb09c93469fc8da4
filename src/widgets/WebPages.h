#pragma once

// The web views of the dialogs: a white page over an area, on which the game's own links ("update:", "url:...") do
// what they say and are not loaded.

#include "app/Input.h"
#include "platform/engine/base/Geometry.h"

#include <string_view>

namespace ax {
class Node;
}
namespace ax::ui {
class WebView;
}

/// Added to the parent, anchored at its bottom left. It shows nothing until it is given a page.
ax::ui::WebView* addWebPage(ax::Node* parent, const ax::Rect& area, std::string_view name);
/// For a dialog's keys: a page that is shown scrolls by the keys that scroll a page, and answers whether it took one.
bool scrollPageByKey(ax::ui::WebView* page, KeyCode key);
