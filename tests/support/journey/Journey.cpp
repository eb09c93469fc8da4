/*
 * Drives the game from a test through a hidden window, one frame at a time on a frozen clock.
 * Input goes in through the window's own handlers, as the desktop would send it, and is followed
 * by a step so that the game can react. Waiting is stepping until a condition holds or the frames
 * run out; a wait that runs out, or a touch that cannot reach its node, saves a screenshot and
 * throws. The buttons and keys held down are remembered, so that a loss of focus can release them.
 */
#include "support/journey/Journey.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/window/GLView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

using namespace ax;

namespace {

constexpr Size kDesignSize{1280, 720};
constexpr int kColorTolerance = 4;
// As a desktop's keyboard repeats a held key.
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 1.f / 30;

GLView& view()
{
    return *Director::getInstance()->getGLView();
}

// Searches depth first, the node before what is below it, and skips everything under a hidden
// node. For "dialog/title" a node named "dialog" is looked for at any depth, and then "title" at
// any depth below that one. Children are tried from the last to the first, so of two siblings with
// the same name the later one is found.
Node* findVisible(Node* node, std::string_view path)
{
    if (!node || !node->isVisible())
        return nullptr;
    const size_t slash = path.find('/');
    const bool matches = node->getName() == path.substr(0, slash);
    if (matches && slash == path.npos)
        return node;

    const std::string_view rest = matches ? path.substr(slash + 1) : path;
    for (const auto* children : {&node->getChildren(), &node->getProtectedChildren()}) {
        for (auto child = children->rbegin(); child != children->rend(); ++child) {
            if (Node* found = findVisible(*child, rest))
                return found;
        }
    }
    return nullptr;
}

Journey::Key keyFor(char character)
{
    if (character == ' ')
        return Journey::Key::KEY_SPACE;
    // Setting bit 0x20 folds capitals onto small letters: 'A' and 'a' both give 0, 'z' gives 25. A
    // digit or a byte of a longer UTF-8 character falls outside 0 to 25 and has no key.
    const int letter = (character | 0x20) - 'a';
    return letter >= 0 && letter < 26 ? EventKeyboard::letterKey(letter) : Journey::Key::KEY_NONE;
}

bool holds(const Node* outer, const Node* inner)
{
    for (; inner; inner = inner->getParent()) {
        if (inner == outer)
            return true;
    }
    return false;
}

std::string_view firstCharacter(std::string_view utf8)
{
    size_t length = 1;
    // Bytes of the form 10xxxxxx continue a character, so the two bytes C3 A9 stay together as
    // one.
    while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80)
        ++length;
    return utf8.substr(0, length);
}

} // namespace

Journey::Journey(Size windowSize)
{
    GLView::setGLContextAttrs({.multisamplingCount = 4, .visible = false});
    GLView* window = GLView::createWithRect("Journey", {Vec2::ZERO, windowSize});
    if (!window)
        throw std::runtime_error("No window: " + testing::PrintToString(takeWarnings()));
    window->setDesignResolutionSize(kDesignSize.width, kDesignSize.height);
    director().setGLView(window);

    FileUtils::getInstance()->setWritablePath(folder_.path());
    // From here the game's time moves on by whole frames in step(), however long the test really
    // takes.
    Clock::freeze();
    show(Scene::create());
}

Journey::~Journey()
{
    director().shutDown();
    Clock::thaw();
    // The misses are reported before the check for failures below, so that a test that fails only
    // by a miss still prints its warnings. An exception on its way out counts too, as the
    // framework has not yet recorded it as a failure at this point.
    for (const std::string& miss : takeMisses())
        ADD_FAILURE() << "Unexpected miss: " << miss;
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        for (const std::string& warning : takeWarnings())
            std::cout << "Logged: " << warning << '\n';
    }
}

void Journey::show(Scene* scene)
{
    director().replaceScene(scene);
    // An update of no length lets the director take up the scene without any game time passing.
    director().update(0);
}

int Journey::framesIn(float seconds) const
{
    // Rounds up, so that at least the asked time passes. The small slack keeps a product a hair
    // above a whole number from costing one more frame. At 60 frames a second, 0.35 s gives 21
    // frames and 0.36 s, being 21.6, gives 22.
    return static_cast<int>(std::ceil(seconds * frameRate_ - 0.001f));
}

std::chrono::microseconds Journey::frameTime() const
{
    return std::chrono::microseconds(std::lround(1e6 / frameRate_));
}

