#include "scenes/KOL.h"

#include "app/App.h"
#include "app/RemoteSettings.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"

#include <climits>

namespace {

constexpr std::string_view kPanelName = "KOL";
constexpr std::string_view kCloseName = "Close";
constexpr int kPanelZ = INT_MAX;
constexpr ax::Color4B kDimColor{0, 0, 0, 178};
constexpr float kFrameShiftX = 70;
constexpr ax::Size kFrameSize{1086, 690};
constexpr ax::Vec2 kBackPlace{-70, 630};
constexpr ax::Rect kPageArea{23, 88, 1038, 580};
constexpr float kFadeSeconds = 0.2f;

constexpr LabelSpec kCaption{.size = 40, .color = ax::Color4B::BLACK, .fill = {74, 15, 938, 59}, .name = "caption"};
constexpr LabelSpec kCountdown{.size = 30, .anchor = ax::Vec2::ANCHOR_MIDDLE_TOP, .name = "countdown"};

/// On from the end of the featured page's first load; what it navigates to later is reported.
bool reporting = false;

/// The panel keeps its own callback, so that none outlives it and none runs twice.
class KolPanel : public ax::Node
{
public:
    static KolPanel* create(KOL::ClosedCallback onClosed)
    {
        auto* panel = ax::autoreleased(new KolPanel);
        panel->onClosed_ = std::move(onClosed);
        return panel;
    }

    void close()
    {
        if (std::exchange(closing_, true))
            return;
        if (auto* page = getChildByName<ax::ui::WebView>("webview", true))
            page->setVisible(false);
        runAction(ax::Sequence::create(ax::FadeOut::create(kFadeSeconds), [this] {
            const ax::RefPtr<KolPanel> self(this);
            const auto callback = std::exchange(onClosed_, nullptr);
            removeFromParent();
            if (callback)
                callback();
        }));
    }

private:
    KOL::ClosedCallback onClosed_;
    bool closing_ = false;
};

struct PanelParts
{
    KolPanel* panel;
    ax::Node* frame;
    CButton* back;
    ax::ui::WebView* page;
};

PanelParts buildPanel(ax::Node* scene, const std::string& caption, KOL::ClosedCallback onClosed,
                      std::string_view backName)
{
    const ax::Size visible = ax::Director::getInstance()->getVisibleSize();
    KolPanel* panel = KolPanel::create(std::move(onClosed));
    panel->setName(std::string(kPanelName));
    panel->setContentSize(visible);
    panel->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE);
    panel->setPosition(640, 360);
    panel->setCascadeOpacityEnabled(true);
    panel->addChild(CBlockNode::create(true), -1);
    addPlaced(panel, makePlate(visible, kDimColor), {.position = visible.toVec2() / 2, .z = -1});

    ax::Sprite* frame = App::createSprite("other", "kol.png");
    place(*frame,
          {.position = {visible.width / 2 + kFrameShiftX, visible.height / 2}, .size = kFrameSize, .name = "kol"});
    frame->setCascadeOpacityEnabled(true);
    panel->addChild(frame);

    CButton* back =
        addButton(frame, {.frames = "btnback", .position = kBackPlace, .name = backName}, [panel] { panel->close(); });
    ax::ui::WebView* page = addPlaced(frame, ax::ui::WebView::create(), Placement::filling(kPageArea));
    page->setName("webview");
    page->setBackgroundColor(ax::Color4B::WHITE);
    addLabel(frame, caption, kCaption);
    scene->addChild(panel, kPanelZ);
    return {panel, frame, back, page};
}

/// The back button waits out the delay, and counts it down below itself.
void holdBack(CButton* back, int seconds)
{
    back->setEnabledDelayed(true, static_cast<float>(seconds));
    ax::Label* countdown =
        addLabel(back, localized("time_spend4", seconds), kCountdown.at({back->getContentSize().width / 2, -30}));
    countdown->setTag(seconds);
    countdown->schedule(
        [countdown](float) {
            const int left = countdown->getTag() - 1;
            countdown->setTag(left);
            countdown->setString(localized("time_spend4", left));
            if (left <= 0) {
                countdown->setVisible(false);
                countdown->unschedule("count");
            }
        },
        1, "count");
}

void reportFeaturedNavigation(ax::ui::WebView* page)
{
    page->setOnDidFinishLoading([](ax::ui::WebView*, std::string_view) { reporting = true; });
    page->setOnShouldStartLoading([](ax::ui::WebView*, std::string_view url) {
        if (reporting)
            HttpData::reportUrl(std::string(url));
        return true;
    });
    page->setOnOpenExternally([](ax::ui::WebView*, std::string_view url) {
        HttpData::reportUrl(std::string(url));
        return true;
    });
}

} // namespace

void KOL::showKOL(ax::Node* scene, ClosedCallback onClosed)
{
    if (!scene || scene->getChildByName(kPanelName))
        return;
    reporting = false;
    const FeaturedPlayer& featured = RemoteSettings::featured;
    const PanelParts parts = buildPanel(scene, featured.text, std::move(onClosed), kCloseName);
    if (featured.closeDelay > 0 && !shownOnce)
        holdBack(parts.back, featured.closeDelay);
    reportFeaturedNavigation(parts.page);
    parts.page->loadURL(featured.contentUrl);
    shownOnce = true;
}

void KOL::showPage(ax::Node* scene, const std::string& address, const std::string& caption, ClosedCallback onClosed)
{
    if (!scene || address.empty())
        return;
    buildPanel(scene, caption, std::move(onClosed), "").page->loadURL(address);
}

bool KOL::closeByKey(ax::Node* scene)
{
    auto* panel = scene ? dynamic_cast<KolPanel*>(scene->getChildByName(kPanelName)) : nullptr;
    if (!panel)
        return true;
    if (const auto* back = panel->getChildByName<CButton>(kCloseName, true); back && !back->isEnabled())
        return false;
    panel->close();
    return false;
}
