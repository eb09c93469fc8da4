#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/Scene.h"
#include "support/desktop/DesktopRecorder.h"
#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Plays the game as a player would, in a hidden window and on a stepped clock, with a writable folder of its own.
/// It starts on an empty running scene and draws only for a screenshot or a probe. A step that cannot be taken throws,
/// which fails the test; so does, at the end, any miss in the log that the test has not taken.
class Journey
{
public:
    using Key = ax::EventKeyboard::KeyCode;
    using Condition = std::function<bool()>;
    static constexpr float kFrame = 1.f / 60;
    /// The time from one click of a player's double click to the next.
    static constexpr float kDoubleClickGap = 0.09f;
    /// The slower paces at which players double-click, up to the desktop's double-click time and a little beyond.
    static constexpr float kDoubleClickGaps[] = {kDoubleClickGap, 0.2f, 0.35f, 0.45f};

    /// The design is 1280 x 720 at any window size.
    explicit Journey(ax::Size windowSize = {1280, 720});
    ~Journey();

    ax::Director& director() const { return *ax::Director::getInstance(); }
    ax::Scene* scene() const { return director().getRunningScene(); }
    /// Makes the scene the running one.
    void show(ax::Scene* scene);
    /// Adds a node to the running scene, and returns it.
    template <class T>
    T* add(T* node)
    {
        scene()->addChild(node);
        return node;
    }

    // Time. Every frame releases the autoreleased objects, so hold what is not in the scene in a `RefPtr`.

    /// Longer frames take a long game to its end in fewer of them.
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    /// Draws and shows one frame in that many as well, so that what is made only for drawing (glyphs, textures on the
    /// GPU, the renderer's batches) is really made, and tells each drawn one how long its whole frame took; 0, as at
    /// first, draws only for a picture.
    void drawEvery(int frames, std::function<void(std::chrono::nanoseconds)> onFrame = {})
    {
        drawEvery_ = frames;
        onFrame_ = std::move(onFrame);
    }
    void step(int frames = 1);
    void advance(float seconds);
    /// Steps until the condition holds, for at most that much game time.
    void waitUntil(const Condition& condition, float gameSeconds = 120);
    /// Steps until a node of that name is on screen.
    ax::Node* waitFor(std::string_view name, float gameSeconds = 120);
    void waitUntilGone(std::string_view name, float gameSeconds = 120);
    /// For what other threads or programs do: steps no faster than real time passes, so that the game's own
    /// time-outs keep their meaning, for at most that much real time.
    void awaitUntil(const Condition& condition, float realSeconds = 60);
    ax::Node* await(std::string_view name, float realSeconds = 60);
    void awaitGone(std::string_view name, float realSeconds = 60);

    // Nodes

