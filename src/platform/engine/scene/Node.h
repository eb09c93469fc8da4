#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Object.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/base/Vector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ax {

class Action;
class EventDispatcher;
class EventListener;
class Renderer;
struct NodeState;

/// An element of the scene graph: a box with a place in its parent, a colour, children, actions and timers.
/// The origin is at the bottom left and angles are degrees, clockwise. Main thread only.
class Node : public Object
{
public:
    static constexpr int INVALID_TAG = -1;
    /// The property that links a sprite to its effect. It stands for what is attached now, so it is never restored.
    static constexpr char kEffectProperty[] = "__spriteEffect";
    using Callback = std::function<void(Node*)>;
    using TimerCallback = std::function<void(float dt)>;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Place and size. A class that overrides one form of a setter keeps the others with `using Node::setX`.

    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    /// Keeps the node at that fraction of its parent's size until a position is set.
    void setPositionNormalized(const Vec2& fraction);
    const Vec2& getPosition() const;
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    float getX() const { return getPosition().x; }
    float getY() const { return getPosition().y; }
    void moveBy(float dx, float dy) { moveBy(Vec2(dx, dy)); }
    void moveBy(const Vec2& delta);

    virtual void setContentSize(const Size& size);
    void setContentSize(float width, float height) { setContentSize(Size(width, height)); }
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual float getWidth() const { return getContentSize().width; }
    virtual float getHeight() const { return getContentSize().height; }

