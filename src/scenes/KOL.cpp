/*
 * Lays a panel with a web page over a scene, either the featured page from the remote settings or
 * an address given by the caller. Both ways share one builder, and the back button and the leaving
 * keys end in the same close, which fades the panel out, removes it and only then runs the
 * caller's callback. The panel is found again by its node name, so no pointer to it is kept
 * between calls. The featured page also has its later navigation reported and can hold its back
 * button for a while on the first showing.
 */
#include "scenes/KOL.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/RemoteSettings.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "widgets/Backdrops.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

#include <fmt/format.h>

#include <climits>

namespace {

constexpr std::string_view kPanelName = "KOL";
// Only the featured panel's back button bears this name. The key handling looks for it to see
// whether closing is allowed yet.
constexpr std::string_view kCloseName = "Close";
constexpr int kPanelZ = INT_MAX;
constexpr float kFrameShiftX = 70;
constexpr ax::Size kFrameSize{1086, 690};
constexpr ax::Vec2 kBackPlace{-70, 630};
constexpr ax::Rect kPageArea{23, 88, 1038, 580};
constexpr float kFadeSeconds = 0.2f;

constexpr int kHostFrames = 6;
constexpr float kHostX = 100;
constexpr float kHostDelay = 0.2f;
constexpr float kHostFrameSeconds = 0.15f;
constexpr float kHostPause = 1;
// Above the fan, clear of the head.
constexpr ax::Vec2 kHeartPlace{184, 168};
constexpr float kHeartFadeSeconds = 0.6f;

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

    // The flag makes further calls during the fade do nothing, so the callback cannot be started
    // twice.
    void close()
    {
        if (std::exchange(closing_, true))
            return;
        // The page disappears at once and only the rest fades. It is a child of the frame, so the
        // search has to go deeper than the panel's own children.
        if (auto* page = getChildByName<ax::ui::WebView>("webview", true))
            page->setVisible(false);
        runAction(ax::Sequence::create(ax::FadeOut::create(kFadeSeconds), [this] {
            // Removal drops the parent's hold on the panel, so this reference keeps it alive until
            // the function ends.
            const ax::RefPtr<KolPanel> self(this);
            const auto callback = std::exchange(onClosed_, nullptr);
            // The parent has to be read before the removal, which clears it, and is held because
            // the callback may let go of the scene.
            const ax::RefPtr<BaseScene> scene(dynamic_cast<BaseScene*>(getParent()));
            removeFromParent();
            // The panel is already gone here, so the callback can open a new one on the same
            // scene.
            if (callback)
                callback();
            if (scene)
                scene->postEventMessage({EventCode::ShowNextMessage});
        }));
    }

private:
    KOL::ClosedCallback onClosed_;
    bool closing_ = false;
};

/// The host at the lower left, from an atlas that comes with the panel's pictures; without it there is none.
const Texture* hostAtlas()
{
    static Texture atlas;
    static bool loaded = false;
    if (!loaded) {
        const ax::Data description = App::getFileData("other", "kolanim.xml");
        const ax::Data image = App::getFileData("other", "kolanim.png");
        loaded = !description.empty() && !image.empty() && atlas.loadFromData(description, image, "kolanim");
    }
    return loaded ? &atlas : nullptr;
}

