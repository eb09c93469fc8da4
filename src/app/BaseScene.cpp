/*
 * Carries a scene through entering, active and left, and keeps what depends on that state in step.
 * Messages posted before the scene is active are stored and delivered once the fade-in ends; those
 * posted after it is left are dropped. Open dialogs stand in one vector, bottom first, which
 * decides their z order, who is offered an event message first and which one counts as the top.
 * Leaving hands unseen messages to the shared queues before the top dialog is closed.
 */
#include "app/BaseScene.h"

#include "app/FocusNavigator.h"
#include "app/WebReply.h"
#include "dialogs/BaseDialog.h"
#include "foundation/core/CryptTimer.h"
#include "foundation/core/NumberText.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/TransitionFade.h"
#include "widgets/CBlockNode.h"

#include <algorithm>

using namespace ax;

namespace {

constexpr float kSwitchSeconds = 1.f;
/// For so long a new scene takes no touches.
constexpr float kEntrySeconds = 0.4f;

// A failed reply, or one without a `time` element, leaves the server time as it was.
void readServerTime(bool answered, std::string_view body)
{
    const WebReply reply(answered, body);
    if (const XmlNode* time = reply.succeeded() ? reply.root()->child("time") : nullptr)
        setServerTime(textToInt64(time->text));
}

} // namespace

BaseScene* BaseScene::create(SceneId id)
{
    return autoreleased(new BaseScene(id));
}

BaseScene::BaseScene(SceneId id)
    : eventName("scene_" + std::to_string(static_cast<int>(id))), handle_(std::make_shared<BaseScene*>(this))
{
    // Set on construction, so it already names the new scene while the one before is still
    // running.
    currentSceneId = id;
    listen();
}

BaseScene::~BaseScene() = default;

void BaseScene::switchScene(Node* current, Scene* next, const Color3B& color)
{
    auto* scene = dynamic_cast<BaseScene*>(current);
    if (!current || (scene && scene->isLeft()))
        return;
    // This takes effect at once, whereas `state_` changes only when the fade begins. In between,
    // `showNextMessage` shows nothing and posted toasts and notices are queued.
    if (scene)
        scene->leaving_ = true;
    current->stopAllActionsRecursive(true);
    Director::getInstance()->replaceScene(TransitionFade::create(kSwitchSeconds, next, color));
}

// A second call replaces the names but keeps the parts hidden so far, which stay hidden until
// `uncover`.
void BaseScene::cover(std::span<const std::string_view> names)
{
    coveredNames_.assign(names.begin(), names.end());
    for (Node* child : getChildren())
        hideIfCovered(*child);
}

void BaseScene::uncover()
{
    coveredNames_.clear();
    for (const RefPtr<Node>& part : std::exchange(coveredParts_, {}))
        part->setVisible(true);
}

// A reply may add a part while a panel stands over the scene.
void BaseScene::addChild(Node* child)
{
    Scene::addChild(child);
    if (child && child->getParent() == this)
        hideIfCovered(*child);
}

// Only a visible child is recorded, so `uncover` never reveals one that was hidden for another
// reason.
void BaseScene::hideIfCovered(Node& child)
{
    if (!child.isVisible() || std::ranges::find(coveredNames_, child.getName()) == coveredNames_.end())
        return;
    child.setVisible(false);
    coveredParts_.emplace_back(&child);
}

void BaseScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    focus_ = std::make_unique<FocusNavigator>(*this);
    onCreate();
    // This has to follow `onCreate`, which makes the scene active; before that, each message would
    // only be stored again.
    for (EventMessage& message : std::exchange(waitingMessages_, {}))
        postEventMessage(std::move(message));
}

void BaseScene::onExitTransitionDidStart()
{
    onDestroy();
    Scene::onExitTransitionDidStart();
}

void BaseScene::onCleanup()
{
    Director::getInstance()->purgeCachedData();
}

void BaseScene::onCreate()
{
    state_ = State::Active;
    CBlockNode* block = CBlockNode::create();
    addChild(block, INT_MAX, "entryBlock");
    // For 0.4 seconds the block lies over the scene, then the first queued message is asked for
    // and the block removes itself.
    block->runAction(Sequence::create(
        DelayTime::create(kEntrySeconds), [this] { postEventMessage({EventCode::ShowNextMessage}); },
        RemoveSelf::create()));
}

