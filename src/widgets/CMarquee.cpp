/*
 * Runs messages through a clipped strip in a loop: start takes the next one, makeText builds its
 * node, and play animates it and calls start again at the end. The mutex guards the queue, its
 * position and the default colour. The message on show is a copy in current_, so it survives
 * changes to the queue. Once the queue is empty the loop ends, and adding a message does not
 * restart it; start has to be called again.
 */
#include "widgets/CMarquee.h"

#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/text/RichText.h"
#include "widgets/Buttons.h"

namespace {

constexpr float kFontShare = 0.67f;
constexpr float kDropSeconds = 0.2f;
constexpr float kDisplaySeconds = 5;
constexpr float kFadeSeconds = 0.2f;
// The rests of a text that scrolls.
constexpr float kRestBefore = 0.3f;
constexpr float kRestAtEnd = 1;
constexpr float kRestAfter = 0.2f;

constexpr std::string_view kMessageName = "message";

// A text with only one of the two tags counts as plain text.
bool isMarkup(const std::string& text)
{
    return text.find("<font") != std::string::npos && text.find("</font>") != std::string::npos;
}

ax::FiniteTimeAction* scrollToEndAndBack(float textWidth, float stripWidth)
{
    // The time for one way, which grows with the text. A text 900 wide in a strip of 300 takes (3
    // + 5 - 0.3 - 0.2) / 2 = 3.75 seconds each way, over a distance of 600.
    const float seconds = (textWidth / stripWidth + kDisplaySeconds - kRestBefore - kRestAfter) / 2;
    const float distance = textWidth - stripWidth;
    return ax::Sequence::create(ax::DelayTime::create(kRestBefore), ax::MoveBy::create(seconds, -distance, 0),
                                ax::DelayTime::create(kRestAtEnd), ax::MoveBy::create(seconds, distance, 0),
                                ax::DelayTime::create(kRestAfter));
}

} // namespace

CMarquee* CMarquee::create(const ax::Rect& area, bool touchEnabled)
{
    return ax::autoreleased(new CMarquee(area, touchEnabled));
}

CMarquee::CMarquee(const ax::Rect& area, bool touchEnabled) : touchEnabled_(touchEnabled)
{
    setPosition(area.origin);
    setContentSize(area.size);

    auto* listener = ax::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](ax::Touch* touch, ax::Event*) { return isTouchedAt(touch->getLocation()); };
    listener->onTouchEnded = [this](ax::Touch* touch, ax::Event*) {
        // The touch must also end on the strip, so sliding off it cancels the tap.
        if (!onTouched || !isTouchedAt(touch->getLocation()) || isPausing())
            return;
        lastReportMillis_ = ax::Clock::monotonicMillis();
        // The handler gets a pointer to current_, which the next message overwrites; it must copy
        // what it wants to keep.
        onTouched(this, &current_);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool CMarquee::isPausing() const
{
    // Empty until the first report, so the first tap is not held back.
    return lastReportMillis_ && ax::Clock::monotonicMillis() - *lastReportMillis_ < kScenePause * 1000;
}

bool CMarquee::isTouchedAt(ax::Vec2 location) const
{
    return touchEnabled_ && isVisible(true) && hitTest(location);
}

void CMarquee::addMessage(std::string_view text, std::string_view link)
{
    const std::scoped_lock lock(mutex_);
    queue_.push_back({.color = color_, .text = std::string(text), .link = std::string(link)});
}

void CMarquee::addMessage(std::string_view text, std::string_view link, ax::Color4B color, int repeat)
{
    // Takes no lock itself: addMessages locks the same mutex, which is not recursive.
    addMessages({{.color = color, .repeat = repeat, .text = std::string(text), .link = std::string(link)}});
}

void CMarquee::addMessages(const std::vector<MARQUEE>& messages)
{
    const std::scoped_lock lock(mutex_);
    // The count of showings starts at 0, whatever the caller's message held.
    for (const MARQUEE& message : messages)
        queue_.emplace_back(message).shown = 0;
}

size_t CMarquee::getMessageCount() const
{
    const std::scoped_lock lock(mutex_);
    return queue_.size();
}

void CMarquee::setTextColor(ax::Color4B color)
{
    const std::scoped_lock lock(mutex_);
    color_ = color;
}

void CMarquee::start()
{
    removeChildByName(kMessageName);
    if (!takeNextMessage())
        return;
    ax::Node* text = makeText();
    addChild(text, 0, kMessageName);
    play(text);
}

// Copies the next message into current_ and moves on, going back to the front after the last. A
// positive repeat counts down and the message leaves the queue at 0; one that starts at 0 or below
// stays for good.
bool CMarquee::takeNextMessage()
{
    const std::scoped_lock lock(mutex_);
    if (queue_.empty())
        return false;
    if (next_ >= queue_.size())
        next_ = 0;
    MARQUEE& message = queue_[next_];
    ++message.shown;
    current_ = message;
    // After an erasure the following message has slid into this place, so next_ must stay or that
    // message would be skipped. With A to show once and B for ever, A is erased at index 0 and B
    // is found there next.
    if (message.repeat > 0 && --message.repeat == 0)
        queue_.erase(queue_.begin() + static_cast<ptrdiff_t>(next_));
    else
        ++next_;
    return true;
}

ax::Node* CMarquee::makeText() const
{
    const float size = fontSize_ < 1 ? kFontShare * getHeight() : fontSize_;
    if (isMarkup(current_.text))
        return ax::ui::RichText::createWithXML(current_.text, size, current_.color);
    auto* label = ax::Label::createWithSystemFont(current_.text, "", size);
    label->setTextColor(current_.color);
    return label;
}

void CMarquee::play(ax::Node* text)
{
    const ax::Size strip = getContentSize();
    const ax::Size size = text->getContentSize();
    const bool tooWide = size.width > strip.width;
    text->setAnchorPoint(tooWide ? ax::Vec2::ANCHOR_BOTTOM_LEFT : ax::Vec2::ANCHOR_MIDDLE_BOTTOM);
    // Starts with the text's bottom on the strip's top edge, where clipping hides it.
    text->setPosition(tooWide ? 0 : strip.width / 2, strip.height);

    // Ends vertically centred: in a strip 40 high, a text 30 high moves down 35, from 40 to 5.
    auto* drop = ax::EaseBackOut::create(ax::MoveBy::create(kDropSeconds, 0, -(strip.height + size.height) / 2));
    auto* stay = tooWide ? scrollToEndAndBack(size.width, strip.width) : ax::DelayTime::create(kDisplaySeconds);
    text->runAction(ax::Sequence::create(drop, stay, ax::FadeOut::create(kFadeSeconds), [this] { start(); }));
}
