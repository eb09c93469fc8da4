/*
 * Adds web views to dialogs and passes scroll keys on to them.
 */
#include "widgets/WebPages.h"

#include "app/App.h"
#include "engine_ext/web/WebView.h"
#include "widgets/Sprites.h"

ax::ui::WebView* addWebPage(ax::Node* parent, const ax::Rect& area, std::string_view name)
{
    ax::ui::WebView* page = addPlaced(parent, ax::ui::WebView::create(), Placement::filling(area));
    page->setName(std::string(name));
    page->setBackgroundColor(ax::Color4B::WHITE);
    // A link that `openLink` takes is refused to the page, so it is not loaded as well.
    page->setOnShouldStartLoading([](ax::ui::WebView*, std::string_view url) { return !App::openLink(url); });
    return page;
}

bool scrollPageByKey(ax::ui::WebView* page, KeyCode key)
{
    // False leaves the key to the caller, also when there is no page.
    if (!page || !isScrollKey(key) || !page->isVisible(true))
        return false;
    page->scrollByKey(key);
    return true;
}