void Journey::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Clock::advance(frameTime());
        director().update(1.f / frameRate_);
        // With a drawEvery_ of 3, two frames are only updated and the third is drawn as well; with
        // 0 nothing is drawn. The time given to onFrame_ covers the update and the drawing of that
        // one frame, not the undrawn ones before it.
        if (drawEvery_ > 0 && ++framesUndrawn_ >= drawEvery_) {
            framesUndrawn_ = 0;
            director().drawScene();
            director().getGLView()->swapBuffers();
            if (onFrame_)
                onFrame_(std::chrono::steady_clock::now() - start);
        }
    }
}

void Journey::advance(float seconds)
{
    step(framesIn(seconds));
}

bool Journey::stepUntil(const Condition& condition, float seconds, bool inRealTime)
{
    // The condition is checked before the first step and again after the last, so a limit of 0
    // seconds still gives it one look. The limit counts frames, not time on a wall clock.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        // The sleep gives other threads and connections real time to do their part before the next
        // frame.
        if (inRealTime)
            std::this_thread::sleep_for(frameTime());
        step();
    }
    return true;
}

void Journey::waitUntil(const Condition& condition, float gameSeconds)
{
    if (!stepUntil(condition, gameSeconds, false))
        fail("A condition never came true");
}

void Journey::awaitUntil(const Condition& condition, float realSeconds)
{
    if (!stepUntil(condition, realSeconds, true))
        fail("A condition never came true");
}

Node* Journey::waitFor(std::string_view name, float gameSeconds)
{
    if (!stepUntil([&] { return find(name); }, gameSeconds, false))
        fail(fmt::format("\"{}\" never appeared", name));
    return find(name);
}

Node* Journey::await(std::string_view name, float realSeconds)
{
    if (!stepUntil([&] { return find(name); }, realSeconds, true))
        fail(fmt::format("\"{}\" never appeared", name));
    return find(name);
}

void Journey::awaitGone(std::string_view name, float realSeconds)
{
    if (!stepUntil([&] { return !find(name); }, realSeconds, true))
        fail(fmt::format("\"{}\" never went away", name));
}

void Journey::waitUntilGone(std::string_view name, float gameSeconds)
{
    if (!stepUntil([&] { return !find(name); }, gameSeconds, false))
        fail(fmt::format("\"{}\" never went away", name));
}

// Never returns, which callers rely on when they go on without a check. Parameterised tests have
// slashes in their names, which would be read as folders, so "Suite/Dialog.opens/0" is saved as
// "failed-Suite-Dialog.opens-0.png".
void Journey::fail(const std::string& what)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("failed-{}.{}", test->test_suite_name(), test->name()) : "failed";
    std::ranges::replace(name, '/', '-');
    screenshot(name);
    throw std::runtime_error(fmt::format("{}; see screens/{}.png", what, name));
}

Node* Journey::find(std::string_view name) const
{
    // The notification node is searched first, so a name found there wins over the same name in
    // the scene.
    Node* found = findVisible(director().getNotificationNode(), name);
    return found ? found : findVisible(scene(), name);
}

Vec2 Journey::centerOf(const Node* node)
{
    if (!node)
        throw std::runtime_error("There is no such node");
    return node->convertToWorldSpace(node->getCenter());
}

void Journey::click(std::string_view name)
{
    // During a switch the name could still be found in the scene that is about to go.
    waitUntil([this] { return !director().isSwitchingScenes(); });
    click(waitFor(name));
}

void Journey::click(const Node* node)
{
    touchDown(node);
    touchUp();
}

void Journey::click(Vec2 point)
{
    touchDown(point);
    touchUp();
}

void Journey::clickRepeatedly(const Node* node, int clicks, float gap)
{
    // The point is taken before the first click, so the later ones land there even if that click
    // moves or removes the node.
    const Vec2 point = centerOf(node);
    click(node);
    clickAgain(point, clicks - 1, gap);
}

void Journey::clickRepeatedly(Vec2 point, int clicks, float gap)
{
    click(point);
    clickAgain(point, clicks - 1, gap);
}

void Journey::clickAgain(Vec2 point, int clicks, float gap)
{
    for (int i = 0; i < clicks; ++i) {
        // A click takes two frames: down in one, up in the next.
        step(std::max(framesIn(gap) - 2, 0));
        // Keeps touchDown() from waiting until the click no longer counts as part of a double
        // click.
        repeating_ = true;
        click(point);
        repeating_ = false;
    }
}