void addHost(ax::Node* panel)
{
    const Texture* atlas = hostAtlas();
    if (!atlas)
        return;
    ax::Vector<ax::SpriteFrame*> wave;
    for (int frame = 1; frame <= kHostFrames; ++frame)
        wave.push_back(atlas->createSprite(fmt::format("ADatc{}", frame))->getSpriteFrame());
    ax::Sprite* host = atlas->createSprite("ADatc1");
    const float width = ax::Director::getInstance()->getVisibleSize().width;
    // At a visible width of 1560 this gives 140 + 100 = 240 inside the panel, whose left edge lies
    // at 640 - 780 = -140, so the host stands at 100 in the scene at any width.
    place(*host,
          {.position = {(width - 1280) * 0.5f + kHostX, 0}, .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM, .name = "host"});
    panel->addChild(host);
    // The six frames take 0.9 seconds, so the heart appears after 0.2 + 0.9 + 1 = 2.1 seconds. The
    // action runs on the host itself, which is why the plain pointer is still good when the last
    // step comes.
    host->runAction(ax::Sequence::create(
        ax::DelayTime::create(kHostDelay), ax::Animate::create(std::move(wave), kHostFrameSeconds),
        ax::DelayTime::create(kHostPause), [host] {
            ax::Sprite* heart = addSprite(host, atlasMisc, "ADatc0",
                                          {.position = kHeartPlace, .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM});
            heart->setOpacity(0);
            heart->runAction(ax::FadeIn::create(kHeartFadeSeconds));
            // The turns add up to 10 - 20 + 10 = 0, so the heart does not drift as the four-second
            // swing repeats.
            heart->runAction(ax::RepeatForever::create(ax::Sequence::create(
                ax::RotateBy::create(1, 10), ax::RotateBy::create(2, -20), ax::RotateBy::create(1, 10))));
        }));
}

// Borrowed pointers: the scene owns the panel and the panel owns the rest, so they are good only
// while it is up.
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
    // The closing fade runs on the panel alone; its opacity reaches the children only through this
    // setting, which the frame needs again for its own.
    panel->setCascadeOpacityEnabled(true);
    panel->addChild(CBlockNode::create(true), -1);
    // The page takes the keys as a dialog does: a way-out key closes it once its close button allows, and is used up.
    panel->addChild(KeyBlock::closedBy([panel] { KOL::closeByKey(panel->getParent()); }, isLeavingKey));
    addPlaced(panel, makePlate(visible, kPageBackdrop), {.position = visible.toVec2() / 2, .z = -1});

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
    addHost(panel);
    scene->addChild(panel, kPanelZ);
    openOver(*panel, kOpeningSeconds);
    return {panel, frame, back, page};
}

/// The back button waits out the delay, and counts it down below itself.
void holdBack(CButton* back, int seconds)
{
    back->setEnabledDelayed(true, static_cast<float>(seconds));
    ax::Label* countdown =
        addLabel(back, localized("time_spend4", seconds), kCountdown.at({back->getContentSize().width / 2, -30}));
    // The tag holds the seconds left. From 3, the ticks show 2 and 1, and the third hides the
    // label and stops the timer by the same key it was scheduled under.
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

// Must be set up before the page is loaded. The featured page's own first load is not reported,
// since the flag is still off then; addresses opened externally are reported whatever the flag
// says.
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
    // When a panel is already up, the new callback is dropped without being called.
    if (!scene || scene->getChildByName(kPanelName))
        return;
    // An earlier showing may have left this on, and the first load would then be reported.
    reporting = false;
    const FeaturedPlayer& featured = RemoteSettings::featured;
    const PanelParts parts = buildPanel(scene, featured.text, std::move(onClosed), kCloseName);
    // The back button is held only on the first showing, so shownOnce may be set only after this
    // test.
    if (featured.closeDelay > 0 && !shownOnce)
        holdBack(parts.back, featured.closeDelay);
    reportFeaturedNavigation(parts.page);
    parts.page->loadURL(featured.contentUrl);
    shownOnce = true;
}

// An empty address opens nothing and drops the callback. The back button gets no name and no
// delay, so a key can close this panel at once.
void KOL::showPage(ax::Node* scene, const std::string& address, const std::string& caption, ClosedCallback onClosed)
{
    if (!scene || address.empty())
        return;
    buildPanel(scene, caption, std::move(onClosed), "").page->loadURL(address);
}

// Still true during the closing fade, because the panel leaves the scene only at its end.
bool KOL::covers(const ax::Node* scene)
{
    return scene && scene->getChildByName(kPanelName);
}

// Gives true only when there is no panel, also for a null scene. With a panel up it gives false,
// whether the key closes it or the back button is still held.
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
