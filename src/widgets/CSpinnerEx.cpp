/*
 * A field that shows the chosen item and opens a list on a tap. The touch listener opens or closes
 * the list, and choose closes it, stores the choice and reports it. Values are optional and share
 * their indices with the items. setSelectedIndex limits the selection to the items there are, and
 * the label is optional throughout.
 */
#include "widgets/CSpinnerEx.h"

#include "foundation/Language.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "widgets/Labels.h"

#include <algorithm>
#include <cmath>

namespace {

/// A touch that travels further up or down is a drag, meant for whatever the field stands in.
constexpr float kLongestTap = 50;

constexpr LabelSpec kChoice{.size = 30,
                            .color = ax::Color4B::BLACK,
                            .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT,
                            .align = Align::Left,
                            .overflow = ax::TextOverflow::CLAMP,
                            .wrap = false,
                            .name = "choice"};

} // namespace

CSpinnerEx* CSpinnerEx::create(std::string_view fontFile, bool noLabel)
{
    return ax::autoreleased(new CSpinnerEx(fontFile, noLabel));
}

// Without a label the selection works just the same; label_ stays null, which is why the methods
// that use it test it first.
CSpinnerEx::CSpinnerEx(std::string_view fontFile, bool noLabel) : fontFile_(fontFile)
{
    listen();
    if (!noLabel)
        label_ = addLabel(this, "", kChoice.with(&LabelSpec::font, fontFile_));
}

CSpinnerEx::~CSpinnerEx()
{
    removeOverlay();
}

void CSpinnerEx::listen()
{
    auto* touches = ax::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](ax::Touch* touch, ax::Event*) {
        // Without items the touch is not claimed, so it goes on to whatever else listens.
        return !items_.empty() && isVisible(true) && hitTest(touch->getLocation());
    };
    touches->onTouchEnded = [this](ax::Touch* touch, ax::Event*) {
        // Only the vertical distance counts: a touch from y 300 to 360 is ignored, while one that
        // ends at 340 still counts as a tap.
        if (std::abs(touch->getLocation().y - touch->getStartLocation().y) > kLongestTap)
            return;
        if (hitTest(touch->getLocation()))
            show();
        else
            hide();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void CSpinnerEx::setItems(const std::vector<std::string>& texts)
{
    items_ = texts;
    // The old values belong to the old texts and would no longer match by index.
    values_.clear();
    // A selection past the new end moves to the last item: index 4 becomes 2 when three items are
    // left.
    if (selected_ >= itemCount())
        setSelectedIndex(selected_);
    if (table_)
        table_->reloadData();
}

void CSpinnerEx::setItemsWithValues(const std::vector<std::string>& texts, const ax::ValueVector& values)
{
    // With unequal lengths nothing changes, neither texts nor values.
    if (texts.size() != values.size())
        return;
    // Must come before the values are stored, since it clears them.
    setItems(texts);
    values_ = values;
}

void CSpinnerEx::setSelectedIndex(int item)
{
    // The lower limit is applied last on purpose: without items the upper limit is -1, and the
    // result must still be 0.
    selected_ = std::max(0, std::min(item, itemCount() - 1));
    updateText();
}

int CSpinnerEx::getSelectedIndex() const
{
    // selected_ is 0 for an empty list too, so emptiness is told apart here.
    return items_.empty() ? kNoItem : selected_;
}

ax::Value CSpinnerEx::getSelectedValue() const
{
    return values_.empty() ? ax::Value() : values_[selected_];
}

void CSpinnerEx::setTitle(std::string_view text, float fontSize, ax::Color4B color)
{
    title_ = {std::string(text), fontSize, color};
}

void CSpinnerEx::setOkButton(std::string_view text, float fontSize, ax::Color4B color)
{
    ok_ = {std::string(text), fontSize, color};
}

void CSpinnerEx::setCancelButton(std::string_view text, float fontSize, ax::Color4B color)
{
    cancel_ = {std::string(text), fontSize, color};
}

void CSpinnerEx::setRowFontSize(float size)
{
    rowFontSize_ = size;
    // An open list is laid out again at once; otherwise the size is just kept.
    if (isOpen())
        layoutRows();
}

void CSpinnerEx::setFontSize(float size)
{
    if (label_)
        label_->setFontSize(size);
}

// Changes the label only. The selection stays, and the next updateText writes over this text.
void CSpinnerEx::setText(std::string_view text)
{
    if (label_)
        label_->setString(text);
}

void CSpinnerEx::setContentSize(const ax::Size& size)
{
    Node::setContentSize(size);
    if (label_)
        label_->setDimensions(size.width, size.height);
}

void CSpinnerEx::updateText()
{
    setText(items_.empty() ? "" : items_[selected_]);
}

// Does nothing once the list is closed, so a second choice in the same opening is not reported.
// kNoItem leaves the selection as it was but still reaches the callback.
void CSpinnerEx::choose(int item)
{
    if (!isOpen())
        return;
    // Keeps the field alive to the end of this method, even if the handler removes it from the
    // scene.
    const ax::RefPtr<CSpinnerEx> self(this);
    hide();
    if (item != kNoItem)
        setSelectedIndex(item);
    // A copy, so that the handler may assign onSelected anew while it runs.
    if (const auto callback = onSelected)
        callback(this, item);
}

// Gives the title and both buttons one font size; the button words come from the language texts.
void setListBar(CSpinnerEx& list, std::string_view title, float fontSize)
{
    constexpr ax::Color4B kTitle{30, 27, 26, 255};
    constexpr ax::Color4B kOk{15, 90, 69, 255};
    constexpr ax::Color4B kCancel{200, 55, 45, 255};
    list.setTitle(title, fontSize, kTitle);
    list.setOkButton(localized("btn_ok"), fontSize, kOk);
    list.setCancelButton(localized("btn_cancel"), fontSize, kCancel);
}