bool Journey::reachable(const Node* node)
{
    const bool canPress = touchOn(node).empty();
    // The press was a real one, so it is cancelled before the release; otherwise asking would
    // click the node. The frames that this takes do pass in the game.
    director().getEventDispatcher()->cancelTouch();
    touchUp();
    return canPress;
}

// Presses on the centre of the node and tells why the touch misses it, or gives an empty string
// when it arrives. The button is then left down, after a miss caused by another node too, so the
// caller has to release it. A hidden or off-screen node is reported without a press.
std::string Journey::touchOn(const Node* node)
{
    if (!node)
        throw std::runtime_error("There is no such node");
    for (const Node* shown = node; shown; shown = shown->getParent()) {
        if (!shown->isVisible())
            return fmt::format("{} is hidden", node->getDescription());
    }
    const Vec2 point = centerOf(node);
    if (!Rect(Vec2::ZERO, kDesignSize).containsPoint(point))
        return fmt::format("{} is off the screen, at {}", node->getDescription(), testing::PrintToString(point));

    touchDown(point);
    const Vector<EventListener*>& claimants = director().getEventDispatcher()->getTouchClaimants();
    if (claimants.empty())
        return {};
    // A listener on a parent or on a child counts as the node's own, as a button may be touched
    // through its label.
    const auto related = [node](const EventListener* listener) {
        const Node* owner = listener->getAssociatedNode();
        return owner && (holds(owner, node) || holds(node, owner));
    };
    if (std::ranges::any_of(claimants, related))
        return {};
    // What takes the touch from behind the node, as its dialog's backing does, leaves the node on top.
    const Node* front = claimants.front()->getAssociatedNode();
    const std::vector<const Node*> order = frontToBack();
    // A later place in the list means further back. A claimant that is not in the list yields its
    // end, and so counts as behind any node that is in it.
    if (front && std::ranges::find(order, front) > std::ranges::find(order, node))
        return {};
    return fmt::format("A touch on {} goes to {}", node->getDescription(),
                       front ? front->getDescription() : "a listener of the window");
}

// The reverse of the drawing order: children with a negative z-order are drawn before their parent
// and so come after it here. A parent P with children A at -1, B at 0 and C at 1 gives C, B, P, A.
std::vector<const Node*> Journey::frontToBack() const
{
    std::vector<const Node*> order;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        const auto side = [&](const Vector<Node*>& children, bool behind) {
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (((*child)->getLocalZOrder() < 0) == behind)
                    visit(**child);
            }
        };
        side(node.getChildren(), false);
        side(node.getProtectedChildren(), false);
        order.push_back(&node);
        side(node.getProtectedChildren(), true);
        side(node.getChildren(), true);
    };
    for (const Node* root :
         {static_cast<const Node*>(director().getNotificationNode()), static_cast<const Node*>(scene())}) {
        if (root)
            visit(*root);
    }
    return order;
}

void Journey::moveMouse(Vec2 point)
{
    view().handlePointerMove(view().worldToWindow(point));
    step();
}

void Journey::touchDown(const Node* node)
{
    if (const std::string unreachable = touchOn(node); !unreachable.empty()) {
        touchUp();
        fail(unreachable);
    }
}

void Journey::touchDown(Vec2 point)
{
    if (!Rect(Vec2::ZERO, kDesignSize).containsPoint(point))
        fail(fmt::format("{} is off the screen", testing::PrintToString(point)));
    // Lets time pass until this press would no longer join the last click as a double click, so
    // that separate clicks in a test stay separate.
    while (!repeating_ && director().getEventDispatcher()->continuesDoubleClick(point))
        step();
    view().handlePointerMove(view().worldToWindow(point));
    view().handlePointerButton(true);
    buttonDown_ = true;
    step();
}

void Journey::touchUp()
{
    buttonDown_ = false;
    view().handlePointerButton(false);
    step();
}

void Journey::drag(Vec2 from, Vec2 to, float seconds)
{
    touchDown(from);
    const int frames = std::max(framesIn(seconds), 1);
    // The last move has a fraction of exactly 1 and so ends on the target. Over three frames, from
    // x = 100 to 400, the pointer goes to 200, 300 and 400.
    for (int i = 1; i <= frames; ++i)
        moveMouse(from + (to - from) * (float(i) / float(frames)));
    touchUp();
}

void Journey::wheel(Vec2 point, float notches)
{
    view().handlePointerMove(view().worldToWindow(point));
    view().handleScroll({0, notches});
    step();
}

void Journey::press(Key key, KeyModifiers modifiers)
{
    keyDown(key, modifiers);
    keyUp(key, modifiers);
}

