#pragma once

#include "platform/engine/render/ClippingRectangleNode.h"
#include "widgets/MarqueeMessage.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

/// The news ticker: a strip that shows its messages in turn. Each drops in, scrolls to its end and back when it is too
/// wide, and fades out. The message on show is the child "message". Messages may be added from any thread.
class CMarquee : public ax::ClippingRectangleNode
{
public:
    std::string getDescription() const override { return describeAs("CMarquee"); }

    using MARQUEE = MarqueeMessage;

    static CMarquee* create(const ax::Rect& area, bool touchEnabled);

    /// In the ticker's text colour, for ever.
    void addMessage(std::string_view text, std::string_view link);
    void addMessage(std::string_view text, std::string_view link, ax::Color4B color, int repeat);
    void addMessages(const std::vector<MARQUEE>& messages);
    size_t getMessageCount() const;

    /// For the messages that are added afterwards without a colour.
    void setTextColor(ax::Color4B color);
    /// Below 1, as at first, the size follows the strip's height.
    void setFontSize(float size) { fontSize_ = size; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// Shows the next message, and so on until none is left.
    void start();

    /// The strip was tapped while showing that message; not again until the pause after the last such tap is over.
    std::function<void(CMarquee*, const MARQUEE*)> onTouched;

private:
    CMarquee(const ax::Rect& area, bool touchEnabled);

    bool isTouchedAt(ax::Vec2 location) const;
    /// For a while after a touch that it reported, as a button after a click: the rest of a double click on a link
    /// would open its page again, and nothing of the game comes over the ticker to take it.
    bool isPausing() const;
    bool takeNextMessage();
    ax::Node* makeText() const;
    void play(ax::Node* text);

    bool touchEnabled_;
    float fontSize_ = 0;
    MARQUEE current_;
    std::optional<int64_t> lastReportMillis_;

    mutable std::mutex mutex_;
    ax::Color4B color_ = ax::Color4B::GREEN;
    std::vector<MARQUEE> queue_;
    size_t next_ = 0;
};