    virtual void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position is that of the bottom left corner; scale and rotation still go round the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoresAnchor_ = ignore; }

    virtual void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    /// The edges and the centre of the box in the parent, before scale, rotation and skew.
    float getLeft() const;
    float getRight() const { return getLeft() + getContentSize().width; }
    float getBottom() const;
    float getTop() const { return getBottom() + getContentSize().height; }
    Vec2 getCenter(bool inParent = false) const;

    /// The upright box around the transformed content, in the parent's space.
    Rect getBoundingBox() const;
    /// The scaled content in the world, rotation and skew aside; otherwise just position and content size.
    Rect getBoundingRect(bool inWorld) const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& point) const;
    /// A node scaled to nothing has no space of its own: the result then lies far outside it.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// Whether the point lies in the content, edges included.
    bool hitTest(const Vec2& worldPoint) const;

    // Look

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible(bool withAncestors = false) const;

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    /// The own colour, tinted by the ancestors that cascade theirs.
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled(bool includeAncestors = false) const;
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled(bool includeAncestors = false) const;

    /// The look of something that is switched off. Classes that draw override this and end by calling it.
    /// Protected children always follow, as they are part of the node's own look.
    virtual void setGrey(bool grey, bool cascade);
    bool isGrey() const { return grey_; }
    void setGreyCascade(bool cascade) { cascadesGrey_ = cascade; }
    bool isGreyCascade(bool includeAncestors = false) const;

    /// Puts a child of that colour over the present content size; a transparent colour takes it away.
    void setBackgroundColor(Color4B color, int localZOrder);

    // Identity and attachments

    void setName(std::string_view name) { name_ = name; }
    const std::string& getName() const { return name_; }
    /// The serial while the node has no name.
    uint64_t getNameHash() const;
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// How the log names the node: "<Node Tag=1 Name='ok'>", with a class of the game's in place of Node.
    virtual std::string getDescription() const { return describeAs("Node"); }
    /// Counts the nodes of the process in order of construction, from 1.
    uint32_t getSerial() const { return serial_; }

    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Object* object) { userObject_ = object; }
    Object* getUserObject() const { return userObject_; }
    void setUserValue(const Value& value) { userValue_ = value; }
    Value& getUserValue() { return userValue_; }
    const Value& getUserValue() const { return userValue_; }
    void setProperty(const std::string& key, const Value& value) { properties_[key] = value; }
    Value getProperty(const std::string& key, const Value& defaultValue = {}) const;
    void removeProperty(const std::string& key) { properties_.erase(key); }

    /// Fills the node's own record, whose mask stays as it is.
    NodeState* saveState();
    /// Applies the groups that the record's mask selects.
    void restoreState(const NodeState& state);

    // Children. They are drawn by rising z order, then by order of arrival; negative z is behind the parent.

    /// All other forms end here. A child that still has a parent is taken from it without clean-up.
    virtual void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, std::string_view name);
    /// Without clean-up the child keeps its actions and timers, paused until it is in a running scene again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeChildByName(std::string_view name, bool cleanup = true) { removeChild(getChildByName(name), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const Vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    /// The children, followed when recursive by each child's own list.
    Vector<Node*> getAllChildren(bool recursive) const;
    int64_t getDescendantCount() const;
    /// A recursive search goes depth first.
    Node* getChildByTag(int tag, bool recursive = false) const;
    Node* getChildByName(std::string_view name, bool recursive = false) const;
    Node* findChildByTag(int tag) const { return getChildByTag(tag); }
    /// Null also when the child is of another class.
    template <class T>
    T* getChildByTag(int tag, bool recursive = false) const
    {
        return dynamic_cast<T*>(getChildByTag(tag, recursive));
    }
    template <class T>
    T* getChildByName(std::string_view name, bool recursive = false) const
    {
        return dynamic_cast<T*>(getChildByName(name, recursive));
    }

    /// Protected children are a widget's own parts: drawn and run like children, but not listed or found as such.
    void addProtectedChild(Node* child, int localZOrder = 0);
    void removeProtectedChild(Node* child, bool cleanup = true);
    const Vector<Node*>& getProtectedChildren() const;

    /// A node whose z order changes arrives anew: it goes in front of the others of that order.
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Life in the running scene. Overrides call the base.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    /// Also empties the four callbacks below.
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of the whole subtree, then calls `onCleanup`.
    virtual void cleanup();
    virtual void onCleanup() {}
    bool isRunning() const { return running_; }

    void setOnEnterCallback(Callback callback) { onEnter_ = std::move(callback); }
    void setOnEnterTransitionDidFinishCallback(Callback callback) { onEntered_ = std::move(callback); }
    void setOnExitTransitionDidStartCallback(Callback callback) { onExiting_ = std::move(callback); }
    void setOnExitCallback(Callback callback) { onExit_ = std::move(callback); }

    /// Holds this node's actions, timers and listeners (not its children's). A node is paused outside the scene.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Actions

    Action* runAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    void stopAllActionsRecursive(bool recursive);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers. A key names one timer of this node; scheduling it again replaces it, also from its own callback.

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(TimerCallback callback, float interval, std::string_view key);
    void scheduleOnce(TimerCallback callback, float delay, std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();

    EventDispatcher* getEventDispatcher() const;

    // Drawing. Tests run many frames without it, so nothing but the picture may depend on these being called.

    /// Draws the subtree, when visible.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    /// Draws the node's own content; the transform leads from its space to the world.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*transform*/) {}

    /// Where the touch ended that a table view reports for this cell.
    Vec2 lastTouchLocation;

protected:
    /// The description with the name of a class.
    std::string describeAs(std::string_view kind) const;
    /// Called when the displayed colour or opacity has changed.
    virtual void updateColor() {}
    /// Draws the children and the node itself in their order; for overrides of `visit`.
    void visitContent(Renderer& renderer, const AffineTransform& transform);

private:
    friend class EventDispatcher;

    struct NormalizedPlace
    {
        Vec2 fraction;
        Vec2 pendingMove;
        /// The parent's size that the position was last worked out for.
        std::optional<Size> resolvedFor;
    };

    void attach(Node* child, Vector<Node*>& list);
    void detach(Node* child, Vector<Node*>& list, bool cleanup);
    void sortChildren() const;
    void forEachChild(const std::function<void(Node&)>& function);
    bool isSetHereOrAbove(bool Node::*flag, bool includeAncestors) const;
    void updateDisplayedColor();
    void updateShape();

    mutable Vec2 position_;
    mutable std::optional<NormalizedPlace> normalized_;
    Size contentSize_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;
    /// Scale, skew and rotation in one.
    AffineTransform shape_;

    Color3B color_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesColor_ = true;
    bool cascadesOpacity_ = true;
    bool grey_ = false;
    bool cascadesGrey_ = false;
    bool running_ = false;
    bool entered_ = false;
    bool paused_ = true;
    mutable bool childrenSorted_ = true;

    Node* parent_ = nullptr;
    mutable Vector<Node*> children_;
    mutable Vector<Node*> protectedChildren_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    const uint32_t serial_;
    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    RefPtr<Object> userObject_;
    Value userValue_;
    ValueMap properties_;
    std::unique_ptr<NodeState> savedState_;

    Callback onEnter_, onEntered_, onExiting_, onExit_;
    Vector<EventListener*> listeners_;
};

namespace utils {

/// The box in the world around a node and all its visible descendants.
Rect getCascadeBoundingBox(const Node* node);

} // namespace utils

} // namespace ax