void Journey::hold(Key key, float seconds, KeyModifiers modifiers)
{
    keyDown(key, modifiers);
    const int frames = framesIn(seconds);
    const int firstRepeat = framesIn(kRepeatDelay);
    const int repeatEvery = std::max(framesIn(kRepeatInterval), 1);
    // Starts at 1 because keyDown() has already taken one frame. At 60 frames a second, 0.6 s is
    // 36 frames, with repeats sent at frames 30, 32 and 34.
    for (int frame = 1; frame < frames; ++frame) {
        if (frame >= firstRepeat && (frame - firstRepeat) % repeatEvery == 0)
            view().handleKey(key, EventKeyboard::Phase::Repeated, modifiers);
        step();
    }
    keyUp(key, modifiers);
}

void Journey::keyDown(Key key, KeyModifiers modifiers)
{
    keysDown_.insert(key);
    view().handleKey(key, EventKeyboard::Phase::Pressed, modifiers);
    step();
}

void Journey::keyUp(Key key, KeyModifiers modifiers)
{
    keysDown_.erase(key);
    view().handleKey(key, EventKeyboard::Phase::Released, modifiers);
    step();
}

void Journey::type(std::string_view utf8)
{
    // All the characters go in within a single frame. One without a key of its own still arrives
    // as text, between a press and a release of KEY_NONE.
    while (!utf8.empty()) {
        const std::string_view character = firstCharacter(utf8);
        const Key key = keyFor(character.front());
        view().handleKey(key, EventKeyboard::Phase::Pressed, {});
        view().handleText(character);
        view().handleKey(key, EventKeyboard::Phase::Released, {});
        utf8.remove_prefix(character.size());
    }
    step();
}

void Journey::loseFocus(bool keysStayDown)
{
    view().handleFocus(false);
    // Without the modifiers, as the desktop sends them.
    for (const Key key : keysDown_)
        view().handleKey(key, EventKeyboard::Phase::Released, {});
    // merge() moves the keys over but leaves behind those already there, hence the clear() that
    // follows.
    if (keysStayDown)
        keysDownAway_.merge(keysDown_);
    keysDown_.clear();
    if (std::exchange(buttonDown_, false))
        view().handlePointerButton(false);
    step();
}

void Journey::regainFocus()
{
    view().handleFocusReturn(keysDownAway_);
    step();
    // The desktop has forgotten the keys that are still down, so its first repeat of each comes as a press.
    for (const auto phase : {EventKeyboard::Phase::Pressed, EventKeyboard::Phase::Repeated}) {
        for (const Key key : keysDownAway_)
            view().handleKey(key, phase, {});
        step();
    }
    // The keys count as held again, so a later keyUp() or loss of focus releases them.
    keysDown_.merge(keysDownAway_);
    keysDownAway_.clear();
}

RefPtr<Image> Journey::screenshot(std::string_view name)
{
    RefPtr<Image> picture = capture();
    FileUtils::getInstance()->createDirectory(ZELOMAR_SCREENS_DIR);
    const std::string path = fmt::format("{}/{}.png", ZELOMAR_SCREENS_DIR, name);
    if (!picture->saveToFile(path))
        throw std::runtime_error("Cannot write " + path);
    return picture;
}

Color4B Journey::pixel(const Image& picture, Vec2 point) const
{
    // Design units become window pixels by the scale, then shift past the black bars. At a scale
    // of 1 with the viewport starting at (0, 152), the point (10, 20) is pixel (10, 172).
    const Vec2 fromBottom = point * view().getScale() + view().getViewPortRect().origin;
    return Color4B(getImagePixel(&picture, int(std::floor(fromBottom.x)), int(std::floor(fromBottom.y))));
}

// Each channel, alpha included, may differ by up to 4: 100 matches 104 but not 105.
bool looksLike(Color4B actual, Color4B expected)
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= kColorTolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
           close(actual.a, expected.a);
}

// The test framework finds these printers through the namespace of the type, so failed comparisons
// show values instead of raw bytes. fmt writes the byte-sized channels as numbers, where a stream
// would write characters.
void ax::PrintTo(const Color3B& color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

void ax::PrintTo(const Color4B& color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void ax::PrintTo(const Vec2& point, std::ostream* out)
{
    *out << fmt::format("({}, {})", point.x, point.y);
}

void ax::PrintTo(const Size& size, std::ostream* out)
{
    *out << fmt::format("{} x {}", size.width, size.height);
}

void ax::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("{} x {} at ({}, {})", rect.size.width, rect.size.height, rect.origin.x, rect.origin.y);
}