void BaseScene::onDestroy()
{
    // Set first, so that whatever closing the dialog posts is dropped instead of being handled by
    // a scene on its way out.
    state_ = State::Left;
    passMessagesOn();
    stopAllActions();
    if (hasDialog())
        removeDialog(topDialog());
    handle_.reset();
}

void BaseScene::postEventMessage(EventMessage message)
{
    if (state_ == State::Active)
        onEventMessage(message);
    else if (state_ == State::Entering)
        waitingMessages_.push_back(std::move(message));
}

bool BaseScene::onEventMessage(const EventMessage& message)
{
    switch (message.code) {
    case EventCode::ClearFocus:
        clearFocus();
        return true;
    case EventCode::ShowNextMessage:
        showNextMessage();
        return true;
    default:
        // Offered from the bottom dialog up until one takes it, over a copy because a handler may
        // open or close dialogs.
        for (BaseDialog* dialog : Vector<BaseDialog*>(dialogs_)) {
            if (dialog->onEventMessage(message))
                return true;
        }
        return false;
    }
}

void BaseScene::pushDialog(BaseDialog* dialog)
{
    clearFocus();
    dialogs_.push_back(dialog);
    addChild(dialog, kDialogZ);
    stackDialogs();
}

void BaseScene::removeDialog(BaseDialog* dialog)
{
    clearFocus();
    // Keeps the dialog alive through `onClosed` and the removal, after the vector has let go of
    // it.
    const RefPtr<BaseDialog> held = dialog;
    // A dialog no longer in the list ends here, so a repeated call does not run `onClosed` twice.
    if (std::erase_if(dialogs_, [dialog](const BaseDialog* open) { return open == dialog; }) == 0)
        return;
    dialog->onClosed();
    dialog->removeFromParent();
    if (dialogs_.empty())
        removeChildByTag(BaseDialog::kDimLayerTag);
}

// A full-screen dialog covers what lies under it, the scene's dim layer too, so the layer has to lie over it for a
// dialog that opens over it.
void BaseScene::stackDialogs()
{
    // With A and B shown and C leaving above them, `top` is 1: A goes to 298, under the dim layer
    // at 299, while B and C go to 300. With none shown it stays 0, and all go to 300.
    size_t top = 0;
    for (size_t i = 0; i < dialogs_.size(); ++i) {
        if (dialogs_.at(i)->isShown())
            top = i;
    }
    for (size_t i = 0; i < top; ++i)
        dialogs_.at(i)->setLocalZOrder(kCoveredDialogZ);
    // The top one and those that leave over it while they fade, in the order of the stack: a node whose z order changes
    // comes in front of the others of its order, so each goes there by way of the next order.
    for (size_t i = top; i < dialogs_.size(); ++i) {
        dialogs_.at(i)->setLocalZOrder(kDialogZ + 1);
        dialogs_.at(i)->setLocalZOrder(kDialogZ);
    }
}

bool BaseScene::hasShownDialog() const
{
    return std::ranges::any_of(dialogs_, [](const BaseDialog* dialog) { return dialog->isShown(); });
}

// The last one opened, even when it is already on its way out; `hasShownDialog` tells the
// difference.
BaseDialog* BaseScene::topDialog() const
{
    return hasDialog() ? dialogs_.back().get() : nullptr;
}

void BaseScene::tellDialogs(void (BaseDialog::*hook)())
{
    // A copy, as the hooks may open and close dialogs.
    for (BaseDialog* dialog : Vector<BaseDialog*>(dialogs_))
        (dialog->*hook)();
}

void BaseScene::onPause()
{
    tellDialogs(&BaseDialog::onPause);
    HttpData::reportPause(true);
}

void BaseScene::onResume()
{
    tellDialogs(&BaseDialog::onResume);
    HttpData::reportPause(false, readServerTime);
}

void BaseScene::onWindowUnfocused()
{
    tellDialogs(&BaseDialog::onWindowUnfocused);
}

void BaseScene::onWindowFocused()
{
    tellDialogs(&BaseDialog::onWindowFocused);
}
