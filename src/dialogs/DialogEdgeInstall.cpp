/*
 * Prompts for the web view's runtime and closes with Confirm only once that runtime is found.
 * `openFor` is the way in for a scene: it creates the dialog, attaches what is to follow and shows
 * it. The link opens the runtime's page in the system's browser, while OK merely repeats the
 * check. Cancel keeps the behaviour inherited from `ResultDialog`.
 */
#include "dialogs/DialogEdgeInstall.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "dialogs/DialogMessage.h"
#include "engine_ext/web/WebView.h"
#include "foundation/Language.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/window/Application.h"
#include "widgets/Buttons.h"

namespace {

constexpr float kButtonY = 62;
constexpr float kIconY = 448;
constexpr float kIconScale = 1.35f;
constexpr float kLinkY = 130;
constexpr int kLinkFocus = 3;
constexpr float kWiggleRest = 2;
constexpr float kWiggleStep = 0.2f;

constexpr LabelSpec kLink{.size = 24, .color = {0, 0, 255, 255}, .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT};
constexpr LabelSpec kBody{.size = 28,
                          .color = ax::Color4B::BLACK,
                          .position = {41, 150},
                          .anchor = ax::Vec2::ANCHOR_BOTTOM_LEFT,
                          .box = {760, 210},
                          .align = Align::TopLeft,
                          .name = "text"};

} // namespace

DialogEdgeInstall* DialogEdgeInstall::createDialog(BaseScene* scene)
{
    return ax::autoreleased(new DialogEdgeInstall(scene));
}

DialogEdgeInstall::DialogEdgeInstall(BaseScene* scene) : ResultDialog(scene)
{
    setName("edgeInstall");
}

// The turns of 10, -20, 20 and -10 degrees add up to zero, so the icon swings to 10, -10 and 10
// and ends upright, without drifting over the rounds. One round lasts 2 + 4 × 0.2 = 2.8 seconds.
// It repeats until the node's actions are stopped.
void DialogEdgeInstall::wiggle(ax::Node* icon)
{
    icon->runAction(ax::RepeatForever::create(
        ax::Sequence::create(ax::DelayTime::create(kWiggleRest), ax::RotateBy::create(kWiggleStep, 10),
                             ax::RotateBy::create(kWiggleStep, -20), ax::RotateBy::create(kWiggleStep, 20),
                             ax::RotateBy::create(kWiggleStep, -10))));
}

void DialogEdgeInstall::openFor(BaseScene* scene, std::function<void()> then)
{
    auto* dialog = createDialog(scene);
    // The result is ignored, so cancelling also hides the button and goes on to `then`. The scene
    // is held by plain pointer and has to be there when the answer comes.
    dialog->onResult = [scene, then = std::move(then)](DialogEdgeInstall*, DialogResult) {
        if (ax::Node* button = scene->getChildByName("edge"))
            button->setVisible(false);
        if (then)
            then();
    };
    dialog->show();
}

bool DialogEdgeInstall::create()
{
    // The background gives the dialog its size, so it comes before the icon and the link, which
    // are centred by `getWidth()`.
    setBackground("dialog1.png");
    addButton(this, okButtonAt({571, kButtonY}), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt({274, kButtonY}), [this] { onButtonCancel(); });
    wiggle(addSprite(this, atlasMisc, "edge", {.position = {getWidth() / 2, kIconY}, .scale = kIconScale}));
    addLabel(this, localized("title_edgeinstall"), DialogMessage::kTitle);
    addLink();
    addLabel(this, localized("txt_edgeinstall"), kBody);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

// The label shows the very address that a press opens, as both ask `getRuntimePage`.
void DialogEdgeInstall::addLink()
{
    ax::Label* address = makeLabel(ax::ui::WebView::getRuntimePage(), kLink);
    CButton* link = CButton::create(address);
    setUpButton(link,
                {.position = {getWidth() / 2, kLinkY}, .name = "link", .focusOrder = kLinkFocus, .pause = kScenePause},
                [] { ax::Application::openURL(ax::ui::WebView::getRuntimePage()); });
    link->hoverScale = 1;
    addChild(link);
}

// Replaces the inherited handler, which would close at once. When the runtime is not found, the
// press is acknowledged and nothing else changes, so the player can try again.
void DialogEdgeInstall::onButtonOK()
{
    acknowledgeInput();
    // Nothing is installed from here; the player installs the package, and OK then finds it.
    if (ax::ui::WebView::checkWebView2Runtime())
        finish(DialogResult::Confirm);
}
