/*
 * Keeps one unwrapped label in a clipped box and scrolls it when it is too wide. The setters for
 * text, look and size end in layOut, which stops the running scroll, places the label afresh and
 * starts a new scroll if needed. setScrollDuration only stores its values for the next one.
 */
#include "widgets/CScrollText.h"

#include "platform/engine/actions/Actions.h"
#include "widgets/Labels.h"

namespace {

constexpr float kFontShare = 0.67f;
/// Letters such as g and y reach this share of the height below the box.
constexpr float kDescenderShare = 0.2f;
constexpr float kRestSeconds = 1;
constexpr float kFadeInSeconds = 0.2f;

// The part of the free room that goes to the left of the text: 0, a half or all of it.
float shareOfRoomOnLeft(ax::TextHAlignment alignment)
{
    return alignment == ax::TextHAlignment::LEFT ? 0 : alignment == ax::TextHAlignment::CENTER ? 0.5f : 1;
}

} // namespace

CScrollText* CScrollText::create(const ax::Rect& area, bool fullHeight)
{
    return ax::autoreleased(new CScrollText(area, "", area.size.height * (fullHeight ? 1 : kFontShare)));
}

CScrollText* CScrollText::createWithFont(const ax::Rect& area, std::string_view fontFile)
{
    return ax::autoreleased(new CScrollText(area, fontFile, area.size.height));
}

CScrollText::CScrollText(const ax::Rect& area, std::string_view fontFile, float fontSize)
    : label_(addLabel(this, "",
                      {.size = fontSize, .anchor = ax::Vec2::ANCHOR_MIDDLE_LEFT, .wrap = false, .font = fontFile}))
{
    setPosition(area.origin);
    // Comes last because it lays out the label, which must exist by then. The class is named since
    // virtual calls in a constructor do not reach a derived class anyway.
    CScrollText::setContentSize(area.size);
}

void CScrollText::setContentSize(const ax::Size& size)
{
    Node::setContentSize(size);
    // Extends the clipping region downwards only: a box 50 high is clipped from -10 up to 50.
    const float below = size.height * kDescenderShare;
    setClippingRegion({0, -below, size.width, size.height + below});
    layOut();
}

void CScrollText::setString(std::string_view text)
{
    label_->setString(text);
    layOut();
}

const std::string& CScrollText::getString() const
{
    return label_->getString();
}

void CScrollText::setAlignment(ax::TextHAlignment alignment)
{
    alignment_ = alignment;
    layOut();
}

void CScrollText::setTextColor(ax::Color4B color)
{
    label_->setTextColor(color);
    layOut();
}

void CScrollText::setFontSize(float size)
{
    label_->setFontSize(size);
    layOut();
}

void CScrollText::enableBold()
{
    label_->enableBold();
    layOut();
}

void CScrollText::enableOutline(ax::Color4B color, float width)
{
    label_->enableOutline(color, width);
    layOut();
}

void CScrollText::setScrollDuration(float seconds, bool eased)
{
    duration_ = seconds;
    eased_ = eased;
}

void CScrollText::layOut()
{
    // A move left running would carry the label away from its new position.
    label_->stopAllActions();
    // With a box of 300, a text of 200 aligned right starts at 100. A text of 420 leaves -120, so
    // it starts at 0 and scrolls by 120.
    const float room = getWidth() - label_->getContentSize().width;
    label_->setPosition(room > 0 ? room * shareOfRoomOnLeft(alignment_) : 0, getHeight() / 2);
    if (room < 0)
        scroll(-room);
}

// The two moves are equal and opposite, so each round ends where it began and the label does not
// drift. With 5 seconds set, a round is 2.5 each way plus two rests of 1, 7 in all.
void CScrollText::scroll(float distance)
{
    const auto move = [this](float dx) -> ax::ActionInterval* {
        auto* plain = ax::MoveBy::create(duration_ / 2, dx, 0);
        if (eased_)
            return ax::EaseQuadraticActionIn::create(plain);
        return plain;
    };
    label_->runAction(ax::FadeIn::create(kFadeInSeconds));
    label_->runAction(ax::RepeatForever::create(ax::Sequence::create(
        move(-distance), ax::DelayTime::create(kRestSeconds), move(distance), ax::DelayTime::create(kRestSeconds))));
}
