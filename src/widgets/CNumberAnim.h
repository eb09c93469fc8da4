#pragma once

#include "foundation/core/CryptNum.h"
#include "platform/engine/scene/Node.h"

namespace ax {
class Label;
}

/// A number, centred and shrunk into its box, that counts to each new value instead of jumping. It is blank until it
/// is given one, and anchored at its bottom left. A count that its scene's leaving cuts short shows the value it was
/// counting to, so that the screen fades out on the number and not on a figure on the way to it.
class CNumberAnim : public ax::Node
{
public:
    std::string getDescription() const override { return describeAs("CNumberAnim"); }

    /// An empty font file is the system font.
    static CNumberAnim* create(float width, float height, std::string_view fontFile);

    /// Counts from the value set before, also when that was not reached yet. Without a duration it shows at once.
    void setNumber(const CryptNum& value, float duration, float delay);
    void setNumberNoDelay(const CryptNum& value, float duration) { setNumber(value, duration, 0); }
    void setThousandsSeparator(bool separated);
    void setTextColor(ax::Color4B color);
    /// What is on screen now.
    const std::string& getString() const;

    using Node::setContentSize;
    void setContentSize(const ax::Size& size) override;
    void onExitTransitionDidStart() override;

private:
    CNumberAnim(float width, float height, std::string_view fontFile);

    void showProgress(float progress);
    void showValue(int64_t value);

    ax::Label* label_;
    CryptNum from_;
    CryptNum target_;
    bool separated_ = false;
    bool counting_ = false;
    float shownProgress_ = 0;
};
