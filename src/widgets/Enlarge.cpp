/*
 * Shows a slider panel that stretches another node live and remembers the setting. Each slider
 * event leads to `zoom`, which rescales the node at once, while the profile is written only in
 * `close`, after a touch outside the panel. The node is held by reference, so it outlives its
 * removal from the scene for as long as the panel exists.
 */
#include "widgets/Enlarge.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Backdrops.h"
#include "widgets/CBlockNode.h"
#include "widgets/Labels.h"
#include "widgets/Sliders.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::string_view kSetting = "Extend";
constexpr int kDefaultPercent = 30;
constexpr ax::Size kPanelSize{600, 120};
constexpr float kCornerRadius = 30;
constexpr float kFadeSeconds = 0.5f;

constexpr LabelSpec kTitle{
    .size = 42, .outline = kBlackOutline, .position = {40, 90}, .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT};

} // namespace

Enlarge* Enlarge::create(ax::Node* scene, ax::Node* extendedRoot)
{
    return addPlaced(scene, ax::autoreleased(new Enlarge(extendedRoot)),
                     {.position = App::designSize.toVec2() / 2 * App::fitScale,
                      .size = kPanelSize,
                      .scale = 1.5f,
                      .z = std::numeric_limits<int>::max()});
}

Enlarge::Enlarge(ax::Node* extendedRoot) : root_(extendedRoot)
{
    CBlockNode* outside = CBlockNode::create();
    outside->onTouched = [this](CBlockNode*) { close(); };
    addChild(outside);

    ax::Node* background = addPlate(this, {ax::Vec2::ZERO, kPanelSize}, ax::Color4B(kDialogBackdrop), kCornerRadius);
    addLabel(background, localized("menu_screen"), kTitle);
    slider_ = addSlider(background, {.position = {300, 52}, .name = "slider"});
    // Set before the listener is attached, so that restoring the stored value does not itself go
    // through `zoom`.
    slider_->setPercent(ProfileSqlite::getInstance()->getInt(kSetting, kDefaultPercent));
    slider_->addEventListener([this](ax::ui::Slider*, ax::ui::Slider::EventType) { zoom(); });
}

// Each axis runs from the common fit scale to the scale that fills the frame. With a fit scale of
// 1.5, a frame 2400 wide and a design width of 1280, the end is 1.875, and a share of 0.3 gives
// 1.6125.
void Enlarge::zoom()
{
    if (!root_)
        return;
    const float share = static_cast<float>(slider_->getPercent()) / static_cast<float>(slider_->getMaxPercent());
    root_->setScale(std::lerp(App::fitScale, static_cast<float>(App::frameWidth) / App::designSize.width, share),
                    std::lerp(App::fitScale, static_cast<float>(App::frameHeight) / App::designSize.height, share));
}

void Enlarge::close()
{
    ProfileSqlite::getInstance()->setInt(kSetting, slider_->getPercent());
    runAction(ax::Sequence::create(ax::FadeOut::create(kFadeSeconds), ax::RemoveSelf::create()));
}
