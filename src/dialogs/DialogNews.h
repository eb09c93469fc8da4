#pragma once

#include "dialogs/BaseDialog.h"

#include <string>
#include <vector>

struct WebReply;
class ListView;

namespace ax::ui {
class WebView;
}

/// The news page: the list of items on the left and the chosen one, as a web page, on the right. The list is asked
/// for once and kept for ten minutes, so that opening the page again sends nothing.
class DialogNews : public ResultDialog<DialogNews>
{
public:
    struct NEWS
    {
        /// 1 is an event, anything else a notice.
        uint8_t type = 0;
        /// Whether `content` is an address rather than a page of HTML.
        bool web = false;
        std::string time;
        std::string title;
        std::string content;
    };

    static DialogNews* createDialog(BaseScene* scene);

    /// Out of range does nothing.
    void showNews(int index);
    const std::vector<NEWS>& news() const { return news_; }

protected:
    bool create() override;
    bool onMouseScroll(float x, float y) override;
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    explicit DialogNews(BaseScene* scene);

    void addPage();
    void onNewsReply(const WebReply& reply);
    void fillRow(ax::Node& row, size_t index) const;
    void markRow(const ax::Node& row);

    std::vector<NEWS> news_;
    ListView* list_ = nullptr;
    ax::ui::WebView* content_ = nullptr;
};
