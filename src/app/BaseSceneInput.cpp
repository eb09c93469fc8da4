#include "app/BaseScene.h"

#include "app/FocusNavigator.h"
#include "dialogs/BaseDialog.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "widgets/KeyBlock.h"
#include "widgets/MenuPage.h"

#include <algorithm>

using namespace ax;

namespace {

using TouchHandler = std::function<bool(TouchPhase, const Vec2&)>;

/// Front first, as the touches go: whether the search ends at this node, with the first key block that is in front of
/// the top dialog, or with none when it comes to that dialog first.
bool findFrontKeyBlock(Node& node, const Node* topDialog, KeyBlock*& found)
{
    if (!node.isVisible())
        return false;
    const Vector<Node*>& children = node.getChildren();
    const auto searchSide = [&](bool behind) {
        return std::any_of(children.rbegin(), children.rend(), [&](Node* child) {
            return (child->getLocalZOrder() < 0) == behind && findFrontKeyBlock(*child, topDialog, found);
        });
    };
    if (searchSide(false))
        return true;
    if (auto* block = dynamic_cast<KeyBlock*>(&node)) {
        found = block;
        return true;
    }
    return &node == topDialog || searchSide(true);
}

EventListener* makeTouchListener(const TouchHandler& handler)
{
    const auto forPhase = [&handler](TouchPhase phase) {
        return [handler, phase](Touch* touch, Event*) { return handler(phase, touch->getLocation()); };
    };
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = forPhase(TouchPhase::Began);
    listener->onTouchMoved = forPhase(TouchPhase::Moved);
    listener->onTouchEnded = forPhase(TouchPhase::Ended);
    listener->onTouchCancelled = forPhase(TouchPhase::Cancelled);
    return listener;
}

} // namespace

void BaseScene::listen()
{
    auto* messages = EventListenerCustom::create(
        eventName, [this](EventCustom* event) { onEventMessage(*static_cast<EventMessage*>(event->getUserData())); });

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { hearKey(KeyAction::Pressed, key, *event); };
    keys->onKeyReleased = [this](KeyCode key, Event* event) { hearKey(KeyAction::Released, key, *event); };

    auto* mouse = EventListenerMouse::create();
    mouse->onMouseScroll = [this](EventMouse* event) {
        if (!hasDialog() || !topDialog()->onMouseScroll(event->getScrollX(), event->getScrollY()))
            onMouseScroll(event->getScrollX(), event->getScrollY());
    };
    mouse->onMouseMove = [this](EventMouse* event) {
        if (!hasDialog() || !topDialog()->onMouseMove(event->getCursorX(), event->getCursorY()))
            onMouseMove(event->getCursorX(), event->getCursorY());
    };

    auto* touches = makeTouchListener([this](TouchPhase phase, const Vec2& at) { return routeTouch(phase, at); });
    for (EventListener* listener : std::initializer_list<EventListener*>{messages, keys, mouse, touches})
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listenInFront();
}

// The scene itself hears only the touches that nothing in it has swallowed, and a dialog swallows them all.
void BaseScene::listenInFront()
{
    auto* touches = makeTouchListener([this](TouchPhase phase, const Vec2& location) {
        if (phase == TouchPhase::Began)
            clearFocus();
        if (hasDialog() && topDialog()->isComingIn())
            return true;
        return hasDialog() && topDialog()->onTouch(phase, location);
    });
    Node* front = Node::create();
    addChild(front, INT_MAX);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, front);
}

bool BaseScene::routeTouch(TouchPhase phase, const Vec2& location)
{
    return hasDialog() ? topDialog()->onTouch(phase, location) : onTouch(phase, location);
}

bool BaseScene::onTouch(TouchPhase, const Vec2&)
{
    clearFocus();
    return hasMenuPage();
}

void BaseScene::hearKey(KeyAction action, KeyCode key, Event& event)
{
    KeyBlock* block = frontKeyBlock();
    if (action == KeyAction::Released) {
        // Only a key whose press came to the scene with nothing open is still the scene's when it comes up. Any
        // other was used up by what took its press, however long it was held.
        if (freePresses_.erase(key) == 0 || block)
            event.stopPropagation();
        else
            onKeyboard(action, key);
        return;
    }
    if (!block) {
        if (isActive() && !hasDialog())
            freePresses_.insert(key);
        else
            freePresses_.erase(key);
        onKeyboard(action, key);
        return;
    }
    freePresses_.erase(key);
    event.stopPropagation();
    // What the key closes may go with it.
    const RefPtr<KeyBlock> held = block;
    const RefPtr<Node> owner = block->getParent();
    if (!isActive() || !owner)
        return;
    if (!focus_->isWithin(*owner))
        clearFocus();
    if (!block->take(key))
        navigate(*owner, key);
}

KeyBlock* BaseScene::frontKeyBlock()
{
    KeyBlock* found = nullptr;
    findFrontKeyBlock(*this, topDialog(), found);
    return found;
}

bool BaseScene::onKeyboard(KeyAction action, KeyCode key)
{
    if (action != KeyAction::Pressed || !isActive())
        return false;
    const RefPtr<BaseDialog> dialog = topDialog();
    if (!dialog)
        return navigate(*this, key);
    // Until it is in, a key is the rest of what opened it: a second Enter must not answer a question never seen.
    if (!dialog->isShown() || dialog->isComingIn())
        return true;
    // A dialog's page scrolls by its keys wherever the focus is.
    return ((!focus_->hasFocus() || isScrollKey(key)) && dialog->onKeyboard(action, key)) || navigate(*dialog, key);
}

bool BaseScene::navigate(Node& root, KeyCode key)
{
    if (const int direction = navigationStep(key)) {
        focus_->step(root, direction);
    } else if (isConfirmKey(key)) {
        focus_->activate();
    } else if (isCancelKey(key)) {
        clearFocus();
    } else {
        // Only for the scene: whatever the key opens would lie behind what is open.
        if ((key == KeyCode::KEY_MENU || key == KeyCode::KEY_HYPER) && &root == this)
            onMenuKey();
        return false;
    }
    return true;
}

void BaseScene::clearFocus()
{
    if (focus_)
        focus_->clear();
}

void BaseScene::clearFocusWithin(const Node& node)
{
    if (focus_)
        focus_->clearWithin(node);
}

bool BaseScene::hasMenuPage() const
{
    return std::ranges::any_of(getAllChildren(true), [](Node* node) { return dynamic_cast<MenuPage*>(node); });
}
