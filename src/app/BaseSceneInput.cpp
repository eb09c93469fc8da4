#include "app/BaseScene.h"

#include "app/FocusNavigator.h"
#include "dialogs/BaseDialog.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "widgets/MenuPage.h"

using namespace ax;

namespace {

using TouchHandler = std::function<bool(TouchPhase, const Vec2&)>;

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
    keys->onKeyPressed = [this](KeyCode key, Event*) { onKeyboard(KeyAction::Pressed, key); };
    keys->onKeyReleased = [this](KeyCode key, Event*) { onKeyboard(KeyAction::Released, key); };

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

bool BaseScene::onKeyboard(KeyAction action, KeyCode key)
{
    if (hasMenuPage())
        return true;
    if (action != KeyAction::Pressed || !isActive())
        return false;
    const RefPtr<BaseDialog> dialog = topDialog();
    if (!dialog)
        return navigate(*this, key);
    if (!dialog->isShown())
        return true;
    return (!focus_->hasFocus() && dialog->onKeyboard(action, key)) || navigate(*dialog, key);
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
        if (key == KeyCode::KEY_MENU || key == KeyCode::KEY_HYPER)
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

bool BaseScene::hasMenuPage() const
{
    return std::ranges::any_of(getAllChildren(true), [](Node* node) { return dynamic_cast<MenuPage*>(node); });
}