    /// The frontmost node of that name that is visible with all its ancestors, or null. "a/b" is a "b" within an "a".
    ax::Node* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(find(name));
    }
    /// The middle of a node's content in the world.
    static ax::Vec2 centerOf(const ax::Node* node);

    // Input, at points of the design, only where a player could give it. Each runs at least one frame.

    /// Waits for the node first, and for the end of a switch of scenes. A click on a node lands on its middle, and
    /// fails the test unless that is on screen and the touch there goes to the node, to what holds it or to what it
    /// holds, or to what lies behind it: whatever else takes it lies on top of the node.
    void click(std::string_view name);
    void click(const ax::Node* node);
    /// Fails the test for a point off the screen.
    void click(ax::Vec2 point);
    /// Clicks the node as `click` does, then clicks again where the first landed, as a player's double (2) or triple
    /// (3) click does: each click begins `gap` seconds after the one before, whatever now lies under the pointer.
    void clickRepeatedly(const ax::Node* node, int clicks = 2, float gap = kDoubleClickGap);
    void clickRepeatedly(ax::Vec2 point, int clicks = 2, float gap = kDoubleClickGap);
    /// Clicks there again, `clicks` times, each `gap` seconds after the click before: the rest of a double or triple
    /// click whose first click the test made, and then changed the screen as the game would.
    void clickAgain(ax::Vec2 point, int clicks = 1, float gap = kDoubleClickGap);
    /// Whether a player could press the node now, as a click on it requires. It begins a touch there and cancels it.
    bool reachable(const ax::Node* node);
    void moveMouse(ax::Vec2 point);
    /// Presses on the node as a click does, and holds the touch until `touchUp`. Like every press but those of
    /// `clickRepeatedly`, it waits, as a player does, until it is no longer the rest of a double click.
    void touchDown(const ax::Node* node);
    void touchDown(ax::Vec2 point);
    void touchUp();
    void drag(ax::Vec2 from, ax::Vec2 to, float seconds = 0.25f);
    /// Positive notches scroll down.
    void wheel(ax::Vec2 point, float notches);
    /// A quick press: down in one frame and up in the next.
    void press(Key key, ax::KeyModifiers modifiers = {});
    /// Holds the key down for that much game time and lets it go, with the repeats that a held key brings after
    /// half a second.
    void hold(Key key, float seconds, ax::KeyModifiers modifiers = {});
    void keyDown(Key key, ax::KeyModifiers modifiers = {});
    void keyUp(Key key, ax::KeyModifiers modifiers = {});
    /// Letters and spaces come with their key presses, as from a keyboard.
    void type(std::string_view utf8);
    /// The window loses the focus to another one, and the desktop lets go of every key and of the button that the
    /// test holds down, as it does then. The player lets go of them over the other window, unless the keys stay down:
    /// then they repeat when the focus comes back, as the desktop sends it, until `keyUp`.
    void loseFocus(bool keysStayDown = false);
    void regainFocus();

    // The picture

    /// Writes build/<preset>/screens/<name>.png and returns the picture.
    ax::RefPtr<ax::Image> screenshot(std::string_view name);
    ax::RefPtr<ax::Image> capture() { return director().captureScreen(); }
    /// The colour at a point of the design: in a fresh picture, or in one taken before.
    ax::Color4B pixel(ax::Vec2 point) { return pixel(*capture(), point); }
    ax::Color4B pixel(const ax::Image& picture, ax::Vec2 point) const;

    // Files, the desktop and the log

    /// Records the boxes, toasts and addresses that would have left the window, and answers for the user.
    DesktopRecorder& desktop() { return desktop_; }
    const TempFolder& folder() const { return folder_; }
    /// The misses logged so far, which then no longer fail the test.
    std::vector<std::string> takeMisses() { return log_.take(ax::LogLevel::Missing); }
    std::vector<std::string> takeWarnings() { return log_.take(ax::LogLevel::Warning); }

private:
    [[noreturn]] void fail(const std::string& what);
    /// Why a player could not press the node now, or empty when they could; begins a touch on it either way.
    std::string touchOn(const ax::Node* node);
    /// The nodes in the order in which a touch looks for its taker.
    std::vector<const ax::Node*> frontToBack() const;
    int framesIn(float seconds) const;
    std::chrono::microseconds frameTime() const;
    bool stepUntil(const Condition& condition, float seconds, bool inRealTime);

    TempFolder folder_;
    LogCapture log_;
    DesktopRecorder desktop_;
    int frameRate_ = 60;
    std::function<void(std::chrono::nanoseconds)> onFrame_;
    int drawEvery_ = 0;
    int framesUndrawn_ = 0;
    std::set<Key> keysDown_;
    /// Still down on the keyboard while the window has no focus.
    std::set<Key> keysDownAway_;
    bool buttonDown_ = false;
    /// The presses are the rest of a double click, and do not wait.
    bool repeating_ = false;
};

/// Whether no channel differs by more than the tolerance: `EXPECT_PRED2(looksLike, game.pixel(p), Color4B::RED)`.
bool looksLike(ax::Color4B actual, ax::Color4B expected);

namespace ax {

// How GoogleTest prints them.
void PrintTo(const Color3B& color, std::ostream* out);
void PrintTo(const Color4B& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

} // namespace ax
