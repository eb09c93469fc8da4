#include "dialogs/BaseDialog.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "engine_ext/web/WebView.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "widgets/Backdrops.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/Sprites.h"

#include <climits>

using namespace ax;

namespace {

constexpr float kFadeOutSeconds = 0.2f;
/// A little larger than the screen.
constexpr Size kDimSize{1312, 752};
constexpr int kBehindPageZ = -1;
constexpr std::string_view kEntryBlockName = "_dialogEntryBlock";

/// A page is a picture of another program's, which would stand whole over the fading dialog.
void hideWebPages(Node* node)
{
    for (Node* child : node->getChildren()) {
        if (auto* page = dynamic_cast<ui::WebView*>(child))
            page->setVisible(false);
        hideWebPages(child);
    }
}

} // namespace

BaseDialog::BaseDialog(BaseScene* scene)
{
    if (scene)
        scene_ = scene->handle_;
}

BaseScene* BaseDialog::getScene() const
{
    const std::shared_ptr<BaseScene*> scene = scene_.lock();
    return scene ? *scene : nullptr;
}

void BaseDialog::show()
{
    if (state_ != State::Created)
        return;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setPosition(App::designSize.width / 2, App::designSize.height / 2);
    setOpacity(0);
    show(FadeIn::create(kOpeningSeconds));
}

void BaseDialog::show(ActionInterval* action)
{
    if (state_ != State::Created || !getScene())
        return;
    state_ = State::Shown;
    // Before it stands on top, so that the scene, or the dialog under it, hears of the cancelled touch that it held.
    openOver(*this, 0);
    getScene()->pushDialog(this);
    if (!create())
        hide();
    if (!isShown())
        return;

    addDimLayer();
    addChild(CBlockNode::create(), kBehindPageZ, "_dlgBlock");
    // What lands while it comes in is the rest of the double click that opened it, meant for something else.
    addChild(CBlockNode::create(), INT_MAX, kEntryBlockName);
    runAction(Sequence::create(action, [this] {
        removeChildByName(kEntryBlockName);
        onShown();
    }));
}

bool BaseDialog::isComingIn() const
{
    return isShown() && getChildByName(kEntryBlockName);
}

void BaseDialog::hide()
{
    hide(FadeOut::create(kFadeOutSeconds));
}

void BaseDialog::hide(ActionInterval* action)
{
    if (!isShown())
        return;
    state_ = State::Closed;
    hideWebPages(this);
    stopAllActionsRecursive(true);
    // A button or row that already holds the touch would act when it is let go, after the dialog has gone.
    getEventDispatcher()->cancelTouchWithin(*this);
    for (const RefPtr<BaseDialog>& question : std::exchange(questions_, {}))
        question->hide();
    addChild(CBlockNode::create(), INT_MAX);
    if (BaseScene* scene = getScene())
        scene->stackDialogs();
    fadeDimLayerIfLast();
    runAction(Sequence::create(action, [this] {
        if (BaseScene* scene = getScene())
            scene->removeDialog(this);
    }));
}

// One layer dims all that lies under the top dialog, so that the scene under two dialogs is not dimmed twice.
void BaseDialog::addDimLayer()
{
    BaseScene* scene = getScene();
    if (!scene)
        return;
    Node* layer = scene->getChildByTag(kDimLayerTag);
    if (!layer) {
        layer = addPlaced(
            scene, makePlate(kDimSize, Color4B(kDialogBackdrop)),
            {.position = {App::designSize.width / 2, App::designSize.height / 2}, .z = BaseScene::kDimLayerZ});
        layer->setTag(kDimLayerTag);
        layer->setOpacity(0);
    }
    // It comes in with the first dialog, and back again for a dialog that opens while the last one leaves.
    layer->stopAllActions();
    layer->runAction(FadeIn::create(kOpeningSeconds));
}

void BaseDialog::fadeDimLayerIfLast()
{
    BaseScene* scene = getScene();
    if (!scene || scene->hasShownDialog())
        return;
    if (Node* layer = scene->getChildByTag(kDimLayerTag)) {
        layer->stopAllActions();
        layer->runAction(FadeOut::create(kFadeOutSeconds));
    }
}

void BaseDialog::setBackground(const std::string& picture)
{
    initWithTexture(App::getTexture("other", picture));
}

void BaseDialog::fillScreen()
{
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setPosition(Vec2::ZERO);
    setContentSize(App::designSize);
}

void BaseDialog::ask(BaseDialog* question)
{
    std::erase_if(questions_, [](const RefPtr<BaseDialog>& asked) { return !asked->isShown(); });
    questions_.emplace_back(question);
    question->show();
}

void BaseDialog::onExit()
{
    questions_.clear();
    Sprite::onExit();
}

void BaseDialog::acknowledgeInput()
{
    App::playSound(SOUNDID::Click);
    clearFocus();
}

void BaseDialog::clearFocus()
{
    if (BaseScene* scene = getScene())
        scene->clearFocus();
}

void BaseDialog::showToast(const std::string& text, float seconds, ToastType type)
{
    if (BaseScene* scene = getScene())
        scene->showToast(text, seconds, type);
    else
        BaseScene::postToast(text, seconds, type);
}

void BaseDialog::showNotice(NoticeType type, const std::string& title, const std::string& text)
{
    if (BaseScene* scene = getScene())
        scene->showNotice(type, title, text);
    else
        BaseScene::postNotice({type, title, text});
}
