// A node's children: adding, removing, finding, and drawing them in order.

#include "platform/engine/scene/Node.h"

#include "platform/engine/base/Log.h"

#include <algorithm>

namespace ax {
namespace {

// One counter serves all parents, and attach stamps each child from it. No two attached children
// share a number, so the drawing order has no ties and std::sort need not be stable.
uint64_t lastArrival = 0;

// The z order decides first: z 1 with arrival 9 comes before z 2 with arrival 3. Only at equal z
// does the arrival count.
bool isDrawnBefore(const Node* first, const Node* second)
{
    return std::pair(first->getLocalZOrder(), first->getOrderOfArrival()) <
           std::pair(second->getLocalZOrder(), second->getOrderOfArrival());
}

// Looks through a child's whole subtree before going on to the next child, so a match deep inside
// the first child wins over the second child itself. The starting node is not tested, and
// protected children are not searched.
template <class Predicate>
Node* findChild(const Node& parent, bool recursive, const Predicate& matches)
{
    for (Node* child : parent.getChildren()) {
        if (matches(*child))
            return child;
        if (Node* found = recursive ? findChild(*child, true, matches) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

void Node::addChild(Node* child)
{
    attach(child, children_);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child)
        child->setLocalZOrder(localZOrder);
    // Goes through the virtual form, so a class that overrides it sees these additions too. A null
    // child is passed on and ignored in attach.
    addChild(child);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, std::string_view name)
{
    if (child)
        child->setName(name);
    addChild(child, localZOrder);
}

void Node::addProtectedChild(Node* child, int localZOrder)
{
    if (child)
        child->setLocalZOrder(localZOrder);
    attach(child, protectedChildren_);
}

void Node::attach(Node* child, Vector<Node*>& list)
{
    if (!child)
        return;
    // The walk starts at this node and climbs to the root. A child found on that path would close
    // a loop, and every recursive walk over the tree would then run without end.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == child) {
            logWarning("{} cannot be added to {}, which is itself or lies within it", child->getDescription(),
                       getDescription());
            return;
        }
    }
    // Keeps the child alive between leaving the old list and joining the new one.
    const RefPtr<Node> held = child;
    // A running child exits here and enters again below, with its actions and timers kept. Adding
    // a child to the parent it already has therefore moves it in front of the others of its z
    // order.
    child->removeFromParentAndCleanup(false);
    // Parent, arrival, list and colour are all settled before the enter hooks run, since those may
    // look at any of them or remove the child again.
    child->parent_ = this;
    child->orderOfArrival_ = ++lastArrival;
    list.push_back(held);
    childrenSorted_ = false;
    child->updateDisplayedColor();

    if (running_)
        child->onEnter();
    // Checked afresh after onEnter, whose hooks may have removed the child or already finished its
    // entry. While the parent is still in transition, the child hears of the end together with it.
    if (entered_ && child->running_ && !child->entered_)
        child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup)
{
    detach(child, children_, cleanup);
}

void Node::removeProtectedChild(Node* child, bool cleanup)
{
    detach(child, protectedChildren_, cleanup);
}

void Node::detach(Node* child, Vector<Node*>& list, bool cleanup)
{
    // A null child, or one that is not in this list, ends the call here. That lets callers pass on
    // the result of a failed search.
    const auto found = std::ranges::find(list, child, &RefPtr<Node>::get);
    if (found == list.end())
        return;
    // The child lives to the end of the frame: the caller may be one of its own callbacks.
    child->retain();
    child->autorelease();
    // Taken out of the list before the hooks, so a hook that removes the child again finds nothing
    // to do. The parent pointer stays until the end, so hooks can still ask for it.
    list.erase(found);

    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // A hook may have given the child to another parent; that link must then be left alone.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        child->updateDisplayedColor();
    }
}

void Node::removeAllChildren(bool cleanup)
{
    // Works on a copy because each removal shortens the real list. Protected children stay.
    for (Node* child : Vector<Node*>(getChildren()))
        removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
    // Removing an ordinary child clears parent_, so a parent that is still set here means the node
    // was a protected child, or that a hook has moved it. In the second case the call finds
    // nothing to remove.
    if (parent_)
        parent_->removeProtectedChild(this, cleanup);
}

void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == localZOrder_)
        return;
    localZOrder_ = localZOrder;
    orderOfArrival_ = ++lastArrival;
    if (parent_)
        parent_->childrenSorted_ = false;
}

// Sorting waits until someone reads the order, so adding many children in a row costs one sort.
// The single flag covers both lists, so they must be sorted together.
void Node::sortChildren() const
{
    if (childrenSorted_)
        return;
    std::sort(children_.begin(), children_.end(), isDrawnBefore);
    std::sort(protectedChildren_.begin(), protectedChildren_.end(), isDrawnBefore);
    childrenSorted_ = true;
}

const Vector<Node*>& Node::getChildren() const
{
    sortChildren();
    return children_;
}

const Vector<Node*>& Node::getProtectedChildren() const
{
    sortChildren();
    return protectedChildren_;
}

// Visits a snapshot of both lists that also keeps the children alive. Children added meanwhile are
// not visited, and those that an earlier call removed are skipped by the parent check.
void Node::forEachChild(const std::function<void(Node&)>& function)
{
    Vector<Node*> all = getChildren();
    all.insert(all.end(), protectedChildren_.begin(), protectedChildren_.end());
    for (Node* child : all) {
        if (child->parent_ == this)
            function(*child);
    }
}

// Direct children come first, then the subtrees one after another: with A holding a1, and B, the
// result is A, B, a1.
Vector<Node*> Node::getAllChildren(bool recursive) const
{
    Vector<Node*> all = getChildren();
    if (recursive) {
        for (const Node* child : children_) {
            const Vector<Node*> below = child->getAllChildren(true);
            all.insert(all.end(), below.begin(), below.end());
        }
    }
    return all;
}

int64_t Node::getDescendantCount() const
{
    int64_t count = 0;
    for (const Node* child : children_)
        count += 1 + child->getDescendantCount();
    return count;
}

Node* Node::getChildByTag(int tag, bool recursive) const
{
    return findChild(*this, recursive, [tag](const Node& child) { return child.tag_ == tag; });
}

Node* Node::getChildByName(std::string_view name, bool recursive) const
{
    // Without this, an empty name would match the first unnamed child.
    if (name.empty())
        return nullptr;
    return findChild(*this, recursive, [name](const Node& child) { return child.name_ == name; });
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    // Hiding a node skips its whole subtree. The product applies the node's own transform first,
    // then the parent's.
    if (visible_)
        visitContent(renderer, parentTransform * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const AffineTransform& transform)
{
    // By index: a node that lays itself out when it is drawn may change the lists.
    const auto visitSide = [&](const Vector<Node*>& list, bool behind) {
        for (size_t i = 0; i < list.size(); ++i) {
            if ((list[i]->localZOrder_ < 0) == behind)
                list[i]->visit(renderer, transform);
        }
    };
    // From back to front: children of negative z, protected ones of negative z, the node itself,
    // the other protected ones, the other children. An ordinary child thus covers a protected one
    // in front, whatever their z orders.
    sortChildren();
    visitSide(children_, true);
    visitSide(protectedChildren_, true);
    draw(renderer, transform);
    visitSide(protectedChildren_, false);
    visitSide(children_, false);
}

} // namespace ax
