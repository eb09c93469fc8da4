#pragma once

#include <functional>
#include <string>
#include <vector>

/// How a notice shows its text. Servers may send other numbers, which show nothing.
enum class NoticeType {
    Text = 0,
    Html = 1,
    WebPage = 2,
    /// Asks whether to open the address in the browser.
    BrowserLink = 3,
    FeaturedPage = 4,
    Picture = 5,
    /// Shows nothing, and holds the queues for the rest of the scene's life.
    Withheld = 6,
};

struct NoticeEntry
{
    NoticeType type = NoticeType::Text;
    std::string title;
    std::string text;
    /// For so long the box keeps its OK button disabled.
    int okDelaySeconds = 0;
    /// Runs once the player has closed the box; it may switch scenes.
    std::function<void()> onClosed;
};

/// The notices that wait for a scene to show them, oldest first.
inline std::vector<NoticeEntry> noticeQueue;
